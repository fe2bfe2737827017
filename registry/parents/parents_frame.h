#pragma once

#include "registry/details/detail_frame.h"

/// The subject's parents and guardians. A parent is typed in, or chosen with F8 among those already stored.
class TfrAnaGpt : public SubjectDetailFrame
{
public:
    explicit TfrAnaGpt(QWidget *parent);

protected:
    void FrameEnter() override;
    void FrameExit() override;

private:
    void AddFields();
    void ChooseParent();
    /// Answers the chosen subject; 0 for none.
    int SelectTutore(int preselectId);
    /// Turns the window to the parent's own record.
    void EditTutore();

    bool entered = false;
};
