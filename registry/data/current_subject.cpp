// The part of TdmModAnaDB that keeps the details on the current subject. Only what is on show is read, so that
// stepping through the subjects stays cheap.

#include "platform/controls/cursor.h"
#include "registry/data/registry_data.h"
#include "registry/subject/save_rules.h"

int TdmModAnaDB::GetValueIAnaId() const
{
    return dmAuxAna->CurrentIAnaId();
}

void TdmModAnaDB::SetValueIAnaId(int value)
{
    const int former = GetValueIAnaId();
    dmAuxAna->SetCurrentIAnaId(value);
    SyncDatasets();
    OnCambioAnaID(former, value);
}

void TdmModAnaDB::SyncDatasetRemove(const QString &name)
{
    registered.removeIf([&](const auto &each) { return !each || SameName(each->objectName(), name); });
}

void TdmModAnaDB::SyncDatasetClear()
{
    registered.clear();
    synchronised = {};
}

void TdmModAnaDB::SyncDataset(TZyDataSet &dataSet, const QString &paramName, const QVariant &value, bool force)
{
    const bool current = dataSet.Active() && synchronised[dataSet.objectName()] == value;
    if (current || (!force && SyncDatasetIndex(&dataSet) < 0))
        return;
    const WaitCursor hourglass;
    dataSet.Reopen({{paramName, value}});
    synchronised.Add(dataSet.objectName(), value);
}

void TdmModAnaDB::SyncDatasets()
{
    if (!syncEnabled)
        return;
    // A copy, since a frame may register its own details when its rows arrive.
    for (TZyDataSet *dataSet : QList(registered)) {
        if (dataSet)
            SyncDataset(*dataSet, "iAnaId", GetValueIAnaId(), false);
    }
}

void TdmModAnaDB::SetSyncEnabled(bool on)
{
    syncEnabled = on;
    SyncDatasets();
}

/// A new subject becomes the current one when the list is read again, so never before its save is committed.
void TdmModAnaDB::FollowCurrentSubject()
{
    xqcAnaBase->AfterScroll.Add(this, [this] { SetValueIAnaId(xqcAnaBase->AsInteger("iAnaId")); });
    // A change of the subject shows in its details too: the categories list its registry code.
    xqcAnaBase->ZyAfterUpdate.Add(this, [this] { synchronised = {}; });
}
