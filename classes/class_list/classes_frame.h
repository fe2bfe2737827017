#pragma once

#include "platform/forms/ordered_grid.h"

/// Lists and edits the classes of an institute in a school year, in the order that the clerk gives them.
class TfrqrlClassi : public TfrZyOrdGrid
{
public:
    explicit TfrqrlClassi(QWidget *parent);

    /// Offers the sites and the specialisations that are valid in that year.
    void SetSediDataOwnerAnnoScol(int iAnsId, int iDwgId);

private:
    void AddIdentityEdits(PageBuilder &page);
    void AddSpecialisationEdits(PageBuilder &page);
    void xdliSpzIdChangeFKValue();
    void xdliSpzIdShowSearchForm(TfmZySearch &search);

    TZyDBLookupEdit *xdliDwgSedId = nullptr;
    TZyDBLookupEdit *xdliSpzId = nullptr;
    int institute = 0;
};
