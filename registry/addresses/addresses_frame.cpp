#include "registry/addresses/addresses_frame.h"

#include "platform/controls/messages.h"
#include "registry/addresses/address_rules.h"
#include "registry/diagnostics/debug_info.h"
#include "registry/places/place_search.h"
#include "registry/places/postal_codes.h"
#include "registry/search/extra_lookup.h"

namespace {

const QString typesSql = "SELECT iLocId, sLocSDesc FROM TLoc_Locazioni WHERE ";

const QString otherSubjectsSql = R"(
    SELECT ana.iAnaId, ana.sAnaCognome, ana.sAnaNome, ana.dAnaNascita, com.sComDesc
    FROM TAna_Anagrafiche ana
    LEFT JOIN TSrpc srpc ON srpc.iSrpcId = ana.iSrpcId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    WHERE ana.iAnaId <> %1)";

QStringList Texts(TZyDataSet &list)
{
    QStringList texts;
    for (const Record &row : list.Rows())
        texts << row[0].toString();
    return texts;
}

} // namespace

TfrAnaAbt::TfrAnaAbt(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrAnaAbt), "Indirizzi", &TdmModAnaDB::xqcAnaAbt)
{
    SetColumns({{"sLocSDesc", "Tipo", 68},
                {"sAbtIndirizzo", "Indirizzo", 151},
                {"sCapValue", "CAP", 40},
                {"sComProv", "Comune", 175},
                {"sSrpcCodCata", "Cod.Catastale", 75},
                {"sFraQuaDesc", "Quartiere/Frazione", 145},
                {"sStaLDesc", "Stato", 139}});
    AddFields();
    AddCommands();
    xdsMainDataChange();
    OnDiagnosticClick(
        tsDetail, [this] { db.GetCurrentRecordInfo(DataSet()); }, Qt::LeftButton);
}

void TfrAnaAbt::xdsMainDataChange()
{
    comuneDesc = DataSet()->AsString("sComDesc");
}

void TfrAnaAbt::xdsMainAfterStateChange()
{
    // Before the base, which passes over a read-only edit when it places the focus.
    xdlTipo->SetReadOnly(xdsMain->Mode() != EditMode::Inserting);
    SubjectDetailFrame::xdsMainAfterStateChange();
    if (xdsMain->IsEditing())
        SyncCAP_OnComune();
}

void TfrAnaAbt::AddFields()
{
    auto page = DetailPage();
    xdlTipo = page.Lookup("xdlTipo", "Tipo",
                          {.list = typesSql + "##WHERE## AND dDelete IS NULL",
                           .key = "iLocId",
                           .shows = "sLocSDesc",
                           .columns = {{1, "Tipo"}},
                           .width = 200});
    xdlTipo->SetUpperCase();
    xdlTipo->SetWidth(140);
    xdlTipo->SetReadOnly(true);
    page.Text("xdeIndi", "Indirizzo", "sAbtIndirizzo")->SetUpperCase();

    xdcCitta = AddPlaceLookup(page, "xdcCitta", "Comune", "iSrpcId", Places::Municipalities);
    xdcCitta->OnValidate.Add(this, [this](bool &, QString &) { xdcCittaValidate(); });
    xdcCitta->OnChange.Add(this, &TfrAnaAbt::xdcCittaChange);

    const TZyFieldItem fraction{2, "Frazione/Quartiere"};
    xdfCAP = page.FreeLookup("xdfCAP", "CAP", "sCapValue");
    xdfCAP->SetUpperCase();
    xdfCAP->SetWidth(100);
    xdfCAP->OnSearch.Add(this, [=, this] { SearchPostalPoint("Scelta C.A.P.", {{1, "C.A.P."}, fraction}); });
    xdfFraQua = page.FreeLookup("xdfFraQua", "Quartiere / Frazione", "sFraQuaDesc");
    xdfFraQua->SetUpperCase();
    xdfFraQua->OnSearch.Add(this, [=, this] {
        SearchPostalPoint("Scelta frazione/quartiere", {fraction, {3, "C.A.P."}});
    });
}

void TfrAnaAbt::AddCommands()
{
    QMenu *menu = AddMenu("mmIndirizzi", "In&dirizzi");
    const auto add = [&](const QString &name, const ActionLook &look, void (TfrAnaAbt::*execute)(), bool needsRow) {
        auto *action = new TZyAction(this, name, look, [this, execute] {
            Form().SettleEdits();
            (this->*execute)();
        });
        action->EnabledWhen([this, needsRow] {
            return xdsMain->CanInsert() && !xdsMain->IsEditing() && (!needsRow || xdsMain->HasStoredRow());
        });
        menu->addAction(action);
        return action;
    };
    add("acSameAddress",
        {"Estendi ad altri tipi", "Estendi l'indirizzo selezionato ad altre tipologie di abitazione", "edit-copy"},
        &TfrAnaAbt::acSameAddressExecute, true);
    add("acSharedAddress",
        {"&Condividi con altri soggetti", "Condividi questo indirizzo con altri soggetti", "document-export"},
        &TfrAnaAbt::acSharedAddressExecute, true)
        ->setIconText("Indirizzo condiviso");
    add("acGetAddress",
        {"Acquisisci da altri soggetti", "Acquisisce l'indirizzo da un altro soggetto anagarfico", "document-import"},
        &TfrAnaAbt::acGetAddressExecute, false);
}

