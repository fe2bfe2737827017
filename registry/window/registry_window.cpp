#include "registry/window/registry_window.h"

#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/idle.h"
#include "platform/controls/widgets.h"
#include "registry/activations.h"
#include "registry/subject/subject_frame.h"

#include <QTabBar>

TfmAnaBase::TfmAnaBase(QWidget *parent) : TfmZyChildDBAna(parent, "Dati anagrafici"), dmModAnaDB(new TdmModAnaDB(this))
{
    dmModAnaDB->SetConnessione(dmModAnaAtt->Connessione);
    dmModAnaDB->OnCambioAnaID.Add(this, [this](int, int) { EnableDetails(); });

    frAnaSubject = Named<TfrAnaBase>("frAnaSubject", this);
    frAnaSubject->OnFindMode.Add(this, &TfmAnaBase::SetFindMode);
    pcDetailContainer = Named<QTabWidget>("pcDetailContainer", this);
    pcDetailContainer->setTabBarAutoHide(true);
    pcDetailContainer->setFocusPolicy(Qt::NoFocus);
    pcDetailContainer->tabBar()->setFocusPolicy(Qt::NoFocus);
    Connect(pcDetailContainer, &QTabWidget::currentChanged, this, [this] {
        CambioPagina();
        FocusDetail();
    });

    splitter = Split(Qt::Vertical, {{frAnaSubject, 1}, {pcDetailContainer, 2}});
    splitter->setStretchFactor(1, 1);
    Body()->addWidget(splitter);

    // The subject frame has the same key for the opposite way.
    new TZyAction(this, "xacSubjectFrame", {.caption = "Dati di base", .shortcut = "F12"},
                  [this] { ChangeFrame(frAnaSubject); });
    OnIdle(this, [this] { EseguiOnIdle(); });
}

TfmAnaBase::~TfmAnaBase()
{
    // The frames before the data module that they work on.
    pcDetailContainer->disconnect(this);
    delete splitter;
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
    ChangeFrame(frAnaSubject);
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
    dmModAnaDB->xqcAnaBase->Open();
    CagTypeSetCurrent();
}

void TfmAnaBase::FormActivate()
{
    FitSubject();
    ChangeFrame(frAnaSubject);
}

void TfmAnaBase::FormClose()
{
    dmModAnaDB->SyncDatasetClear();
    dmModAnaDB->AnaFilterClear();
    TfmZyChildDBAna::FormClose();
}

void TfmAnaBase::EseguiOnIdle()
{
    if (pendingFilter.Categoria == afi_CAG_None)
        return;
    const TAnaFilter filter = std::exchange(pendingFilter, {});
    ApplicaNuovoFiltro([&] { frAnaSubject->DirectFilterExecute(filter); });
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
    CambioPagina();
}

void TfmAnaBase::CaricaFrames(const QStringList &frames, const QStringList &names)
{
    for (qsizetype index = 0; index < frames.size(); ++index) {
        const QString &caption = names.size() == frames.size() ? names[index] : frames[index];
        auto frame = CreateByName<TfrZyVuoto>(frames[index], pcDetailContainer);
        frame->setObjectName(frames[index].mid(1));
        frame->SetHint(caption);
        frame->setContentsMargins(4, 2, 4, 4);
        pcDetailContainer->addTab(frame.release(), caption);
    }
}

void TfmAnaBase::ScaricaFrames()
{
    dmModAnaDB->SyncDatasetClear();
    while (pcDetailContainer->count() > 0) {
        // The collection stays for the next frame, which must not find it on another subject or in another order.
        if (TfrZyDB *frame = DetailFrame(0))
            frame->ReleaseDataSet();
        delete pcDetailContainer->widget(0);
    }
}

/// The dataset of the tab on show takes the place of the former one among those that follow the subject.
void TfmAnaBase::CambioPagina()
{
    dmModAnaDB->SyncDatasetRemove(std::exchange(registeredDataSet, {}));
    const TfrZyDB *frame = DetailFrame(pcDetailContainer->currentIndex());
    if (!frame || !frame->DataSet())
        return;
    registeredDataSet = frame->DataSet()->objectName();
    dmModAnaDB->SyncDatasetAdd(frame->DataSet());
    dmModAnaDB->SyncDatasets();
}

void TfmAnaBase::FocusDetail()
{
    auto *frame = static_cast<TfrZyVuoto *>(pcDetailContainer->currentWidget());
    (frame ? frame : frAnaSubject)->FocusFirstControl();
}

void TfmAnaBase::EnableDetails()
{
    for (int page = 0; page < pcDetailContainer->count(); ++page) {
        if (TfrZyDB *frame = DetailFrame(page))
            frame->xdsMain->SetEnabled(dmModAnaDB->GetValueIAnaId() > 0);
    }
}

TfrZyDB *TfmAnaBase::DetailFrame(int page) const
{
    return dynamic_cast<TfrZyDB *>(pcDetailContainer->widget(page));
}

/// The list fills the window, and no detail is read for the subjects that the clerk only passes.
void TfmAnaBase::SetFindMode(bool on)
{
    pcDetailContainer->setHidden(on);
    dmModAnaDB->SetSyncEnabled(!on);
}

void TfmAnaBase::FitSubject()
{
    const int height = frAnaSubject->FittingHeight();
    splitter->setSizes({height, std::max(splitter->height() - splitter->handleWidth() - height, 1)});
}
