#pragma once

#include "classes/common/list_window.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the subjects that are taught.
class TfrqrlMaterie : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlMaterie(QWidget *parent);

protected:
    void xacDeleteExecute() override;
};

/// The window "Materie".
class TfmqrlMaterie : public ListWindow<TfrqrlMaterie>
{
public:
    explicit TfmqrlMaterie(QWidget *parent) : ListWindow(parent, "Materie", "frqrlMaterie") {}
};
