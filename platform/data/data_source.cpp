#include "platform/data/data_source.h"

TZyDataSource::TZyDataSource(QObject *owner, const QString &name) : QObject(owner)
{
    setObjectName(name);
}

void TZyDataSource::SetDataSet(TZyQueryCollection *value)
{
    dataSet = value;
    subscription = std::make_unique<QObject>(); // the handlers on the former collection end with their owner
    if (dataSet) {
        const auto passOn = [this](auto &from, auto &to) { from.Add(subscription.get(), std::ref(to)); };
        passOn(dataSet->OnDataChange, OnDataChange);
        passOn(dataSet->BeforeStateChange, BeforeStateChange);
        passOn(dataSet->AfterStateChange, AfterStateChange);
        passOn(dataSet->OnRowsReplaced, OnRowsReplaced);
        passOn(dataSet->OnRowsFetched, OnRowsFetched);
        passOn(dataSet->OnNewRecord, OnNewRecord);
        passOn(dataSet->OnUpdateRecord, OnUpdateRecord);
        passOn(dataSet->OnListEdited, OnListEdited);
        passOn(dataSet->OnFieldChange, OnFieldChange);
        passOn(dataSet->OnFieldAtFault, OnFieldAtFault);
        passOn(dataSet->OnTold, Told);
    }
    OnRowsReplaced();
    OnAccessChange();
    if (Active())
        OnDataChange();
}

void TZyDataSource::SetEnabled(bool value)
{
    SetAccess(enabled, value);
}

void TZyDataSource::SetReadOnly(bool value)
{
    SetAccess(readOnly, value);
}

void TZyDataSource::SetAutoEdit(bool value)
{
    SetAccess(autoEdit, value);
}

void TZyDataSource::Insert()
{
    if (!CanInsert())
        return;
    BeforeOperation();
    // Dealing with unsaved work may have taken the master row away.
    if (CanInsert())
        dataSet->Insert();
}

void TZyDataSource::Edit()
{
    if (IsEditing() || !CanModify())
        return;
    BeforeOperation();
    if (CanModify())
        dataSet->Edit();
}

void TZyDataSource::Post()
{
    if (dataSet)
        dataSet->Post();
}

void TZyDataSource::Cancel()
{
    if (dataSet)
        dataSet->Cancel();
}

void TZyDataSource::Delete()
{
    if (CanDelete())
        dataSet->Delete();
}

void TZyDataSource::Refresh()
{
    if (!Active())
        return;
    dataSet->SettleEarlierWrite();
    // An edit goes on over what the database holds now: so the clerk may save what another clerk's save refused.
    if (IsEditing())
        return dataSet->Reread();
    BeforeOperation();
    dataSet->Refresh();
}

void TZyDataSource::MoveTo(int row)
{
    if (!Active() || row == dataSet->Position())
        return;
    if (IsEditing()) {
        // Saving the edit may put the rows in another order.
        const TZyDataSet::Bookmark wanted = dataSet->BookmarkAt(row);
        BeforeOperation();
        dataSet->GotoBookmark(wanted);
    } else {
        BeforeOperation();
        dataSet->MoveTo(row);
    }
}

void TZyDataSource::SetAccess(bool &flag, bool value)
{
    if (std::exchange(flag, value) != value)
        OnAccessChange();
}
