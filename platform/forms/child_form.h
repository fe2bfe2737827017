#pragma once

#include "platform/forms/form.h"

class TfrZyVuoto;

/// A form that lives as a tab of the main window, and frees itself when it is closed. It can be shown modally too.
class TfmZyChildGen : public TfmZyVuota
{
public:
    TfmZyChildGen(QWidget *parent, const QString &caption);

    /// Hands the form to the workspace and shows it there.
    static void ShowAsChild(std::unique_ptr<TfmZyChildGen> form);
    void BringToFront();
    /// Whether a launcher entry prepares the form before showing it, rather than after.
    virtual bool StartsHidden() const { return false; }

    void reject() override;

protected:
    /// A row above the body, for selectors and commands of the whole window. Its items keep to the left.
    QHBoxLayout *ControlBar() const { return controlBar; }

    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QHBoxLayout *controlBar;
};

/// A child form made of frames. F11 and Shift+F11 move among them. Closing it closes their datasets.
class TfmZyChildDB : public TfmZyChildGen
{
public:
    TfmZyChildDB(QWidget *parent, const QString &caption);

    /// In the order they stand, those on pages that are not shown included.
    std::vector<TfrZyVuoto *> GetFrames() const;
    /// Gives the focus to that frame, turning to its page.
    void ChangeFrame(TfrZyVuoto *frame);

protected:
    void FormActivate() override;
    /// Goes to the frame so many places after `from`, round the list.
    void StepFrame(const TfrZyVuoto *from, int step);
};

/// The base of the registry window: a subject frame, and detail frames that take the work over from it.
class TfmZyChildDBAna : public TfmZyChildDB
{
public:
    using TfmZyChildDB::TfmZyChildDB;

    bool StartsHidden() const override { return true; }
    /// The clerk is done with that frame: the work passes to the next one on show.
    virtual void FrameLoopTerminated(TfrZyVuoto *frame);
};
