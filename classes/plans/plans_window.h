#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/data_frames.h"

/// Lists, edits and duplicates the study plans.
class TfrqrlPianiStudio : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlPianiStudio(QWidget *parent);

protected:
    void xacDeleteExecute() override;

private:
    void acClonePstExecute();
    /// Answers the key of the copy, or 0 when none was made.
    int DoClonePst();
};

/// The window "Piani di Studio": the plans, above the subjects of the current one.
class TfmqrlPianiStudio : public TfmZyChildDB
{
public:
    explicit TfmqrlPianiStudio(QWidget *parent);

protected:
    void FormShow() override;
};

/// Empty while the window is not open.
extern QPointer<TfmqrlPianiStudio> fmqrlPianiStudio;
