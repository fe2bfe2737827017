#include "registry/window/registry_window.h"

#include "platform/controls/appearance.h"
#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "registry/activations.h"
#include "registry/subject/subject_frame.h"

#include <QTabBar>

namespace {

constexpr int subjectHeight = 195;
constexpr int splitterMinimum = 120;

/// A panel that holds one widget, edge to edge.
QWidget *Panel(const QString &name, QWidget *content)
{
    auto *panel = Named<QWidget>(name);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    return panel;
}

TfrZyVuoto *CreaFrame(const QString &className, QWidget *parent)
{
    TfrZyVuoto *frame = CreateByName<TfrZyVuoto>(className, parent).release();
    frame->setObjectName(className.mid(1));
    return frame;
}

} // namespace

TAnaBaseTabSheet::TAnaBaseTabSheet(QWidget *parent, const QString &frameClass)
    : QWidget(parent), SheetFrame(CreaFrame(frameClass, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 4);
    column->addWidget(SheetFrame);
}

TfrZyDB *TAnaBaseTabSheet::DataFrame() const
{
    return dynamic_cast<TfrZyDB *>(SheetFrame);
}

TfmAnaBase::TfmAnaBase(QWidget *parent) : TfmZyChildDBAna(parent, "Dati anagrafici"), dmModAnaDB(new TdmModAnaDB(this))
{
    dmModAnaDB->SetConnessione(dmModAnaAtt->Connessione);
    dmModAnaDB->OnCambioAnaID.Add(this, [this](int, int) { EnableDetails(); });

    frAnaSubject = Named<TfrAnaBase>("frAnaSubject", this);
    frAnaSubject->OnFindMode.Add(this, &TfmAnaBase::SetFindMode);
    frAnaSubject->OnAfterFilterApply.Add(this, &TfmAnaBase::MainFrame_AfterSetFilter);
    pcDetailContainer = Named<QTabWidget>("pcDetailContainer", this);
    pcDetailContainer->setTabBarAutoHide(true);
    pcDetailContainer->setFocusPolicy(Qt::NoFocus);
    pcDetailContainer->tabBar()->setFocusPolicy(Qt::NoFocus);
    Connect(pcDetailContainer, &QTabWidget::currentChanged, this, [this] {
        CambioPaginaBefore();
        CambioPaginaAfter();
        FocusDetail();
    });

    paBase = Panel("paBase", frAnaSubject);
    paDetail = Panel("paDetail", pcDetailContainer);
    Splitter1 = Split(Qt::Vertical, {{paBase, 1}, {paDetail, 2}});
    Splitter1->setObjectName("Splitter1");
    Splitter1->setStretchFactor(1, 1);
    // Neither part can be dragged out of sight.
    Splitter1->setChildrenCollapsible(false);
    for (QWidget *part : {paBase, paDetail})
        part->setMinimumHeight(Scaled(splitterMinimum));
    Body()->addWidget(Panel("paMain", Splitter1));

    // The subject frame has the same key for the opposite way.
    new TZyAction(this, "xacSubjectFrame", {.caption = "Dati di base", .shortcut = "F12"},
                  [this] { ChangeFrame(frAnaSubject); });
    frAnaSubject->OnIdleUpdate([this] { EseguiOnIdle(); });
}

TfmAnaBase::~TfmAnaBase()
{
    // The frames before the data module that they work on.
    pcDetailContainer->disconnect(this);
    delete Splitter1;
}

TfmAnaBase &TfmAnaBase::Containing(QWidget *parent, const std::type_info &frameClass)
{
    auto *window = Enclosing<TfmAnaBase>(parent);
    if (!window) {
        throw EZyInternalError(QString("#QRE-ZY02\nFrames of type %1 MUST be contained in forms of type TfmAnaBase")
                                   .arg(ClassName(frameClass)));
    }
    return *window;
}

void TfmAnaBase::ApplicaNuovoFiltro(const std::function<void()> &action)
{
    const WaitCursor hourglass;
    dmModAnaDB->AnaFilter_SaveDetailActivePage(pcDetailContainer->currentIndex());
    action();
    CagTypeSetCurrent();
    FormStabilizzata();
}

void TfmAnaBase::RipristinaFiltro(const std::function<void()> &action)
{
    const WaitCursor hourglass;
    action();
    CagTypeSetCurrent();
    FocusDetail();
}

void TfmAnaBase::FormShow()
{
    TfmZyChildDBAna::FormShow();
    const WaitCursor hourglass;
    OpenFormDatasets();
    CagTypeSetCurrent();
}

void TfmAnaBase::FormActivate()
{
    FormStabilizzata();
}

void TfmAnaBase::FormClose()
{
    dmModAnaDB->SyncDatasetClear();
    dmModAnaDB->AnaFilterClear();
    CagTypeClear();
    TfmZyChildDBAna::FormClose();
}

