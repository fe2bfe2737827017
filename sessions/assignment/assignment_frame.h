#pragma once

#include "platform/forms/frame.h"

class AssignmentTree;
class SelectionList;

/// Assigns the selected components to the selected subjects of the selected classes of a session, and shows the result.
class TfrqrsClsMatCmp : public TfrZyBase
{
public:
    explicit TfrqrsClsMatCmp(QWidget *parent);

    /// The year whose window dates the new rows.
    void SetSelectediAnsId(int value) { SelectediAnsId = value; }
    /// The session to show; 0 for none.
    void SetSelectediAnsSesDwgId(int value);

private:
    void LayOut();
    void LoadClsSes(int iAnsSesDwgId);
    void LoadMatCls();
    void LoadCmpSca();
    void Apply();

    SelectionList *lvClsSes;
    SelectionList *lvMatCls;
    SelectionList *lvCmpSca;
    QPushButton *buApply;
    AssignmentTree *tvMatCmp;
    int SelectediAnsId = 0;
};
