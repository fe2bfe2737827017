#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/ordered_grid.h"

/// Lists, edits and orders the levels of a scale.
class TfrqrsScaLiv : public TfrZyOrdGrid
{
public:
    explicit TfrqrsScaLiv(QWidget *parent);
};

/// Lists and edits the open marks of one level.
class TfrqrsPrpScaLiv : public TfrZyDBRWGrid
{
public:
    explicit TfrqrsPrpScaLiv(QWidget *parent);
};

/// The window "Scale - Livelli": the marks that each scale allows.
class TfmqrsScaLivPrp : public TfmZyChildDB
{
public:
    explicit TfmqrsScaLivPrp(QWidget *parent);

protected:
    void FormShow() override;
};