/// The subjects alone: a detail is opened when its tab comes on show.
void TfmAnaBase::OpenFormDatasets()
{
    dmModAnaDB->xqcAnaBase->Open();
}

/// The window is ready for a filter that is new to it: the work begins on the subject.
void TfmAnaBase::FormStabilizzata()
{
    FitSubject();
    ChangeFrame(frAnaSubject);
}

void TfmAnaBase::EseguiOnIdle()
{
    if (pendingFilter.Categoria == afi_CAG_None)
        return;
    frAnaSubject->SetNextDirectFilter(std::exchange(pendingFilter, {}));
    ApplicaNuovoFiltro([this] { frAnaSubject->DirectFilterExecute(); });
}

/// Sets the window up for the top filter. A category that the host has not configured keeps what the former had.
void TfmAnaBase::CagTypeSetCurrent()
{
    const TAnaFilter filter = dmModAnaDB->GetAnaFilter_Filtro();
    const auto type = cagTypes.find(filter.Categoria);
    const bool configured = type != cagTypes.end();

    // The subject first, so that it is right even when a detail frame cannot be made.
    if (configured)
        frAnaSubject->ApplyDenyActions(type->second.DenyActions | filter.DenyActions);
    frAnaSubject->ImpostaControlli();
    FitSubject();
    {
        const QSignalBlocker noPageChanges(pcDetailContainer);
        if (configured) {
            ScaricaFrames();
            CaricaFrames(type->second.Frames, type->second.Names);
        }
        pcDetailContainer->setCurrentIndex(filter.DetailActivePage);
    }
    EnableDetails();
    CambioPaginaBefore();
    CambioPaginaAfter();
}

void TfmAnaBase::CaricaFrames(const QStringList &frames, const QStringList &names)
{
    for (qsizetype index = 0; index < frames.size(); ++index) {
        const QString &caption = names.size() == frames.size() ? names[index] : frames[index];
        auto *sheet = new TAnaBaseTabSheet(pcDetailContainer, frames[index]);
        sheet->SheetFrame->SetHint(caption);
        if (TfrZyDB *frame = sheet->DataFrame())
            frame->RereadsMaster(*frAnaSubject->xdsMain);
        pcDetailContainer->addTab(sheet, caption);
    }
}

void TfmAnaBase::ScaricaFrames()
{
    dmModAnaDB->SyncDatasetClear();
    for (TAnaBaseTabSheet *sheet : Descendants<TAnaBaseTabSheet>(pcDetailContainer)) {
        // The collection stays for the next frame, which must not find it on another subject or in another order.
        if (TfrZyDB *frame = sheet->DataFrame())
            frame->ReleaseDataSet();
        delete sheet;
    }
}

/// The dataset of the tab that was on show stops following the subject.
void TfmAnaBase::CambioPaginaBefore()
{
    dmModAnaDB->SyncDatasetRemove(std::exchange(registeredDataSet, {}));
}

/// The dataset of the tab on show starts to.
void TfmAnaBase::CambioPaginaAfter()
{
    const TfrZyDB *frame = ActiveSheet() ? ActiveSheet()->DataFrame() : nullptr;
    if (!frame || !frame->DataSet())
        return;
    registeredDataSet = frame->DataSet()->objectName();
    dmModAnaDB->SyncDatasetAdd(frame->DataSet());
    dmModAnaDB->SyncDatasets();
}

void TfmAnaBase::FocusDetail()
{
    (ActiveSheet() ? ActiveSheet()->SheetFrame : frAnaSubject)->FocusFirstControl();
}

void TfmAnaBase::EnableDetails()
{
    for (int page = 0; page < pcDetailContainer->count(); ++page) {
        if (TfrZyDB *frame = static_cast<TAnaBaseTabSheet *>(pcDetailContainer->widget(page))->DataFrame())
            frame->xdsMain->SetEnabled(dmModAnaDB->GetValueIAnaId() > 0);
    }
}

TAnaBaseTabSheet *TfmAnaBase::ActiveSheet() const
{
    return static_cast<TAnaBaseTabSheet *>(pcDetailContainer->currentWidget());
}

/// The list fills the window, and no detail is read for the subjects that the clerk only passes.
void TfmAnaBase::SetFindMode(bool on)
{
    paDetail->setHidden(on);
    dmModAnaDB->SetSyncEnabled(!on);
}

void TfmAnaBase::FitSubject()
{
    // Taller when the subject's fields need it.
    const int height = std::max(Scaled(subjectHeight), frAnaSubject->FittingHeight());
    Splitter1->setSizes({height, std::max(Splitter1->height() - Splitter1->handleWidth() - height, 1)});
}
