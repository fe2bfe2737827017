#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/ordered_grid.h"

/// Lists, edits and orders the components of a scale.
class TfrqrsCmpSca : public TfrZyOrdGrid
{
public:
    explicit TfrqrsCmpSca(QWidget *parent);
};

/// The window "Scale - Componenti": what is assessed with each scale.
class TfmqrsScaCmp : public TfmZyChildDB
{
public:
    explicit TfmqrsScaCmp(QWidget *parent);

protected:
    void FormShow() override;
};
