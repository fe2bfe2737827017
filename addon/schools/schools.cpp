#include "addon/schools/schools.h"

#include "platform/controls/widgets.h"

namespace {

const QString required = "Campo obbligatorio";

/// Each has the table T<tag>, with the key i<tag>Id and the description s<tag>LDesc.
const struct
{
    QString tag;
    QString label;
} classifications[] = {{"ScuTplg", "Categoria"}, {"ScuGra", "Grado"}, {"ScuTyp", "Tipologia"}, {"ScuOrd", "Ordine"}};

const auto placesSql = R"(
    SELECT vcc.iComCapId, vcc.sComDesc || COALESCE(' (' || pro.sProSigla || ')', '') AS sComProDesc, vcc.sCapValue,
           fraqua.sFraQuaDesc, IIF(vcc.iStaId = 1, '', sta.sStaLDesc) AS sStaLDesc, vcc.iSrpcId, vcc.sComDesc
    FROM VComCap vcc
    LEFT JOIN TPro_Province pro ON pro.iProId = vcc.iProId
    LEFT JOIN TFraQua fraqua ON fraqua.iFraQuaId = vcc.iFraQuaId
    LEFT JOIN TSta_Stati sta ON sta.iStaId = vcc.iStaId
    WHERE vcc.sComDesc IS NOT NULL AND (##WHERE##))";

const QString listingSql = R"(
    SELECT scu.iScuId, scu.sScuMecCod, tog.iScuTplgId, tog.iScuGraId, tog.iScuTypId, tog.iScuOrdId, scu.sScuLDesc,
           scu.sScuSDesc, scu.sScuIndirizzo, scu.iComCapId, scu.sScuTelefono, tog.sScuOrdSDesc, cap.sCapValue,
           com.sComDesc || COALESCE(' (' || pro.sProSigla || ')', '') AS sComProDesc
    FROM TScu_Scuole scu
    JOIN TOtgScu otg ON otg.iScuId = scu.iScuId
    LEFT JOIN VTog_TipOrdGrad tog ON tog.iScuTypOrdGraId = otg.iScuTypOrdGraId
    LEFT JOIN TComCap point ON point.iComCapId = scu.iComCapId
    LEFT JOIN TSrpc place ON place.iSrpcId = point.iSrpcId
    LEFT JOIN TPro_Province pro ON pro.iProId = place.iProId
    LEFT JOIN TCap cap ON cap.iCapId = point.iCapId
    LEFT JOIN TCom_Comuni com ON com.iComId = place.iComId
    WHERE scu.iScuId IN (%1))";

const auto combinationSql = R"(
    SELECT iScuTypOrdGraId
    FROM TScuTypOrdGra
    WHERE iScuTplgId = :iScuTplgId AND iScuGraId = :iScuGraId AND iScuTypId = :iScuTypId AND iScuOrdId = :iScuOrdId)";

const auto insertCombinationSql = R"(
    INSERT INTO TScuTypOrdGra (iScuTypOrdGraId, iScuTplgId, iScuGraId, iScuTypId, iScuOrdId, dStart)
    VALUES (:ZYGENID, :iScuTplgId, :iScuGraId, :iScuTypId, :iScuOrdId, '0001/01/01'))";

const QStringList insertList = {
    R"(INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, sScuSDesc, sScuIndirizzo, iComCapId, sScuTelefono,
                                dStart, iLocked)
       VALUES (:ZYGENID, :sScuMecCod, :sScuLDesc, :sScuSDesc, :sScuIndirizzo, :iComCapId, :sScuTelefono,
               '0001/01/01', 0))",
    insertCombinationSql,
    R"(INSERT INTO TOtgScu (iOtgScuId, iScuTypOrdGraId, iScuId, dStart)
       VALUES (:ZYGENID, :iScuTypOrdGraId, :iScuId, '0001/01/01'))",
};

