#include "classes/tracks/tracks_window.h"

#include "classes/data_sets.h"

namespace {

const auto diplomasSql = "SELECT iDplId, sDplLDesc FROM TDpl_Diplomi WHERE ##WHERE##";

const auto trackTypesSql = R"(
    SELECT iNum,
           CAST(TRIM(DECODE(iNum, 1, 'Ordinamento', 2, 'Sperimentazione', 3, 'Progetto assistito')) AS VARCHAR(30))
               AS Descrizione
    FROM PYCounter(1, 3)
    ORDER BY iNum)";

} // namespace

TfrqrlIndirizzi::TfrqrlIndirizzi(QWidget *parent) : TfrZyDBRWGrid(parent, "Indirizzi")
{
    SetDataSet(dmqrlDataSets->xqcIndirizzi);
    SetColumns({{"sIndLDesc", "Descrizione"}, {"sIndSDesc", "Sigla"}});

    auto page = DetailPage();
    page.Text("xdesIndLDesc", "Descrizione", "sIndLDesc");
    page.Text("xdesIndSDesc", "Sigla", "sIndSDesc");
    page.Text("xdesIndCodMin", "Codice Ministeriale", "sIndCodMin")->SetWidth(120);
    page.Text("xdesIndCod", "Codice", "sIndCod")->SetWidth(120);
    page.Lookup("xdliDplId", "Diploma", {.list = diplomasSql, .key = "iDplId", .shows = "sDplLDesc"});
    auto *xdlTipoInd =
        page.Lookup("xdlTipoInd", "Tipo indirizzo",
                    {.list = trackTypesSql,
                     .key = "iNum",
                     .shows = "Descrizione",
                     .field = "iIndTipo",
                     .columns = {{.Column = 1, .Title = "Descrizione", .Width = 150, .KeepsWidth = true}}});
    xdlTipoInd->SetTypingAllowed(false);
}
