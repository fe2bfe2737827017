#include "sessions/year/sessions_frame.h"

#include "sessions/data_sets.h"

namespace {

const auto namesSql = "SELECT iSesId, sSesDesc FROM TSes_Sessione WHERE ##WHERE##";
const auto typesSql = "SELECT iSfiId, sSfiLDesc, sSfiSDesc FROM TSfi_SessFinale WHERE ##WHERE##";

// The year's phases that belong to no particular institute.
const auto recoveryPhasesSql = R"(
    SELECT phase.iAnsFreDwgId, fre.sFreLDesc, fre.sFreSDesc
    FROM TAnsFreDwg phase
    JOIN TFre_FasiRec fre ON fre.iFreId = phase.iFreId
    WHERE phase.iDwgId IS NULL AND phase.iAnsId = :iAnsId AND ##WHERE##)";

} // namespace

TfrqrsAnsSesDwg::TfrqrsAnsSesDwg(QWidget *parent) : TfrZyOrdGrid(parent, "Sessioni")
{
    SetDataSet(dmqrsDataSets->xqcAnsSesDwg);
    SetQueryOrder(TdmqrsDataSets::qquOrderAnsSesDwg, "iAnsSesDwgId", "iAnsSesDwgOrdine");
    SetColumns({{"sSesDesc", "Sessione", 250},
                {"dAnsSesDwgInizio", "Data inizio", 70},
                {"dAnsSesDwgFine", "Data fine", 70},
                {"sSfiSDesc", "Tipo Sessione", 100},
                {"sFreSDesc", "Fase recupero", 100},
                {"iAnsSesDwgOrdine", "Ordine"}});

    const std::vector<TZyFieldItem> descriptions{{1, "Descrizione lunga"}, {2, "Descrizione breve"}};
    auto page = DetailPage();
    page.Lookup("xdliSessione", "Sessione",
                {.list = namesSql, .key = "iSesId", .shows = "sSesDesc", .columns = {{1, "Sessione"}}});
    page.Date("xdbdDataInizio", "Data inizio", "dAnsSesDwgInizio");
    page.Attached().Date("xdbdDataFine", "Data fine", "dAnsSesDwgFine");
    page.Lookup("xdliTipoSessione", "Tipo sessione",
                {.list = typesSql, .key = "iSfiId", .shows = "sSfiSDesc", .columns = descriptions});
    xdliAnsFreDwgId =
        page.Lookup("xdliAnsFreDwgId", "Fase recupero",
                    {.list = recoveryPhasesSql, .key = "iAnsFreDwgId", .shows = "sFreLDesc", .columns = descriptions});
    page.Check("xdclAnsSesDwgPagella", "In Pagella ", "lAnsSesDwgPagella")->SetDefaultValue(1);
}
