#include "registry/subject/subject_frame.h"

#include "platform/controls/mouse.h"
#include "platform/controls/widgets.h"
#include "platform/people/names.h"
#include "registry/data/query_support.h"
#include "registry/diagnostics/debug_info.h"
#include "registry/places/place_search.h"
#include "registry/subject/password.h"
#include "registry/switches.h"
#include "registry/tables/categorised_table.h"
#include "registry/window/registry_window.h"

#include <QFocusEvent>

namespace {

constexpr int wideField = 228;
constexpr int narrowField = 110;

const auto civilStatusesSql = R"(
    SELECT stcsex.iStcSexId, stcold.sStcOldSDesc
    FROM TStcSex stcsex
    JOIN TStcOld stcold ON stcold.iStcOldId = stcsex.iStcOldId
    WHERE ##WHERE##)";

const auto studyTitlesSql = R"(
    SELECT tlt.iTsdLegTsdId, tsd.sTsdSDesc, tsd.iTsdId
    FROM TTsdLegTsd tlt
    JOIN TTsd_TitoloStudi tsd ON tsd.iTsdId = tlt.iTsdId
    WHERE tsd.dDelete IS NULL AND tlt.dDelete IS NULL AND ##WHERE##)";

const auto professionsSql = R"(
    SELECT plp.iPrfLegPrfId, prf.sPrfSDesc, pl.sPrfLegSDesc, prf.iPrfId
    FROM TPrfLegPrf plp
    JOIN TPrf_Professioni prf ON prf.iPrfId = plp.iPrfId
    JOIN TPrfLeg pl ON pl.iPrfLegId = plp.iPrfLegId
    WHERE prf.dDelete IS NULL AND plp.dDelete IS NULL AND ##WHERE##)";

[[noreturn]] void Refuse(const QString &message)
{
    ZyMessageBox(message, mbStop);
    throw SilentAbort();
}

/// Also a name of invisible characters alone, which would be saved empty.
void RefuseBlankName(TZyDBEdit *edit, const QString &message)
{
    edit->Require([=] { Refuse(message); });
    edit->OnValidate.Add(edit, [=](bool &, QString &) {
        if (CleanName(edit->Value().toString()).isEmpty())
            Refuse(message);
    });
}

/// A tab stop without a face, after a page's last control, that leads back to the first.
class LoopEnd : public QWidget
{
public:
    LoopEnd(QWidget *parent, QWidget *first) : QWidget(parent), first(first)
    {
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(0, 0);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        if (event->reason() == Qt::BacktabFocusReason)
            focusPreviousChild();
        else
            first->setFocus(Qt::TabFocusReason);
    }

private:
    QWidget *first;
};

/// Has the lookup's search offer the editor of its table, which opens on the row that the lookup shows.
void OfferEditor(TZyDBLookupEdit *lookup, const QString &editorClass, const QString &keyField)
{
    lookup->OnShowSearchForm.Add(lookup, [=](TfmZySearch &search) {
        search.EditorFormClass = editorClass;
        search.OnEditTab.Add(lookup, [=](TfmZyVuota &editor) {
            if (const auto &shown = lookup->ListRow())
                dynamic_cast<CategorisedTableEditor &>(editor).Locate((*shown)[keyField]);
        });
    });
}

QLabel *NewVersionLabel()
{
    auto *laQreVersion = Named<QLabel>("laQreVersion", "1.26.0");
    laQreVersion->setStyleSheet("color: gray; font-size: 7pt");
    return laQreVersion;
}

} // namespace

TfrAnaBase::TfrAnaBase(QWidget *parent)
    : TfrZyDBRWGrid(parent, "Dati di base"), registryWindow(TfmAnaBase::Containing(parent, typeid(TfrAnaBase))),
      db(*registryWindow.dmModAnaDB), xdsTsd(NewCompanionSource("xdsTsd", db.xqcAnaTsd)),
      xdsPrf(NewCompanionSource("xdsPrf", db.xqcAnaPrf))
{
    AddFilterBar();
    ContextBar()->addWidget(NewVersionLabel());

    auto page = DetailPage();
    AddNamesAndBirth(page);
    AddSexAndCivilStatus(page.Beside());
    AddFiscalCode(page.Beside());
    AddRegistryCode(page);
    xdlVivo =
        page.Beside().Lookup<TZyDBLookupTrxEdit>("xdlVivo", "Vivente/non vivente",
                                                 {.list = "SELECT iVomId, sVomDesc FROM TVom_VivoMorto WHERE ##WHERE##",
                                                  .key = "iVomId",
                                                  .shows = "sVomDesc",
                                                  .columns = {{1, "Stato"}},
                                                  .width = 250});
    AddPrivacyAndPassword(page.Beside());
    AddStudyTitleAndProfession(page);
    Named<LoopEnd>("paEnd", page.Panel(), xdeCognome);
    for (TZyCustomDBEdit *edit :
         std::initializer_list<TZyCustomDBEdit *>{xdeCognome, xdeNome, xdcLocoNas, xdlVivo, xdlTsd, xdlPrf})
        edit->SetWidth(wideField);
    for (const auto &[label, control] : {std::pair<const char *, QWidget *>("laLocoNas", xdcLocoNas),
                                         {"laVivo", xdlVivo},
                                         {"laTsd", xdlTsd},
                                         {"laPrf", xdlPrf},
                                         {"laPrivacy", xdcPrivacy}})
        LabelOf(control)->setObjectName(label);

    HideTabs();
    ShowDetailPage();
    SetFirstControl(xdeCognome);
    OnDiagnosticClick(tsDetail, [this] { db.GetCurrentRecordInfo(DataSet()); });
    grFrame->OnSearch.Add(this, [this](const QString &field, QString &text) {
        if (SameName(field, u"sAnaCagCode"))
            UnPaddingSearch(*DataSet(), field, text, false);
    });
    SetDataSet(db.xqcAnaBase);
}

