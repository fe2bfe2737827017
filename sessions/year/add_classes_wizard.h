#pragma once

#include "platform/data/data_set.h"
#include "platform/forms/wizard.h"

#include <QCheckBox>

/// Adds several classes to the current session at once, all with the same flags and credit band.
class TfmqrsWizClsSes : public TfmZyWizard
{
public:
    explicit TfmqrsWizClsSes(QWidget *parent);

protected:
    void CheckButtons() override;
    bool FormCloseQuery() override;

private:
    void CreateClassesPage();
    void CreateFlagsPage();
    void InsertClasses();

    const TZyDataSet &session;
    TZyCheckList *clClsSes;
    std::map<QString, QCheckBox *> flagBoxes; ///< by column
    TZyComboBox *cbTbn;
};
