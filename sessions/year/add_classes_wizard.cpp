#include "sessions/year/add_classes_wizard.h"

#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/messages.h"
#include "platform/controls/widgets.h"
#include "platform/data/door.h"
#include "sessions/activations.h"
#include "sessions/data_sets.h"
#include "sessions/year/session_types.h"

namespace {

enum class Proposed { Never, Always, InFinalSession };

struct Flag
{
    const char *name;
    const char *caption;
    const char *column;
    Proposed proposed;
};

const Flag flags[] = {
    {"ckVot", "Voti", "iClsSesVot", Proposed::Always},
    {"ckVtp", "Voti proposti", "iClsSesVtp", Proposed::Always},
    {"ckTas", "Tassonomie", "iClsSesTas", Proposed::Never},
    {"ckAss", "Assenze", "iClsSesAss", Proposed::Always},
    {"ckAiu", "Aiuti", "iClsSesAiu", Proposed::Never},
    {"ckNot", "Note", "iClsSesNot", Proposed::Always},
    {"ckDeb", "Debiti", "iClsSesDeb", Proposed::InFinalSession},
    {"ckEsi", "Esito finale", "iClsSesEsi", Proposed::InFinalSession},
    {"ckCre", "Crediti", "iClsSesCre", Proposed::InFinalSession},
    {"ckGdz", "Giudizio finale", "iClsSesGdz", Proposed::Always},
};

const auto candidatesSql = R"(
    SELECT cls.iClsId, cls.sClsDesc
    FROM TAns_AnniScolast ans
    JOIN VCls_Classi cls ON cls.dStart_Cls BETWEEN ans.dAnsZyrosInizio AND ans.dAnsZyrosFine
    WHERE ans.iAnsId = :iAnsId AND cls.iDwgId = :iDwgId
      AND NOT EXISTS (SELECT 1 FROM TClsSes WHERE iAnsSesDwgId = :iAnsSesDwgId AND iClsId = cls.iClsId)
    ORDER BY cls.iClsOrdine)";

const auto bandsSql = "SELECT iTbnId, sTbnDesc FROM TTbn_TipoBanda ORDER BY iTbnId";

// The class may have joined since the list was read: by another clerk's hand, or in an attempt that failed further on.
const auto insertSql = R"(
    INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId, dStart, dEnd, iTbnId, iClsSesVot, iClsSesVtp, iClsSesTas,
                         iClsSesAss, iClsSesAiu, iClsSesNot, iClsSesDeb, iClsSesEsi, iClsSesCre, iClsSesGdz)
    SELECT (SELECT L_iCntId FROM PYSetGetId('TCLSSES', 0)),
           :iAnsSesDwgId, :iClsId, :dStart, :dEnd, :iTbnId, :iClsSesVot, :iClsSesVtp, :iClsSesTas, :iClsSesAss,
           :iClsSesAiu, :iClsSesNot, :iClsSesDeb, :iClsSesEsi, :iClsSesCre, :iClsSesGdz
    FROM RDB$DATABASE
    WHERE NOT EXISTS (SELECT 1 FROM TClsSes WHERE iAnsSesDwgId = :iAnsSesDwgId AND iClsId = :iClsId))";

} // namespace

TfmqrsWizClsSes::TfmqrsWizClsSes(QWidget *parent)
    : TfmZyWizard(parent, "Seleziona le classi da associare"), session(*dmqrsDataSets->xqcAnsSesDwg)
{
    setObjectName("fmqrsWizClsSes");
    HelpFile = qrsFileHelp;
    HelpContext = 900;
    CreateClassesPage();
    CreateFlagsPage();
    if (!dmQrsActivations->ShowClsSesData) {
        SetActivePath({0});
        buPrior->hide();
        buNext->hide();
    }
}

void TfmqrsWizClsSes::CheckButtons()
{
    TfmZyWizard::CheckButtons();
    if (clClsSes->CheckedItems().empty()) {
        buNext->setEnabled(false);
        buOk->setEnabled(false);
    }
}