void TfrAnaBase::ApplyDenyActions(TCfgDenyActions actions)
{
    denied = actions;
    xdsMain->SetReadOnly(denied.Has(deaDenyAnaEdit));
    xacInsert->SetLocked(denied.Has(deaDenyAnaInsert));
    xacDelete->SetLocked(denied.Has(deaDenyAnaDelete));
    SetFilterLocked(denied.Has(deaDenySmartFilter));

    SetShowStc(!denied.Has(deaDenyStatoCivile));
    SetShowVom(!denied.Has(deaDenyVivente));
    SetShowTsd(!denied.Has(deaDenyTitStudio));
    SetShowPrf(!denied.Has(deaDenyProfessioni));
    SetShowPrivacyCk(!denied.Has(deaDenyPrivacyCheck));
    SetShowBarCode(denied.Has(deaDenyHideBarCodeSearch));
    xdsMainDataChange();
}

int TfrAnaBase::FittingHeight() const
{
    constexpr int border = 6;
    return sizeHint().height() - pcMain->sizeHint().height() + DetailPage().Panel()->sizeHint().height() + border;
}

void TfrAnaBase::xdsMainDataChange()
{
    // A companion that is closed takes no part in a save, and costs nothing as the clerk steps on.
    const auto follow = [this](TZyQueryCollection *companion, const QWidget *lookup) {
        if (lookup->isHidden() || !xdsMain->Active())
            companion->Close();
        else if (!companion->IsEditing())
            companion->Reopen({{"iAnaId", DataSet()->Value("iAnaId")}});
    };
    // Both, also when one cannot be read: left on the former subject, the other would be saved to that one.
    RunAll({[&] { follow(db.xqcAnaTsd, xdlTsd); }, [&] { follow(db.xqcAnaPrf, xdlPrf); }});
    ShareAccessWithCompanions();
}

/// On an empty list a study title or a profession begins a new subject, which the filter may deny.
void TfrAnaBase::ShareAccessWithCompanions()
{
    const bool beginsSubject = xdsMain->Active() && DataSet()->IsEmpty() && !xdsMain->IsEditing();
    const bool readOnly = denied.Has(deaDenyAnaEdit) || (beginsSubject && denied.Has(deaDenyAnaInsert));
    for (TZyDataSource *source : {xdsTsd, xdsPrf})
        source->SetReadOnly(readOnly);
}

void TfrAnaBase::xdsMainAfterStateChange()
{
    // An edit ends on the subject's data, also when it began in the list.
    SetFindMode(false);
    // A subject that a study title or a profession began goes on where the clerk chose it.
    const bool begunByCompanion = std::exchange(companionBegins, false);
    const QPointer<QWidget> focus = window()->focusWidget();
    TfrZyDBRWGrid::xdsMainAfterStateChange();
    if (begunByCompanion && focus && paTsdPrf->isAncestorOf(focus) && xdsMain->Mode() == EditMode::Inserting)
        focus->setFocus();
    if (xdsMain->Mode() == EditMode::Inserting)
        AssignNewRegistryCode();
}

void TfrAnaBase::AddNamesAndBirth(PageBuilder &page)
{
    xdeCognome = page.Text("xdeCognome", "Cognome", "sAnaCognome");
    RefuseBlankName(xdeCognome, "Il cognome non può essere vuoto");
    xdeNome = page.Beside().Text("xdeNome", "Nome", "sAnaNome");
    RefuseBlankName(xdeNome, "Il nome non può essere vuoto");
    for (TZyDBEdit *edit : {xdeCognome, xdeNome})
        edit->SetUpperCase(!IsSwitchOn(PQRE_LOWCASE_NAMES));

    xdeDataNascita = page.Beside().Date("xdeDataNascita", "Data di nascita", "dAnaNascita");
    // An unknown birth date is left empty. One that the clerk erased, or typed and took back, is taken for a slip:
    // only then is an empty date judged at all.
    xdeDataNascita->OnValidate.Add(this, [this](bool &, QString &) {
        if (xdeDataNascita->Value().isNull())
            Refuse("La data di nascita non può essere vuota");
    });
    xdcLocoNas = AddPlaceLookup(page, "xdcLocoNas", "Luogo di nascita", "iSrpcIdCom", Places::WithWholeStates);
}

