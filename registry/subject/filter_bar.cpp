// The part of TfrAnaBase that shows the filter, changes it, and finds a subject in its list.

#include "platform/controls/idle.h"
#include "platform/controls/mouse.h"
#include "platform/controls/widgets.h"
#include "registry/filter/filter_queries.h"
#include "registry/subject/subject_frame.h"
#include "registry/window/registry_window.h"

#include <QActionGroup>
#include <QToolButton>

void TfrAnaBase::ImpostaControlli()
{
    const TAnaFilter filter = db.GetAnaFilter_Filtro();
    SetFindMode(false);
    SetBaseFilterCaption(filter);
    for (TZyAction *move : {xacFirst, xacPrior, xacNext, xacLast})
        move->SetLocked(filter.FilterType != filterMany);
    OnAfterFilterApply();
}

void TfrAnaBase::DirectFilterExecute()
{
    const TAnaFilter filter = std::exchange(nextDirectFilter, {});
    if (filter.Categoria == afi_CAG_None)
        return;
    CanExitFrame();
    db.AnaFilterPush(filter);
}

void TfrAnaBase::SetFilterLocked(bool locked)
{
    filterLocked = locked;
    for (QAction *button : filterButtons)
        button->setVisible(!locked);
}

void TfrAnaBase::AddFilterBar()
{
    const auto newFilter = [this] {
        CanExitFrame();
        registryWindow.ApplicaNuovoFiltro([this] { db.AnaFilterDlgShow(registryWindow.AnaFilterCAGAmmesse()); });
    };
    const auto previousFilter = [this] {
        CanExitFrame();
        registryWindow.RipristinaFiltro([this] { db.AnaFilterPull(); });
    };

    // The frame's own commands, beside those that every data frame has.
    alPlus = Named<QActionGroup>("alPlus", this);
    alPlus->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);

    xacFirst->setText("Pr&imo"); // its P is needed below
    mmFrame->addSeparator();
    TZyAction *acSmartFilter = AddWindowAction(
        "acSmartFilter",
        {"Nuovo &filtro", "Imposta un nuovo filtro sui dati anagrafici", "view-filter", "Ctrl+Shift+F"}, newFilter);
    acSmartFilter->EnabledWhen([this] { return !filterLocked; });
    TZyAction *acFilterBack = AddWindowAction(
        "acFilterBack", {"Filtro &precedente", "Ritorna al filtro precedente", "draw-arrow-back", "Ctrl+Shift+P"},
        previousFilter);
    // The filter that the window was opened with stays for as long as the window does.
    acFilterBack->EnabledWhen([this] { return db.AnaFilterCount() > 1; });
    mmFrame->addSeparator();
    acFind = AddWindowAction("acFind", {"&Trova soggetto", "Trova un soggetto", "edit-find-user", "Ctrl+Shift+T"},
                             [this] { ToggleFindMode(); });
    acFind->setCheckable(true);
    acFind->EnabledWhen([this] { return !denied.Has(deaDenyFind); });
    grFrame->OnExit.Add(this, [this] { SetFindMode(false); });
    auto *acFrameChange = new TZyAction(this, "acFrameChange", {"xacFrameChange", "Cambia zona di lavoro", "", "F12"},
                                        [this] { registryWindow.FrameLoopTerminated(this); });
    alPlus->addAction(acFrameChange);
    // Never run: the window's idle work hangs on it, and so lasts exactly as long as the frame.
    acOnIdle = new TZyAction(this, "acOnIdle", {"OnIdle"}, [] {});
    acOnIdle->setEnabled(false);
    alPlus->addAction(acOnIdle);

    xoaMain = new TZyToolBar(this, "xoaMain", "Filtri e ricerche");
    filterButtons = {AddFilterButton("obSmartFilter", acSmartFilter), AddFilterButton("obFilterBack", acFilterBack)};
    AddFilterButton("obFind", acFind);
    AddFilterButton("obFrameChange", acFrameChange)->setVisible(false); // F12 is the way to it
    AddFilterButton("obIdle", acOnIdle)->setVisible(false);             // nothing for the clerk to press

    paBaseFilter = Named<QLabel>("paBaseFilter", this);
    paBaseFilter->setTextFormat(Qt::PlainText);
    paBaseFilter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paBaseFilter->setStyleSheet("#paBaseFilter { background: teal; color: white; font-weight: bold }");
    OnDoubleClick(paBaseFilter, [this] { ZyMessageBox(db.GetAnaFilter_Filtro().Descrizione, mbInformation); });
    paBarCodeSearch = NewBarCodeSearch();

    auto *bar = new QHBoxLayout;
    bar->setSpacing(8);
    bar->addWidget(xoaMain);
    bar->addWidget(paBarCodeSearch);
    bar->addWidget(paBaseFilter, 1);
    Body()->insertLayout(0, bar);
}

/// An action in the frame's menu, whose shortcut works from the detail tabs too.
TZyAction *TfrAnaBase::AddWindowAction(const QString &name, const ActionLook &look, std::function<void()> execute)
{
    auto *action = new TZyAction(this, name, look, std::move(execute));
    alPlus->addAction(action);
    mmFrame->addAction(action);
    registryWindow.addAction(action);
    return action;
}

/// Answers what shows and hides the button, leaving its action in the menu.
QAction *TfrAnaBase::AddFilterButton(const QString &name, TZyAction *action)
{
    auto *button = Named<QToolButton>(name);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return xoaMain->addWidget(button);
}

void TfrAnaBase::OnIdleUpdate(std::function<void()> work)
{
    OnIdle(acOnIdle, std::move(work));
}

void TfrAnaBase::SetBaseFilterCaption(const TAnaFilter &filter)
{
    QString caption = FilterBase_Description[filter.Categoria][filter.FilterType].toUpper();
    if (filter.Categoria == afi_CAG_Alunni && !(denied | filter.DenyActions).Has(deaDenyExtraFilterInfo)) {
        for (const auto &[label, opening] : {std::pair(classLabel, " - "), {schoolYearLabel, " - A.S. "}}) {
            if (const QString value = filter.DescribedValue(label); !value.isEmpty())
                caption += opening + value;
        }
    }
    paBaseFilter->setText(caption + "   ");
    paBaseFilter->setToolTip(QString("FILTRO CORRENTE  (%1):\n\n").arg(db.AnaFilterCount()) + filter.Descrizione);
}

/// Aborts silently, after a warning, while anything in the window is being edited.
void TfrAnaBase::CanExitFrame() const
{
    if (std::ranges::none_of(Descendants<TZyDataSource>(&registryWindow), &TZyDataSource::IsEditing))
        return;
    ZyDocMessageBox(Hint(), "Ci sono modifiche in corso: salvarle o annullarle prima di proseguire.", mbWarning);
    throw SilentAbort();
}

void TfrAnaBase::ToggleFindMode()
{
    const bool finding = pcMain->currentWidget() == tsGrid;
    acFind->setChecked(finding); // Qt has toggled it already, though the change may be refused
    CanExitFrame();
    SetFindMode(!finding);
    FocusFirstControl();
}

void TfrAnaBase::SetFindMode(bool on)
{
    if (on == (pcMain->currentWidget() == tsGrid))
        return;
    acFind->setChecked(on);
    pcMain->setCurrentWidget(on ? tsGrid : tsDetail);
    OnFindMode(on);
}
