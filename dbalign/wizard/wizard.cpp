#include "dbalign/wizard/wizard.h"

#include "dbalign/engine/engine.h"
#include "dbalign/wizard/texts.h"
#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

#include <QStyle>

namespace {

enum Button { None = 0, Back = 1, Forward = 2, Close = 4 };

constexpr auto information = QStyle::SP_MessageBoxInformation;
constexpr auto warning = QStyle::SP_MessageBoxWarning;
constexpr auto error = QStyle::SP_MessageBoxCritical;

/// How the wizard looks in one state.
struct Look
{
    const char *explanation; ///< null for the page of the activity
    QStyle::StandardPixmap image;
    int enabled;
    const char *forward;
    const char *hint;
};

const char *const toAlign = "\"Avanti >\" per allineare la base dati";
const char *const failed = "Allineamento terminato con ERRORE";

/// In the order of the states.
const Look looks[] = {
    {_Information_Align, information, Forward | Close, "&Avanti >", toAlign},
    {_Warning_BackUp, warning, Back | Close, "&Avanti >", "\"Avanti >\" solo se è stato eseguito un backup"},
    {_Warning_BackUp, warning, Back | Forward | Close, "&Avanti >", toAlign},
    {nullptr, information, Back | Forward | Close, "&Esegui", "\"Esegui\" per lanciare l'allineamento della base dati"},
    {_Warning_TooMuchUser, warning, Close, "&Esci", "\"Annulla\" per uscire"},
    {_Warning_DeltaSql, error, Close, "&Esci", failed},
    {nullptr, information, None, "&Esegui", "Allineamento in corso...attendere prego"},
    {nullptr, information, None, "&Esegui", "Attendere... elaborazione in corso"},
    {_Error_Align, error, Close, "&Esci", failed},
    {_Warning_BackUp, warning, Close, "&Esci", "Operazione di allineamento TERMINATA dall' utente"},
    {nullptr, information, Close, "&Esegui", "Allineamento terminato con SUCCESSO"},
};
static_assert(std::size(looks) == fjldGuiEnd + 1);

const QColor red(0xc0, 0x10, 0x10);

TfjlDialogGuiStatus StatusAfter(TdmJal::Outcome outcome)
{
    if (outcome == TdmJal::Outcome::UsersAttached)
        return fjldGuiTooMuchUsers;
    return outcome == TdmJal::Outcome::Aligned ? fjldGuiEnd : fjldGuiError;
}

} // namespace

TfmJalDialog::TfmJalDialog(QWidget *parent, TdmJal &engine)
    : TfmZyVuota(parent, "Allineamento DATABASE  (2.0.12)"), engine(engine),
      generalPanel(new GeneralPanel(engine.request, engine.connection.Settings())),
      pgAlign(Named<QStackedWidget>("pgAlign")), rcInfo(Named<QLabel>("rcInfo")),
      rbBackupNoDone(Named<QRadioButton>("rbBackupNoDone", "Backup dati NON eseguito")),
      rbBackupDone(Named<QRadioButton>("rbBackupDone", "Backup dati eseguito")), progressPanel(new ProgressPanel),
      ckCompileAfterEachDelta(Named<QCheckBox>("ckCompileAfterEachDelta", "Compila dopo ogni allineamento")),
      laInfo(Named<QLabel>("laInfo")), buGoBack(Named<QPushButton>("buGoBack", "< &Indietro")),
      buGoForward(Named<QPushButton>("buGoForward")), buAbort(Named<QPushButton>("buAbort"))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Body()->addWidget(generalPanel);
    Body()->addWidget(pgAlign, 1);
    AddPage("tsDbAlignWarning", rcInfo, {rbBackupNoDone, rbBackupDone});
    AddPage("tsDbAlignActivity", progressPanel, {ckCompileAfterEachDelta});
    rcInfo->setAlignment(Qt::AlignCenter);
    rcInfo->setWordWrap(true);
    rcInfo->setTextFormat(Qt::RichText);

    auto *bottom = new QHBoxLayout;
    Body()->addLayout(bottom);
    bottom->addWidget(laInfo, 1);
    SetTextColor(laInfo, red);
    for (const auto &[button, click] :
         {std::pair(buGoBack, &TfmJalDialog::goBackward), std::pair(buGoForward, &TfmJalDialog::goForward),
          std::pair(buAbort, &TfmJalDialog::buAbortClick)}) {
        bottom->addWidget(button);
        Connect(button, &QPushButton::clicked, this, std::bind_front(click, this));
    }
    Connect(rbBackupDone, &QRadioButton::toggled, this, [this] { rbBackupDoneClick(); });
    Connect(rbBackupNoDone, &QRadioButton::toggled, this, [this] { rbBackupNoDoneClick(); });

    setMinimumSize(QSize(Scaled(580), Scaled(360)).expandedTo(minimumSizeHint()));
    resize(minimumSize());
}

