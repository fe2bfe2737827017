#pragma once

#include "classes/common/list_window.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the school's own tracks.
class TfrqrlIndirizzi : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlIndirizzi(QWidget *parent);
};

/// The window "Indirizzi".
class TfmqrlIndirizzi : public ListWindow<TfrqrlIndirizzi>
{
public:
    explicit TfmqrlIndirizzi(QWidget *parent) : ListWindow(parent, "Indirizzi", "frqrlIndirizzi") {}
};
