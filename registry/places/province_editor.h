#pragma once

#include "platform/forms/data_frames.h"

/// Lists and edits the provinces.
class TfrProvincie : public TfrZyDBRWGrid
{
public:
    explicit TfrProvincie(QWidget *parent);
};

/// The editor of provinces, which the place editor's search of a province opens.
class TfmQreProvincie : public TfmZyDialog
{
public:
    explicit TfmQreProvincie(QWidget *parent);
};
