#pragma once

#include "platform/controls/grid.h"
#include "platform/forms/detail_page.h"
#include "platform/forms/frame.h"

#include <QTabWidget>

/// A frame that lists a collection's rows and moves among them.
class TfrZyDB : public TfrZyBase
{
public:
    TfrZyDB(QWidget *parent, const QString &hint);

    void SetDataSet(TZyQueryCollection *dataSet) { xdsMain->SetDataSet(dataSet); }
    TZyQueryCollection *DataSet() const { return xdsMain->DataSet(); }
    void SetColumns(std::vector<GridColumn> columns) { grFrame->SetColumns(std::move(columns)); }

    /// Makes this frame the detail of another. Its dataset is opened on the master row's `field`, as the parameter of
    /// that name, and closed with the master; while the master has no stored row, nothing can be entered.
    void FollowMaster(TZyDataSource &master, const QString &field);
    /// Makes F5 here read the master's rows again too, once this frame has read its own and is not left in an edit: a
    /// row here that another clerk deleted may have gone with the master's, which then goes from the master's list,
    /// and this frame follows the master to the row that takes its place. `FollowMaster` does it.
    void RereadsMaster(TZyDataSource &master) { rereadMaster = &master; }

    /// Closes the dataset and takes its filter and its order off, as closing the form does.
    void ReleaseDataSet();

    void FocusFirstControl() override;

    TZyDataSource *const xdsMain;
    TZyDBGrid *const grFrame;
    QMenu *const mmFrame; ///< the record menu, which is the grid's context menu too
    TZyAction *xacFirst;
    TZyAction *xacPrior;
    TZyAction *xacNext;
    TZyAction *xacLast;
    TZyAction *xacRefresh;

protected:
    /// An action of the frame, at the end of its tool bar and of its menu.
    TZyAction *AddAction(const QString &name, const ActionLook &look, std::function<void()> execute);
    void AddSeparator();

    /// On another row, or on the same one read again.
    virtual void xdsMainDataChange() {}
    virtual void grFrameDrawColumnCell(GridCell &) {}

private:
    void Reread();

    QPointer<TZyDataSource> rereadMaster;
};

/// A frame that only lists.
class TfrZyDBROGrid : public TfrZyDB
{
public:
    TfrZyDBROGrid(QWidget *parent, const QString &hint);
};

/// A frame with two pages, the list and the current row's detail, in which rows are inserted, changed and deleted.
/// A form has one edit going at a time: before the clerk turns to other work she is asked what to do with it.
class TfrZyDBRWGrid : public TfrZyDB
{
public:
    TfrZyDBRWGrid(QWidget *parent, const QString &hint);

    void ShowGridPage() { pcMain->setCurrentWidget(tsGrid); }
    void ShowDetailPage() { pcMain->setCurrentWidget(tsDetail); }
    /// The clerk can then no longer turn the pages herself.
    void HideTabs();
    /// Where an edit begins, if not in the first control of the detail page that takes typing.
    void SetFirstControl(QWidget *control) { firstControl = control; }
    void FocusFirstControl() override;

    QTabWidget *const pcMain;
    QWidget *const tsGrid;
    QWidget *const tsDetail;
    TZyAction *xacInsert;
    TZyAction *xacDelete;
    TZyAction *xacEdit;
    TZyAction *xacPost;
    TZyAction *xacCancel;

protected:
    /// Lays edits out on the detail page, bound to this frame's source. Each call goes on where the last one ended.
    PageBuilder DetailPage() const { return {fieldPanel, xdsMain}; }

    // An override does its own checks, and then calls these.
    virtual void xacInsertExecute() { xdsMain->Insert(); }
    virtual void xacDeleteExecute();
    virtual void xacPostExecute() { xdsMain->Post(); }
    virtual void xacCancelExecute() { xdsMain->Cancel(); }
    /// Deletes the current row, once the clerk has confirmed.
    virtual void DeleteRow() { xdsMain->Delete(); }

    // An override calls these first.
    virtual void xdsMainBeforeStateChange() {}
    virtual void xdsMainAfterStateChange();

    /// Tab has left the last control of a row in edit, and goes round to the first.
    virtual void paLoopEnter() { FocusFirstControl(); }
    /// Enter or a double click in the grid: turns to the row's detail.
    virtual void grFrameChoose();

    bool focusNextPrevChild(bool next) override;

private:
    void CreateEditActions();
    void SettleEdit();
    void TurnPage();

    FieldPanel *fieldPanel;
    QPointer<QWidget> firstControl;
    TZyAction *xacTurnPage;
    bool editBeganOnGrid = false;
};

/// A detail frame of the registry window, bound from the start to one of its collections.
class TfrZyDBRWGridAna : public TfrZyDBRWGrid
{
public:
    TfrZyDBRWGridAna(QWidget *parent, const QString &hint, TZyQueryCollection *dataSet);
};
