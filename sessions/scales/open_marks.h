#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/ordered_grid.h"

/// Lists, edits and orders the open marks of all the levels of a scale.
class TfrqrsProposti : public TfrZyOrdGrid
{
public:
    explicit TfrqrsProposti(QWidget *parent);

    /// The scale whose levels are offered.
    void SetLookUpCommandText(int iScaId) { xdliScaLivId->SetListParams({{"iScaId", iScaId}}); }

private:
    TZyDBLookupEdit *xdliScaLivId;
};

/// The window "Scale - Voti aperti": the shades between the levels of each scale.
class TfmqrsScaPrp : public TfmZyChildDB
{
public:
    explicit TfmqrsScaPrp(QWidget *parent);

protected:
    void FormShow() override;

private:
    TfrZyDB *scales;
};
