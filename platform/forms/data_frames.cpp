#include "platform/forms/data_frames.h"

#include "platform/controls/guard.h"
#include "platform/controls/messages.h"
#include "platform/controls/widgets.h"
#include "platform/forms/child_form.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabBar>

TfrZyDB::TfrZyDB(QWidget *parent, const QString &hint)
    : TfrZyBase(parent, hint), xdsMain(new TZyDataSource(this, "xdsMain")),
      grFrame(new TZyDBGrid(this, "grFrame", *xdsMain)), mmFrame(AddMenu("mmFrame", "&Record"))
{
    const auto addMove = [this](const QString &name, const ActionLook &look, bool forwards, auto target) {
        TZyAction *action = AddAction(name, look, [this, target] { xdsMain->MoveTo(target(*DataSet())); });
        action->setPriority(QAction::LowPriority);
        action->EnabledWhen([this, forwards] {
            return xdsMain->HasStoredRow() && !xdsMain->IsEditing() &&
                   (forwards ? !DataSet()->AtLast() : DataSet()->Position() > 0);
        });
        return action;
    };
    xacFirst = addMove("xacFirst", {"&Primo", "Primo elemento", "go-first", "Ctrl+Home"}, false,
                       [](TZyDataSet &) { return 0; });
    xacPrior = addMove("xacPrior", {"P&recedente", "Elemento precedente", "go-previous", "Ctrl+Up"}, false,
                       [](TZyDataSet &rows) { return rows.Position() - 1; });
    xacNext = addMove("xacNext", {"Su&ccessivo", "Elemento successivo", "go-next", "Ctrl+Down"}, true,
                      [](TZyDataSet &rows) { return rows.Position() + 1; });
    xacLast = addMove("xacLast", {"&Ultimo", "Ultimo elemento", "go-last", "Ctrl+End"}, true,
                      [](TZyDataSet &rows) { return rows.RecordCount() - 1; });
    AddSeparator();
    xacRefresh = AddAction("xacRefresh", {"A&ggiorna", "Rilegge l'elenco", "view-refresh", "F5"}, [this] { Reread(); });
    xacRefresh->setPriority(QAction::LowPriority);
    xacRefresh->EnabledWhen([this] { return xdsMain->Active(); });

    grFrame->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grFrame, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &where) { mmFrame->popup(grFrame->viewport()->mapToGlobal(where)); });
    grFrame->OnDrawColumnCell.Add(this, &TfrZyDB::grFrameDrawColumnCell);
    xdsMain->OnDataChange.Add(this, &TfrZyDB::xdsMainDataChange);
    xdsMain->BeforeOperation.Add(this, [this] { Form().SettleEdits(); });
    xdsMain->Told.Add(this, [](const QString &told) { ZyMessageBox(told, mbInformation); });
    Form().OnClosed.Add(this, &TfrZyDB::ReleaseDataSet);
}

void TfrZyDB::FollowMaster(TZyDataSource &master, const QString &field)
{
    RereadsMaster(master);
    master.OnDataChange.Add(this, [this, &master, field] {
        xdsMain->SetEnabled(master.HasStoredRow());
        if (master.Active())
            DataSet()->Follow({{field, master.DataSet()->Value(field)}});
        else
            DataSet()->Close();
    });
}

/// F5. The dataset drops an edit only when its row has gone, and raises to tell the clerk: the master, whose row may
/// have gone with it, is read before she is told.
void TfrZyDB::Reread()
{
    const auto readMaster = [this] {
        if (rereadMaster && !xdsMain->IsEditing())
            rereadMaster->Refresh();
    };
    const bool editing = xdsMain->IsEditing();
    try {
        xdsMain->Refresh();
    } catch (const EZyException &) {
        // Still in the edit, or in none: the reading failed, and the master's would fail the same way.
        if (!editing || xdsMain->IsEditing())
            throw;
        readMaster();
        throw;
    }
    readMaster();
}

void TfrZyDB::FocusFirstControl()
{
    TryFocus(grFrame);
}

TZyAction *TfrZyDB::AddAction(const QString &name, const ActionLook &look, std::function<void()> execute)
{
    auto *action = new TZyAction(this, name, look, std::move(execute));
    xoaCustom->addAction(action);
    mmFrame->addAction(action);
    return action;
}

