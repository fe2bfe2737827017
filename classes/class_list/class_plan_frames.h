#pragma once

#include "platform/forms/data_frames.h"

/// Lists and edits the study plans that a class follows.
class TfrqrlClassiPiani : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlClassiPiani(QWidget *parent);

protected:
    void xacDeleteExecute() override;
};

/// Shows the subjects of one of those plans.
class TfrqrlClassiPianiMaterie : public TfrZyDBROGrid
{
public:
    explicit TfrqrlClassiPianiMaterie(QWidget *parent);
};
