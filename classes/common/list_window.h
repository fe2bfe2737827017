#pragma once

#include "platform/controls/widgets.h"
#include "platform/forms/child_form.h"

/// A window that one frame fills, and that opens the frame's collection when it shows.
template <class Frame>
class ListWindow : public TfmZyChildDB
{
protected:
    ListWindow(QWidget *parent, const QString &caption, const QString &frameName)
        : TfmZyChildDB(parent, caption), frame(Named<Frame>(frameName, this))
    {
        frame->SetContextBarVisible(false);
        Body()->addWidget(frame);
    }

    void FormShow() override
    {
        TfmZyChildDB::FormShow();
        frame->DataSet()->Open();
    }

    Frame *const frame;
};