void TfrAnaBase::AddSexAndCivilStatus(PageBuilder &page)
{
    xdlSex = page.Lookup<TZyDBLookupTrxEdit>("xdlSex", "Sesso",
                                             {.list = "SELECT iSexId, sSexLDesc FROM TSex_Sesso WHERE ##WHERE##",
                                              .key = "iSexId",
                                              .shows = "sSexLDesc",
                                              .columns = {{1, "Sesso"}},
                                              .width = 260,
                                              .height = 200});
    xdlStatoCivile = page.Attached().Lookup<TZyDBLookupTrxEdit>("xdlStatoCivile", {},
                                                                {.list = civilStatusesSql,
                                                                 .key = "iStcSexId",
                                                                 .shows = "sStcOldSDesc",
                                                                 .columns = {{1, "Stato civile"}},
                                                                 .width = 260,
                                                                 .height = 360});
    xdlStatoCivile->SetWidth(narrowField);
    for (TZyDBLookupEdit *lookup : {xdlSex, xdlStatoCivile})
        lookup->OnShowSearchForm.Add(this, [this](auto &search) { search.setWindowTitle(LabelOf(xdlSex)->text()); });
    SetShowStc(true);
}

void TfrAnaBase::AddPrivacyAndPassword(PageBuilder &page)
{
    xdcPrivacy = page.Add("Consenso\nD.Lgs 196/03", new TZyDBCheckBox(page.Panel(), "xdcPrivacy", {}));
    xdcPrivacy->Bind(xdsMain, "lAnaConsPrivacy");
    LabelOf(xdcPrivacy)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    xdcPrivacy->setEnabled(false);
    xdcPrivacy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *laPerturba = page.Attached().Add({}, Named<QLabel>("laPerturba", "X password"));
    laPerturba->setStyleSheet("color: navy; text-decoration: underline");
    laPerturba->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    laPerturba->setVisible(MaySeePasswords());
    auto *xdePerturba = page.Attached().Text("xdePerturba", {}, passwordField);
    xdePerturba->SetUpperCase();
    xdePerturba->SetWidth(narrowField);
    xdePerturba->hide();
    OnDoubleClick(laPerturba, [xdePerturba] { xdePerturba->setVisible(xdePerturba->isHidden()); });
}

void TfrAnaBase::AddStudyTitleAndProfession(PageBuilder &page)
{
    const PageBuilder group = page.AlignedGroup("paTsdPrf");
    paTsdPrf = group.Panel();
    xdlTsd = group.On(xdsTsd).Lookup("xdlTsd", "Titolo di studio",
                                     {.list = studyTitlesSql,
                                      .key = "iTsdLegTsdId",
                                      .shows = "sTsdSDesc",
                                      .columns = {{1, "Titolo di studio", 360}},
                                      .caption = "Titoli di studio",
                                      .width = 400});
    OfferEditor(xdlTsd, "TfmQreTstManager", "iTsdId");
    xdlPrf = group.On(xdsPrf).Beside().Lookup("xdlPrf", "Professione",
                                              {.list = professionsSql,
                                               .key = "iPrfLegPrfId",
                                               .shows = "sPrfSDesc",
                                               .columns = {{1, "Professione", 360}, {2, "Categoria", 360}},
                                               .caption = "Professioni",
                                               .width = 760});
    OfferEditor(xdlPrf, "TfmQrePrfManager", "iPrfId");
}

TZyDataSource *TfrAnaBase::NewCompanionSource(const QString &name, TZyQueryCollection *companion)
{
    auto *source = new TZyDataSource(this, name);
    source->SetDataSet(companion);
    source->BeforeOperation.Add(this, [this] {
        Form().SettleEdits();
        companionBegins = true;
    });
    return source;
}

void TfrAnaBase::SetShowStc(bool shown)
{
    xdlStatoCivile->setVisible(shown);
    xdlSex->SetWidth(shown ? narrowField : wideField);
    LabelOf(xdlSex)->setText(shown ? "Sesso/Stato civile" : "Sesso");
}

void TfrAnaBase::ShowCompanion(TZyDBLookupEdit *lookup, bool shown)
{
    lookup->setVisible(shown);
    paTsdPrf->setHidden(xdlTsd->isHidden() && xdlPrf->isHidden());
}