const QStringList updateList = {
    R"(UPDATE TScu_Scuole
       SET sScuMecCod = :sScuMecCod, sScuLDesc = :sScuLDesc, sScuSDesc = :sScuSDesc, sScuIndirizzo = :sScuIndirizzo,
           iComCapId = :iComCapId, sScuTelefono = :sScuTelefono, iLocked = 0
       WHERE iScuId = :ZYCURRID)",
    insertCombinationSql,
    "UPDATE TOtgScu SET iScuTypOrdGraId = :iScuTypOrdGraId WHERE iScuId = :ZYCURRID",
};

const QStringList deleteList = {
    "DELETE FROM TOtgScu WHERE iScuId = :ZYCURRID",
    "DELETE FROM TScu_Scuole WHERE iScuId = :ZYCURRID",
};

} // namespace

TfrZyuSchools::TfrZyuSchools(QWidget *parent) : TfrZyDBRWGrid(parent, "Scuole")
{
    SetContextBarVisible(false);
    SetColumns({{"sScuMecCod", "Codice", 95},
                {"sScuOrdSDesc", "tipo", 100},
                {"sScuLDesc", "Nome", 200},
                {"sComProDesc", "Comune", 190}});

    auto page = DetailPage();
    xdesScuMecCod = page.Text("xdesScuMecCod", "Codice", "sScuMecCod");
    xdesScuMecCod->SetUpperCase();
    xdesScuMecCod->Require(required);
    for (const auto &[tag, label] : classifications) {
        const LookupSettings settings{.list = QString("SELECT i%1Id, s%1LDesc FROM T%1 WHERE ##WHERE##").arg(tag),
                                      .key = 'i' + tag + "Id",
                                      .shows = 's' + tag + "LDesc"};
        page.Lookup("xdl" + settings.key, label, settings)->Require(required);
    }
    page.Text("xdesScuLDesc", "Descrizione", "sScuLDesc");
    page.Text("xdesScuSDesc", "Descrizione corta", "sScuSDesc");
    page.Text("xdesScuIndirizzo", "Indirizzo", "sScuIndirizzo");
    auto *xdesCapValue = page.Text("xdesCapValue", "CAP Comune", "sCapValue");
    xdesCapValue->SetReadOnly(true);
    xdesCapValue->SetWidth(55);
    xdesCapValue->setFocusPolicy(Qt::ClickFocus);
    auto *xdliComCapId =
        page.Attached().Lookup("xdliComCapId", {},
                               {.list = placesSql,
                                .key = "iComCapId",
                                .shows = "sComProDesc",
                                .searches = "sComDesc",
                                .columns = {{1, "Comune", 220},
                                            {2, "CAP"},
                                            {.Column = 3, .Title = "Frazione", .Width = 150, .Indexed = false},
                                            {.Column = 4, .Title = "Stato", .Width = 130, .Indexed = false}},
                                .caption = "CAP Comune",
                                .width = 650});
    xdliComCapId->Require(required);
    page.Text("xdesScuTelefono", "Telefono", "sScuTelefono");

    xdliComCapId->OnChangeFKValue.Add(this, [=] {
        const auto &place = xdliComCapId->ListRow();
        xdesCapValue->SetValue(place ? (*place)["sCapValue"] : QVariant());
    });
}