bool TfmqrsWizClsSes::FormCloseQuery()
{
    if (Result() != mrOk)
        return true;
    if (!Confirm("Confermi l'associazione della/e classe/i selezionate?"))
        return false;
    InsertClasses();
    return true;
}

void TfmqrsWizClsSes::CreateClassesPage()
{
    clClsSes = new TZyCheckList(this, "clClsSes");
    const TZyFieldValue scope{{"iAnsId", session.Value("iAnsId")},
                              {"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)},
                              {"iAnsSesDwgId", session.Value("iAnsSesDwgId")}};
    for (const Record &row : SelectRows(*qqoZyGlobConn, candidatesSql, scope))
        clClsSes->Add({ToInteger(row["iClsId"]), row["sClsDesc"].toString()}, false);
    clClsSes->OnClickCheck.Add(this, &TfmqrsWizClsSes::CheckButtons);

    auto *bar = SelectionBar("xoaClsSes", *clClsSes,
                             {{{"tbSelectAllMatCls", "Seleziona tutto", "Seleziona tutte le classi"},
                               {"tbSelectDelMatCls", "&Annulla selezione", "Annulla la selezione delle classi"},
                               {"tbSelectInvMatCls", "&Inverti selezione", "Inverte la selezione delle classi"}}});
    bar->setWindowTitle("Barra di Classi - Sessioni");
    // Whoever takes all the classes may accept the proposed flags without turning the page.
    Connect(bar->actions().first(), &QAction::triggered, this, [this] { buOk->setEnabled(true); });

    QVBoxLayout *page = AddPage("TabSheet1");
    page->addWidget(bar);
    page->addWidget(clClsSes);
}

void TfmqrsWizClsSes::CreateFlagsPage()
{
    QVBoxLayout *page = AddPage("TabSheet2");
    const bool isFinal = session.AsInteger("iSfiId") == finalSession;
    for (const Flag &flag : flags) {
        auto *box = flagBoxes[flag.column] = Named<QCheckBox>(flag.name, flag.caption);
        box->setChecked(flag.proposed == Proposed::Always || (flag.proposed == Proposed::InFinalSession && isFinal));
        page->addWidget(box);
    }

    cbTbn = new TZyComboBox(this, "cbTbn");
    LoadEnumValues(*qqoZyGlobConn, *cbTbn, bandsSql);
    cbTbn->insertItem(0, "<Vuoto>", 0);
    cbTbn->setCurrentIndex(0);
    auto *bandRow = new QHBoxLayout;
    page->addLayout(bandRow);
    AddLabelled(bandRow, "Banda Credito", cbTbn)->setObjectName("Label1");
    bandRow->addStretch();
    page->addStretch();
}

void TfmqrsWizClsSes::InsertClasses()
{
    const WaitCursor hourglass;
    TZyFieldValue values = TdmqrsDataSets::YearWindow(session.AsInteger("iAnsId"));
    values.Add("iAnsSesDwgId", session.Value("iAnsSesDwgId"));
    for (const auto &[column, box] : flagBoxes)
        values.Add(column, BoolToInt(box->isChecked()));
    const int band = cbTbn->SelectedId().value_or(0);
    values.Add("iTbnId", band > 0 ? band : QVariant());

    // Each class joins by a write of its own, named after it, so that one whose answer was lost is not added again.
    for (const TZyCheckList::Item &item : clClsSes->CheckedItems()) {
        values.Add("iClsId", item.id);
        const TZyFieldValue joined{{"iAnsSesDwgId", values["iAnsSesDwgId"]}, {"iClsId", item.id}};
        const QString attempt = QString("add class %1 to session %2").arg(item.id).arg(values["iAnsSesDwgId"].toInt());
        const WriteOutcome outcome = PassDoor(*qqoZyGlobConn, {this, attempt}, [&](Write &write) {
            Execute(*qqoZyGlobConn, insertSql, values);
            write.Inserted("TClsSes", joined);
        });
        Tell(outcome);
        // An earlier write was settled instead, and the clerk was told to repeat what she still needs.
        if (!outcome.Done())
            return;
    }
}