void TfmJalDialog::ShowProgress()
{
    progressPanel->Show(engine.Progress());
}

void TfmJalDialog::AddPage(const QString &name, QWidget *details, std::initializer_list<QWidget *> options)
{
    auto *page = Named<QWidget>(name);
    pgAlign->addWidget(page);
    auto *content = new QVBoxLayout(page);
    content->setContentsMargins({});

    auto *group = new QGroupBox("Informazioni dettaglio");
    (new QVBoxLayout(group))->addWidget(details);
    content->addWidget(group, 1);

    auto *row = new QHBoxLayout;
    content->addLayout(row);
    for (QWidget *option : options)
        row->addWidget(option);
}

void TfmJalDialog::setGuiStatus(TfjlDialogGuiStatus value)
{
    status = value;
    ShowStatus();
    DoWorkOfStatus();
}

void TfmJalDialog::ShowStatus()
{
    const Look &look = looks[status];
    generalPanel->im->setPixmap(style()->standardIcon(look.image).pixmap(Scaled(40)));
    laInfo->setText(look.hint);
    pgAlign->setCurrentIndex(look.explanation ? 0 : 1);
    rcInfo->setText(QString("<style>b { color: %1 }</style>%2").arg(red.name(), look.explanation));

    const bool asksForBackup = status == fjldGuiAlignWarning_UnCheked || status == fjldGuiAlignWarning_Cheked;
    rbBackupNoDone->setVisible(asksForBackup);
    rbBackupDone->setVisible(asksForBackup);
    (status == fjldGuiAlignWarning_Cheked ? rbBackupDone : rbBackupNoDone)->setChecked(true);

    ShowProgress();
    progressPanel->setEnabled(status != fjldGuiDeleteCopyUnZipFile);
    ckCompileAfterEachDelta->setEnabled(status == fjldGuiAlignActivity);

    buGoBack->setEnabled(look.enabled & Back);
    buGoForward->setEnabled(look.enabled & Forward);
    buGoForward->setText(look.forward);
    buAbort->setEnabled(look.enabled & Close);
    buAbort->setText(status == fjldGuiEnd ? "Es&ci" : "A&nnulla");

    // While the backup is in question, Return must not give up the alignment.
    QPushButton *next = buGoForward->isEnabled() || asksForBackup ? buGoForward : buAbort;
    if (status == fjldGuiAlignWarning_UnCheked)
        rbBackupNoDone->setFocus();
    else
        next->setFocus();
    next->setDefault(true);
}

void TfmJalDialog::DoWorkOfStatus()
{
    switch (status) {
    case fjldGuiAlignWarning_Cheked:
        backup = VerifyLastBackup(engine.connection, this);
        if (backup == BackupRefused)
            setGuiStatus(fjldGuiAbort);
        break;
    case fjldGuiDeleteCopyUnZipFile:
        setGuiStatus(engine.loadAndVerifyDeltaSqlFile() ? fjldGuiAlignActivity : fjldGuiDeltaSqlErr);
        break;
    case fjldGuiWorking:
        setGuiStatus(StatusAfter(engine.TakeOffLineAndAlign(backup != BackupRecent)));
        break;
    case fjldGuiEnd:
        ZyMessageBox(laInfo->text(), mbQuestion);
        break;
    default:
        break;
    }
}

void TfmJalDialog::goForward()
{
    if (status == fjldGuiAlignInfo)
        setGuiStatus(fjldGuiAlignWarning_UnCheked);
    else if (status == fjldGuiAlignWarning_Cheked)
        setGuiStatus(fjldGuiDeleteCopyUnZipFile);
    else if (status == fjldGuiAlignActivity)
        setGuiStatus(fjldGuiWorking);
}

void TfmJalDialog::goBackward()
{
    setGuiStatus(status == fjldGuiAlignActivity ? fjldGuiAlignWarning_UnCheked : fjldGuiAlignInfo);
}

/// After a failure the log has ended already, saying why: leaving is no longer the user's abort.
void TfmJalDialog::buAbortClick()
{
    if (status == fjldGuiEnd)
        engine.CloseWithNoError();
    else if (status == fjldGuiError || status == fjldGuiDeltaSqlErr || status == fjldGuiTooMuchUsers)
        engine.CloseWithError();
    else
        engine.Abort();
}

/// These two are also called when a new state sets the buttons, which then agree with it already.
void TfmJalDialog::rbBackupDoneClick()
{
    if (status == fjldGuiAlignWarning_UnCheked && rbBackupDone->isChecked())
        setGuiStatus(fjldGuiAlignWarning_Cheked);
}

void TfmJalDialog::rbBackupNoDoneClick()
{
    if (status == fjldGuiAlignWarning_Cheked && rbBackupNoDone->isChecked())
        setGuiStatus(fjldGuiAlignWarning_UnCheked);
}
