#pragma once

#include "platform/data/query_collection.h"

/// What stands between a collection and the controls that show it. It passes the collection's events on, whichever
/// collection it has, and decides what the clerk may do through those controls.
class TZyDataSource : public QObject
{
public:
    TZyDataSource(QObject *owner, const QString &name);

    void SetDataSet(TZyQueryCollection *value);
    TZyQueryCollection *DataSet() const { return dataSet; }

    /// A disabled source allows nothing: it serves a detail that has no master row.
    void SetEnabled(bool value);
    bool Enabled() const { return enabled; }
    void SetReadOnly(bool value);
    /// Whether typing into an edit starts editing the row; it does unless told otherwise.
    void SetAutoEdit(bool value);

    bool Active() const { return dataSet && dataSet->Active(); }
    EditMode Mode() const { return dataSet ? dataSet->Mode() : EditMode::Browsing; }
    bool IsEditing() const { return Mode() != EditMode::Browsing; }
    /// Whether the current row is one that the database holds.
    bool HasStoredRow() const { return Active() && !dataSet->IsEmpty() && Mode() != EditMode::Inserting; }

    bool CanInsert() const { return Writable() && dataSet->CanInsert(); }
    bool CanModify() const { return Writable() && dataSet->CanModify(); }
    bool CanDelete() const { return Writable() && dataSet->CanDelete(); }
    bool AcceptsTyping() const { return IsEditing() || (autoEdit && CanModify()); }

    // What the clerk does. One that is not allowed does nothing.

    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void MoveTo(int row);

    /// Before the clerk starts an edit or leaves the row: the moment to deal with unsaved work elsewhere.
    Event<> BeforeOperation;
    /// What `AcceptsTyping` answers may have changed.
    Event<> OnAccessChange;

    // The collection's events.

    Notice OnDataChange;
    Event<> BeforeStateChange;
    Event<> AfterStateChange;
    Event<> OnRowsReplaced;
    Event<> OnRowsFetched;
    Event<> OnNewRecord;
    Event<> OnUpdateRecord;
    Event<QStringList &> OnListEdited;
    Event<const QString &> OnFieldChange;
    Event<const QString &> OnFieldAtFault;
    /// What the clerk is to be told of a write that did not end as a plain save.
    Event<const QString &> Told;

private:
    bool Writable() const { return dataSet && enabled && !readOnly; }
    void SetAccess(bool &flag, bool value);

    QPointer<TZyQueryCollection> dataSet;
    std::unique_ptr<QObject> subscription;
    bool enabled = true;
    bool readOnly = false;
    bool autoEdit = true;
};