void TfrAnaAbt::xdcCittaChange()
{
    AbtCoordinateFissa();
    SyncCAP_OnComune();
    AbtCoordinateCambia();
}

/// A postal code and a fraction belong to the municipality that they were entered for, or to a namesake of it.
void TfrAnaAbt::AbtCoordinateFissa()
{
    const std::optional<Record> &place = xdcCitta->ListRow();
    const QString name = place ? (*place)["sComDesc"].toString() : QString();
    if (std::exchange(comuneDesc, name) == name)
        return;
    // The row shows the address as edited, to the clerk and to the question whether to share the change.
    for (const char *field : {"sComDesc", "sComProv"})
        DataSet()->SetValue(field, place ? (*place)[field] : QVariant());
    xdfCAP->SetNewValue({});
    xdfFraQua->SetNewValue({});
}

/// Drops the postal code and the fraction that the place does not have.
void TfrAnaAbt::AbtCoordinateCambia()
{
    if (!Texts(*db.dmAuxAbt->qcdCAPElenco).contains(xdfCAP->text()))
        xdfCAP->SetNewValue({});
    if (!Texts(*db.dmAuxAbt->qcdFraQuaElenco).contains(xdfFraQua->text()))
        xdfFraQua->SetNewValue({});
}

void TfrAnaAbt::xdcCittaValidate()
{
    if (xdcCitta->Value().isNull()) {
        ZyMessageBox("Il comune non può essere vuoto", mbStop);
        throw SilentAbort();
    }
    const std::optional<Record> &place = xdcCitta->ListRow();
    if (!place || (*place)["isNotActive"].isNull())
        return;
    const QString question =
        "%1 \nè un comune non più valido\n(fine validità: %2)\n\nVUOI MANTENERE COMUNQUE IL DATO ?";
    if (ZyMessageBox(question.arg((*place)["sComProv"].toString(), DisplayText((*place)["dEnd"])), mbYesNoDefaultNo) !=
        mrYes)
        throw SilentAbort();
}

void TfrAnaAbt::SyncCAP_OnComune()
{
    for (const auto &[edit, list] :
         {std::pair(xdfCAP, db.dmAuxAbt->qcdCAPElenco), {xdfFraQua, db.dmAuxAbt->qcdFraQuaElenco}}) {
        list->Reopen({{"iSrpcId", xdcCitta->Value()}});
        edit->SetPickList(Texts(*list));
    }
}

void TfrAnaAbt::SearchPostalPoint(const QString &caption, std::vector<TZyFieldItem> columns)
{
    xdcCitta->StoreTyped();
    const auto search = CreateForm<TfmQreSearchFraCap>(this);
    search->setWindowTitle(caption);
    search->SetSize(350);
    search->SetDBConnection(&db.Connection());
    search->SetFields(std::move(columns));
    search->SetComuneId(xdcCitta->Key());
    search->StartCap = xdfCAP->text();
    search->StartFraQua = xdfFraQua->text();
    if (search->ShowModal() != mrOk)
        return;
    xdfCAP->SetNewValue(search->GetDataSet().AsString("sCapValue"));
    xdfFraQua->SetNewValue(search->GetDataSet().AsString("sFraQuaDesc"));
}

void TfrAnaAbt::acSameAddressExecute()
{
    Tell(db.dmAuxAbt->AbtShareSelfInsert(
        AbtChooseType("Nuova tipologia di indirizzo", 250, DataSet()->AsInteger("iLocId"))));
    xdsMain->Refresh();
}

void TfrAnaAbt::acSharedAddressExecute()
{
    Tell(db.dmAuxAbt->AbtShareInsert(ChooseOtherSubject("Scegli il soggetto da associare al presente indirizzo")));
}

void TfrAnaAbt::acGetAddressExecute()
{
    const int locId = AbtChooseType("Tipo di indirizzo da acquisire", 200, 0);
    if (locId == 0)
        return;
    Tell(db.dmAuxAbt->AbtShareGet(locId, ChooseOtherSubject("Scegli il soggetto da cui acquisire l'indirizzo")));
    xdsMain->Refresh();
}

/// Answers 0 when the clerk cancels.
int TfrAnaAbt::AbtChooseType(const QString &caption, int width, int excludedLocId)
{
    TExtraLookup lookup{.Connection = &db.Connection(),
                        .CommandText = typesSql + QString("iLocId <> %1").arg(excludedLocId),
                        .KeyField = "iLocId",
                        .Width = width};
    lookup.ExecLookup(this, -1, caption, {"", "Tipo"});
    return lookup.SelectedKey.toInt();
}

int TfrAnaAbt::ChooseOtherSubject(const QString &caption)
{
    return ChooseSoggetto(this, db.Connection(), otherSubjectsSql.arg(db.GetValueIAnaId()), caption);
}
