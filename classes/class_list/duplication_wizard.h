#pragma once

#include "platform/data/data_set.h"
#include "platform/forms/wizard.h"

/// Copies the classes that the clerk ticks into the school year that she chooses.
class TfmqrlClassiClone : public TfmZyWizard
{
public:
    explicit TfmqrlClassiClone(QWidget *parent);

    /// Offers these classes, all ticked.
    void SetDataSetClassi(TZyDataSet &classes);

    TZyComboBox *const cbNewAnno;

protected:
    void CheckButtons() override;
    bool FormCloseQuery() override;

private:
    /// Answers the classes that the year had already, one a line.
    QString DuplicateClasses() const;

    TZyCheckList *const clSelectClassi;
};