TfmZyuSchools::TfmZyuSchools(QWidget *parent)
    : TfmZyDialog(parent, "Scuole"), xqcScuole(new TZyQueryCollection(this, "xqcScuole"))
{
    xqcScuole->SQLInsert = insertList;
    xqcScuole->SQLUpdate = updateList;
    xqcScuole->SQLDelete = deleteList;
    xqcScuole->BeforeOpen.Add(this, &TfmZyuSchools::xqcScuoleBeforeOpen);
    xqcScuole->ZyBeforeExec.Add(this, &TfmZyuSchools::xqcScuoleZyBeforeExec);
    xqcScuole->ZyAfterExec.Add(this, &TfmZyuSchools::xqcScuoleZyAfterExec);

    auto *frZyuSchoolsDlg = Named<TfrZyuSchools>("frZyuSchoolsDlg", this);
    frZyuSchoolsDlg->SetDataSet(xqcScuole);
    frZyuSchoolsDlg->xdesScuMecCod->OnValidate.Add(this, &TfmZyuSchools::frZyuSchoolsDlgxdesScuMecCodValidate);
    frZyuSchoolsDlg->FocusFirstControl();
    Body()->addWidget(frZyuSchoolsDlg);
    SetSize(660, 400);
}

void TfmZyuSchools::OpenListing(int iScuId)
{
    listedSchools = {iScuId};
    xqcScuole->Reopen();
}

void TfmZyuSchools::xqcScuoleBeforeOpen()
{
    QStringList keys;
    for (const int school : listedSchools)
        keys << QString::number(school);
    xqcScuole->SetCommandText(listingSql.arg(keys.join(", ")));
}

void TfmZyuSchools::xqcScuoleZyBeforeExec(TZyQueryProp &prop, bool &execute)
{
    if (prop.Is(StatementKind::Insert, "TScuTypOrdGra")) {
        const auto key = [&](const char *name) { return ToInteger(prop.Values[name]); };
        combination =
            GetCurrentiScuTypOrdGraId(key("iScuTplgId"), key("iScuGraId"), key("iScuTypId"), key("iScuOrdId"));
        execute = combination == -1;
    }
    if (prop.Is(StatementKind::Insert, "TOtgScu"))
        prop.Values.Add("iScuId", newSchool);
    if (prop.Is(StatementKind::Insert, "TOtgScu") || prop.Is(StatementKind::Modify, "TOtgScu"))
        prop.Values.Add("iScuTypOrdGraId", combination);
}

void TfmZyuSchools::xqcScuoleZyAfterExec(const TZyQueryProp &prop)
{
    if (prop.Is(StatementKind::Insert, "TScu_Scuole")) {
        newSchool = ToInteger(prop.Values["ZYGENID"]);
        listedSchools << newSchool;
    }
    if (prop.Is(StatementKind::Insert, "TScuTypOrdGra"))
        combination = ToInteger(prop.Values["ZYGENID"]);
}

void TfmZyuSchools::frZyuSchoolsDlgxdesScuMecCodValidate(bool &valid, QString &message)
{
    const int school = xqcScuole->Mode() == EditMode::Inserting ? -1 : xqcScuole->AsInteger("iScuId");
    if (valid && !GetAlreadyExistCodMecc(school, xqcScuole->AsString("sScuMecCod"))) {
        valid = false;
        message = "Operazione annullata dall'utente.";
    }
}

int TfmZyuSchools::GetCurrentiScuTypOrdGraId(int iScuTplgId, int iScuGraId, int iScuTypId, int iScuOrdId)
{
    const QVariant found = SelectValue(
        *qqoZyGlobConn, combinationSql,
        {{"iScuTplgId", iScuTplgId}, {"iScuGraId", iScuGraId}, {"iScuTypId", iScuTypId}, {"iScuOrdId", iScuOrdId}});
    return found.isNull() ? -1 : ToInteger(found);
}

bool TfmZyuSchools::GetAlreadyExistCodMecc(int iScuId, const QString &code)
{
    if (!SelectRow(*qqoZyGlobConn, "SELECT 1 FROM TScu_Scuole WHERE iScuId <> :iScuId AND sScuMecCod = :sScuMecCod",
                   {{"iScuId", iScuId}, {"sScuMecCod", code}}))
        return true;
    return ZyMessageDlg("Esiste un' altra scuola con lo stesso codice meccanografico di quella \r\n"
                        "che stai modificando o inserendo. Vuoi salvare ugualmente?",
                        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) == mrYes;
}