void TfrZyDB::AddSeparator()
{
    xoaCustom->addSeparator();
    mmFrame->addSeparator();
}

/// A data module's collection outlives the window, and the next window must find it as this one did.
void TfrZyDB::ReleaseDataSet()
{
    if (!DataSet())
        return;
    DataSet()->Close();
    DataSet()->SetFiltered(false);
    DataSet()->SetIndex({});
}

TfrZyDBROGrid::TfrZyDBROGrid(QWidget *parent, const QString &hint) : TfrZyDB(parent, hint)
{
    xdsMain->SetReadOnly(true);
    Body()->addWidget(grFrame);
}

TfrZyDBRWGrid::TfrZyDBRWGrid(QWidget *parent, const QString &hint)
    : TfrZyDB(parent, hint), pcMain(Named<QTabWidget>("pcMain", this)), tsGrid(Named<QWidget>("tsGrid")),
      tsDetail(Named<QScrollArea>("tsDetail")), fieldPanel(new FieldPanel)
{
    (new QVBoxLayout(tsGrid))->addWidget(grFrame);
    tsGrid->layout()->setContentsMargins(0, 0, 0, 0);
    grFrame->setFrameShape(QFrame::NoFrame);
    auto *scroller = static_cast<QScrollArea *>(tsDetail);
    scroller->setWidget(fieldPanel);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    pcMain->addTab(tsGrid, "Elenco");
    pcMain->addTab(tsDetail, "Dettaglio");
    pcMain->setFocusPolicy(Qt::NoFocus);
    pcMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    Body()->addWidget(pcMain);

    CreateEditActions();
    Connect(pcMain->tabBar(), &QTabBar::tabBarClicked, this,
            [this] { QMetaObject::invokeMethod(this, &TfrZyDBRWGrid::FocusFirstControl, Qt::QueuedConnection); });
    grFrame->OnChoose.Add(this, &TfrZyDBRWGrid::grFrameChoose);
    xdsMain->BeforeStateChange.Add(this, &TfrZyDBRWGrid::xdsMainBeforeStateChange);
    xdsMain->AfterStateChange.Add(this, &TfrZyDBRWGrid::xdsMainAfterStateChange);
    Form().OnSettleEdits.Add(this, &TfrZyDBRWGrid::SettleEdit);
}

void TfrZyDBRWGrid::HideTabs()
{
    pcMain->tabBar()->hide();
    xacTurnPage->SetLocked(true);
}

void TfrZyDBRWGrid::FocusFirstControl()
{
    if (pcMain->currentWidget() == tsGrid)
        return TfrZyDB::FocusFirstControl();

    const auto takesTyping = [](const QWidget *control) { return !control->property("readOnly").toBool(); };
    QWidget *control = firstControl;
    if (!CanFocus(control) || !takesTyping(control)) {
        control = FirstTabStop(tsDetail);
        while (control && !takesTyping(control))
            control = NextTabStop(tsDetail, control);
    }
    if (!control)
        control = FirstTabStop(tsDetail);
    // Never nowhere, or the frame's keys would stop working.
    (control ? control : tsDetail)->setFocus(Qt::TabFocusReason);
    // So that typing replaces the text, also in an edit that had the focus already.
    if (auto *edit = dynamic_cast<QLineEdit *>(control))
        edit->selectAll();
}

void TfrZyDBRWGrid::xacDeleteExecute()
{
    Form().SettleEdits();
    if (ZyMessageBox("Confermi la cancellazione dell'elemento selezionato?", mbYesNoDefaultNo) == mrYes)
        DeleteRow();
}

void TfrZyDBRWGrid::xdsMainAfterStateChange()
{
    if (xdsMain->IsEditing()) {
        editBeganOnGrid = pcMain->currentWidget() == tsGrid;
        // An edit that typing began stays in the control that is being typed into.
        const bool typing = xdsMain->Mode() == EditMode::Editing && tsDetail->isAncestorOf(window()->focusWidget());
        ShowDetailPage();
        if (!typing)
            FocusFirstControl();
    } else if (std::exchange(editBeganOnGrid, false)) {
        const bool hadFocus = isAncestorOf(window()->focusWidget());
        ShowGridPage();
        if (hadFocus)
            FocusFirstControl();
    }
}

void TfrZyDBRWGrid::grFrameChoose()
{
    xacTurnPage->Execute();
}

