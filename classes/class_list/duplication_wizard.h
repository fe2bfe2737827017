#pragma once

#include "addon/duplication/class_duplication_wizard.h"
#include "platform/data/data_set.h"

/// Copies classes, with their plans, into another school year.
class TfmqrlClassiClone : public ClassDuplicationWizard
{
public:
    TfmqrlClassiClone(QWidget *parent, const QComboBox &years);

    /// Offers these classes, all ticked.
    void SetDataSetClassi(TZyDataSet &classes);

protected:
    bool Duplicate(Write &write, int iClsId) override;
    QString Attempt(int iClsId) const override;
};
