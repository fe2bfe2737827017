#include "addon/signatories/signatories.h"

#include "addon/context/context_values.h"
#include "platform/controls/widgets.h"

namespace {

const auto qualificationsSql = R"(
    SELECT iQufId, sQuaDettLDesc, sQufCodice
    FROM TQuf_QuaFirme TQuf
    JOIN TQuaDett ON TQuaDett.iQuaDettId = TQuf.iQuaDettId
    WHERE ##WHERE## AND TQuf.dDelete IS NULL)";

const auto signatoriesSql = R"(
    SELECT TFir.iFirId, TFir.iQufId, TQuaDett.sQuaDettLDesc, TFir.sFirNome, TFir.dStart, TFir.dEnd,
           TFir.sFirCodFiscale
    FROM TFir_Firme TFir
    JOIN TQuf_QuaFirme TQuf ON TQuf.iQufId = TFir.iQufId
    JOIN TQuaDett ON TQuaDett.iQuaDettId = TQuf.iQuaDettId
    WHERE TFir.dDelete IS NULL AND TFir.iDwgId = :iDwgId)";

const auto insertSql = R"(
    INSERT INTO TFir_Firme (iFirId, iQufId, iDwgId, sFirNome, sFirCodFiscale, dStart, dEnd)
    VALUES (:ZYGENID, :iQufId, :iDwgId, :sFirNome, :sFirCodFiscale, :dStart, :dEnd))";

const auto updateSql = R"(
    UPDATE TFir_Firme
    SET iQufId = :iQufId, sFirNome = :sFirNome, sFirCodFiscale = :sFirCodFiscale, dStart = :dStart, dEnd = :dEnd
    WHERE iFirId = :ZYCURRID)";

} // namespace

TfrqrmFirme::TfrqrmFirme(QWidget *parent) : TfrZyDBRWGrid(parent, "Firme")
{
    SetContextBarVisible(false);
    SetColumns({{"sFirNome", "Cognome Nome"}});

    auto page = DetailPage();
    auto *xdliQufId = page.Lookup("xdliQufId", "Qualifica",
                                  {.list = qualificationsSql,
                                   .key = "iQufId",
                                   .shows = "sQuaDettLDesc",
                                   .columns = {{1, "Descrizione"}, {2, "Codice"}}});
    xdliQufId->Require("Campo obbligatorio");
    xdliQufId->OnShowSearchForm.Add(this, [](TfmZySearch &search) { search.EditorFormClass = "TfmqrmQualifiche"; });
    page.Text("xdesFirNome", "Cognome Nome", "sFirNome");
    page.Date("xdedStart", "Inizio validità", "dStart");
    page.Date("xdedEnd", "Fine validità", "dEnd");
    page.Text("xdeCodFiscale", "Codice fiscale", "sFirCodFiscale")->SetWidth(150);
}

TfmqrmFirme::TfmqrmFirme(QWidget *parent)
    : TfmZyChildDB(parent, "Firme"), xqcFirme(new TZyQueryCollection(this, "xqcFirme", signatoriesSql))
{
    xqcFirme->SQLInsert << insertSql;
    xqcFirme->SQLUpdate << updateSql;
    xqcFirme->BeforeOpen.Add(this, [this] { xqcFirme->Params.Add("iDwgId", CurrentAggregateiDwgId()); });
    xqcFirme->ZyBeforeExec.Add(this, [](TZyQueryProp &prop, bool &) {
        if (prop.Kind == StatementKind::Insert)
            prop.Values.Add("iDwgId", CurrentAggregateiDwgId());
    });

    auto *frqrmFirme = Named<TfrqrmFirme>("frqrmFirme", this);
    frqrmFirme->SetDataSet(xqcFirme);
    Body()->addWidget(frqrmFirme);
}

void TfmqrmFirme::FormShow()
{
    TfmZyChildDB::FormShow();
    xqcFirme->Open();
}