bool TfrZyDBRWGrid::focusNextPrevChild(bool next)
{
    const QWidget *focus = window()->focusWidget();
    const bool inEdit = xdsMain->IsEditing() && tsDetail->isAncestorOf(focus);
    if (!inEdit || (next ? NextTabStop(tsDetail, focus) != nullptr : focus != FirstTabStop(tsDetail)))
        return TfrZyDB::focusNextPrevChild(next);
    if (next)
        Guarded([this] { paLoopEnter(); });
    else
        LastTabStop(tsDetail)->setFocus(Qt::BacktabFocusReason);
    return true;
}

void TfrZyDBRWGrid::CreateEditActions()
{
    const auto add = [this](const QString &name, const ActionLook &look, auto execute, auto condition) {
        auto *action = new TZyAction(this, name, look, execute);
        action->EnabledWhen(condition);
        xoaCustom->insertAction(xacRefresh, action);
        mmFrame->insertAction(xacRefresh, action);
        return action;
    };
    const auto editing = [this] { return xdsMain->IsEditing(); };
    const auto browsingAnd = [this](bool (TZyDataSource::*allowed)() const) {
        return [this, allowed] { return !xdsMain->IsEditing() && (xdsMain->*allowed)(); };
    };
    const auto insert = [this] { xacInsertExecute(); };
    const auto remove = [this] { xacDeleteExecute(); };
    const auto edit = [this] { xdsMain->Edit(); };
    const auto post = [this] { xacPostExecute(); };
    const auto cancel = [this] { xacCancelExecute(); };

    xacInsert = add("xacInsert", {"&Nuovo", "Inserisce un elemento", "list-add", "Ins; Ctrl+N"}, insert,
                    browsingAnd(&TZyDataSource::CanInsert));
    xacDelete = add("xacDelete", {"&Elimina", "Cancella l'elemento", "edit-delete", "Ctrl+Del"}, remove,
                    browsingAnd(&TZyDataSource::CanDelete));
    xacEdit = add("xacEdit", {"&Modifica", "Modifica l'elemento", "document-edit", "F2"}, edit,
                  browsingAnd(&TZyDataSource::CanModify));
    xacPost = add("xacPost", {"&Salva", "Salva le modifiche", "document-save", "Ctrl+S"}, post, editing);
    xacCancel = add("xacCancel", {"&Annulla", "Annulla le modifiche", "edit-undo", "Esc"}, cancel, editing);
    xacCancel->setAutoRepeat(false); // an Esc that closed a dialog, and is still held, must not cancel the edit too

    xacTurnPage = new TZyAction(this, "xacTurnPage", {.caption = "Elenco / &Dettaglio", .shortcut = "F6"},
                                [this] { TurnPage(); });
    mmFrame->addAction(xacTurnPage);
}

void TfrZyDBRWGrid::SettleEdit()
{
    if (!xdsMain->IsEditing())
        return;
    if (auto *tab = Enclosing<TfmZyChildGen>(this); tab && DataSet()->Modified())
        tab->BringToFront(); // a tab can be closed from behind another
    const QString question = QString("Ci sono modifiche non salvate in «%1».\nSalvarle?").arg(Hint());
    const auto choices = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (DataSet()->Modified() ? ZyMessageDlg(question, QMessageBox::Question, choices, QMessageBox::Yes) : mrNo) {
    case mrYes:
        try {
            xacPostExecute();
        } catch (...) {
            // The clerk may have been elsewhere: the refusal is about this frame, and what it advises is done here.
            if (!isAncestorOf(window()->focusWidget()))
                FocusFirstControl();
            throw;
        }
        if (DataSet()->Modified()) // the frame has refused the row, and has said why
            throw SilentAbort();
        return;
    case mrNo:
        return xacCancelExecute();
    default:
        throw SilentAbort();
    }
}

void TfrZyDBRWGrid::TurnPage()
{
    pcMain->setCurrentWidget(pcMain->currentWidget() == tsGrid ? tsDetail : tsGrid);
    FocusFirstControl();
}

TfrZyDBRWGridAna::TfrZyDBRWGridAna(QWidget *parent, const QString &hint, TZyQueryCollection *dataSet)
    : TfrZyDBRWGrid(parent, hint)
{
    SetContextBarVisible(false); // the tab that holds the frame says what it is
    SetDataSet(dataSet);
}
