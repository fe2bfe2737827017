#include "addon/signatories/qualifications.h"

#include "platform/controls/widgets.h"

namespace {

const auto predefinedSql = R"(
    SELECT TQua.iQuaId, TQua.sQuaLDescZyros, TQua.sQuaSDescZyros
    FROM TQua_Qualifiche TQua
    WHERE ##WHERE## AND dDelete IS NULL)";

const auto qualificationsSql = R"(
    SELECT TQuf.iQufId, TQuf.iQuaId, TQuf.iQuaDettId, TQuaDett.iQuaDettId AS iQuaDettKey, TQuaDett.sQuaDettLDesc,
           TQuaDett.sQuaDettSDesc, TQuf.sQufCodice, TQuf.iLocked
    FROM TQuf_QuaFirme TQuf
    JOIN TQuaDett ON TQuaDett.iQuaDettId = TQuf.iQuaDettId AND TQuaDett.dDelete IS NULL
    WHERE TQuf.dDelete IS NULL)";

const QStringList insertList = {
    R"(INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc, sQuaDettSDesc, iLocked)
       VALUES (:ZYGENID, :sQuaDettLDesc, :sQuaDettSDesc, 0))",
    R"(INSERT INTO TQuf_QuaFirme (iQufId, iQuaId, iQuaDettId, sQufCodice, iLocked)
       VALUES (:ZYGENID, :iQuaId, :iQuaDettId, :sQufCodice, 0))",
};

const QStringList updateList = {
    "UPDATE TQuaDett SET sQuaDettLDesc = :sQuaDettLDesc, sQuaDettSDesc = :sQuaDettSDesc WHERE iQuaDettId = :ZYCURRID",
    "UPDATE TQuf_QuaFirme SET iQuaId = :iQuaId, sQufCodice = :sQufCodice WHERE iQufId = :ZYCURRID",
};

const QStringList deleteList = {
    "DELETE FROM TQuf_QuaFirme WHERE iQufId = :ZYCURRID",
    "DELETE FROM TQuaDett WHERE iQuaDettId = :ZYCURRID",
};

} // namespace

TfrqrmQualifiche::TfrqrmQualifiche(QWidget *parent) : TfrZyDBRWGrid(parent, "Qualifiche")
{
    SetContextBarVisible(false);
    SetColumns({{"sQuaDettLDesc", "Descrizione"}});

    auto page = DetailPage();
    page.Text("xdesQuaDettLDesc", "Descrizione", "sQuaDettLDesc")->Require("Campo obbligatorio");
    page.Text("xdesQuaDettSDesc", "Sigla", "sQuaDettSDesc");
    auto *xdliQuaId =
        page.Lookup("xdliQuaId", "Stato", {.list = predefinedSql, .key = "iQuaId", .shows = "sQuaLDescZyros"});
    xdliQuaId->Require("Campo obbligatorio");
    auto *xdesQufCodice = page.Text("xdesQufCodice", "Codice", "sQufCodice");
    xdesQufCodice->Require("Campo obbligatorio");

    xdliQuaId->OnChangeFKValue.Add(this, [=] {
        if (const auto &chosen = xdliQuaId->ListRow())
            xdesQufCodice->SetValue((*chosen)["sQuaSDescZyros"]);
    });
}

TfmqrmQualifiche::TfmqrmQualifiche(QWidget *parent)
    : TfmZyChildDB(parent, "Qualifiche"),
      xqcQualifiche(new TZyQueryCollection(this, "xqcQualifiche", qualificationsSql))
{
    xqcQualifiche->SQLInsert = insertList;
    xqcQualifiche->SQLUpdate = updateList;
    xqcQualifiche->SQLDelete = deleteList;
    xqcQualifiche->ZyBeforeExec.Add(this, &TfmqrmQualifiche::xqcQualificheZyBeforeExec);

    auto *frqrmQualifiche = Named<TfrqrmQualifiche>("frqrmQualifiche", this);
    frqrmQualifiche->SetDataSet(xqcQualifiche);
    Body()->addWidget(frqrmQualifiche);
}

void TfmqrmQualifiche::FormShow()
{
    TfmZyChildDB::FormShow();
    xqcQualifiche->Open();
}

void TfmqrmQualifiche::xqcQualificheZyBeforeExec(TZyQueryProp &prop, bool &)
{
    if (prop.Is(StatementKind::Insert, "TQuf_QuaFirme"))
        prop.Values.Add("iQuaDettId", xqcQualifiche->LastGeneratedId());
}
