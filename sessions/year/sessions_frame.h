#pragma once

#include "platform/forms/ordered_grid.h"

/// Lists, edits and orders the sessions of a school year.
class TfrqrsAnsSesDwg : public TfrZyOrdGrid
{
public:
    explicit TfrqrsAnsSesDwg(QWidget *parent);

    /// The year whose recovery phases are offered.
    void SetAnsId(int iAnsId) { xdliAnsFreDwgId->SetListParams({{"iAnsId", iAnsId}}); }

private:
    TZyDBLookupEdit *xdliAnsFreDwgId;
};
