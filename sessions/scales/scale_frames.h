#pragma once

#include "platform/forms/data_frames.h"

// The list of scales that stands at the top of each of the three scale windows.

/// Lists and edits the scales.
class TfrqrsScaleRW : public TfrZyDBRWGrid
{
public:
    explicit TfrqrsScaleRW(QWidget *parent);
};

/// Lists the scales of the data module's read-only collection.
class TfrqrsScaleRO : public TfrZyDBROGrid
{
public:
    explicit TfrqrsScaleRO(QWidget *parent);
};

/// Lists the scales of a collection of its own, whose current row no other window moves.
class TfrqrsScale : public TfrZyDBROGrid
{
public:
    explicit TfrqrsScale(QWidget *parent);
};
