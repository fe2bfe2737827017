#include "platform/data/query_collection.h"

#include "platform/db/transaction.h"

#include <ranges>

void TZyQueryCollection::AddCompanion(TZyQueryCollection *companion)
{
    companion->principal = this;
    companions.emplace_back(companion);
}

bool TZyQueryCollection::Modified() const
{
    return modified || std::ranges::any_of(companions, [](const auto &each) { return each && each->Modified(); });
}

bool TZyQueryCollection::CanInsert() const
{
    return Active() && WritesRows();
}

bool TZyQueryCollection::CanModify() const
{
    if (principal)
        return SavesChanges() && (principal->CanModify() || principal->StartsFromCompanion());
    const auto saves = [](const auto &companion) { return companion && companion->SavesChanges(); };
    return OnUnlockedRow() && (SavesChanges() || std::ranges::any_of(companions, saves));
}

bool TZyQueryCollection::CanDelete() const
{
    return OnUnlockedRow() && (WritesRows() || !SQLDelete.isEmpty() || ZyBeforeDelete.HasHandlers());
}

void TZyQueryCollection::Insert()
{
    if (!CanInsert())
        throw EZyException("In questo elenco non si possono inserire elementi.");
    LeaveRow();
    BeginEdit(EditMode::Inserting);
}

void TZyQueryCollection::Edit()
{
    if (IsEditing())
        return;
    if (!CanModify())
        throw EZyException("L'elemento non può essere modificato.");
    if (principal && principal->StartsFromCompanion())
        principal->Insert();
    else if (principal)
        principal->Edit();
    else
        BeginEdit(EditMode::Editing);
}

WriteOutcome TZyQueryCollection::Post()
{
    if (principal)
        return principal->Post();
    if (!IsEditing())
        return {};

    const std::vector<TZyQueryCollection *> parts = WithCompanionsInEdit();
    for (TZyQueryCollection *part : parts)
        part->OnUpdateRecord();

    const auto written = [this](const TZyQueryCollection *part) { return part == this || part->modified; };
    const auto explained = [&](const EZyDatabaseError &error) {
        for (TZyQueryCollection *part : parts) {
            if (written(part) && part->mode == EditMode::Editing)
                part->ExplainConflict(error);
        }
    };
    const std::vector<QPointer<TZyQueryCollection>> kept(parts.begin(), parts.end());
    auto bookmarks = std::make_shared<std::map<QObject *, Bookmark>>();
    const WriteOutcome outcome = PassDoor(
        Connection(), Owner(),
        [&](Write &write) {
            write.WhenSettled([self = QPointer(this), kept, bookmarks, ofAttempt = attempt](bool took) {
                if (self && took)
                    self->Settled(kept, *bookmarks, ofAttempt);
            });
            // All of them before anything is written, so that nothing of this very save looks like another clerk's
            // work. A whole reading that is owed stays owed until a save ends: one that an earlier write asked for,
            // settled during this edit, would otherwise be dropped, and the list would go on showing rows no longer
            // stored.
            for (TZyQueryCollection *part : parts) {
                if (written(part) && part->mode == EditMode::Editing)
                    part->RequireRowAsRead(write);
                else if (written(part) && part != this && mode == EditMode::Editing)
                    part->RequireStillAbsent();
            }
            for (TZyQueryCollection *part : parts) {
                Bookmark &bookmark = (*bookmarks)[part] = part->GetBookmark();
                if (written(part) && part != this && mode == EditMode::Editing && part->mode == EditMode::Inserting)
                    bookmark.key = part->WriteAbsentRow();
                else if (written(part))
                    bookmark.key = part->WriteRow();
                // Where the part's statements wrote its own table: a companion may write others only.
                const QString &table = part->Key().table;
                if (written(part) && !bookmark.key.isNull() && !table.isEmpty() && write.Touched(table)) {
                    const TZyFieldValue where{{part->Key().column, bookmark.key}};
                    if (part->mode == EditMode::Inserting)
                        write.Inserted(table, where);
                    else
                        write.Wrote(table, where, part->SeenVersion(table, bookmark.key));
                }
            }
        },
        explained);

    if (outcome.Written())
        EndSave(kept, *bookmarks);
    return Told(outcome);
}

void TZyQueryCollection::EndSave(const std::vector<QPointer<TZyQueryCollection>> &parts,
                                 const std::map<QObject *, Bookmark> &written)
{
    // The record is saved: no part may stay in edit, whatever happens to the readings that follow.
    for (const auto &part : parts) {
        if (part)
            part->modified = false;
    }
    for (const auto &part : parts | std::views::drop(1)) {
        if (part)
            part->EndEdit([] {});
    }
    EndEdit([&] {
        std::vector<std::function<void()>> readings;
        for (const auto &part : parts | std::views::reverse) {
            const auto bookmark = written.find(part.data());
            if (!part || bookmark == written.end())
                continue;
            readings.emplace_back([bookmark = bookmark->second, part] {
                part->ReadAfterWriting(bookmark, false, std::exchange(part->readAll, false));
            });
        }
        RunAll(readings);
    });
}

/// A save whose answer was lost has taken place after all: if the clerk is still at that edit, it ends as a save
/// does; otherwise the list shows what it wrote.
void TZyQueryCollection::Settled(const std::vector<QPointer<TZyQueryCollection>> &parts,
                                 const std::map<QObject *, Bookmark> &written, quint64 ofAttempt)
{
    if (IsEditing() && attempt == ofAttempt)
        return EndSave(parts, written);
    if (IsEditing()) {
        readAll = true;
        return;
    }
    std::vector<std::function<void()>> readings;
    for (const auto &part : parts | std::views::reverse) {
        const auto bookmark = written.find(part.data());
        if (part && part->Active() && !part->IsEditing() && bookmark != written.end())
            readings.emplace_back([part, key = bookmark->second.key] { part->ReadRowsAgain(key); });
    }
    RunAll(readings);
}

QVariant TZyQueryCollection::SeenVersion(const QString &table, const QVariant &key) const
{
    return IsEmpty() || !Guard() ? QVariant() : Guard()->VersionOf(WholeRow(Position()), table, key);
}

WriteOutcome TZyQueryCollection::Told(const WriteOutcome &outcome)
{
    if (!outcome.told.isEmpty())
        OnTold(outcome.told);
    return outcome;
}

void TZyQueryCollection::SettleEarlierWrite()
{
    if (principal)
        return principal->SettleEarlierWrite();
    if (const std::optional<WriteOutcome> settled = ::SettleEarlierWrite(Connection()))
        Told(*settled);
}

void TZyQueryCollection::Cancel()
{
    if (!IsEditing())
        return;
    // She may be giving up a save whose answer was lost: if it took place, she is told, and it stays. A save of
    // another window's that the server answers now is settled too, before she goes on.
    SettleEarlierWrite();
    if (!IsEditing())
        return;
    const std::vector<TZyQueryCollection *> parts = WithCompanionsInEdit();
    for (TZyQueryCollection *part : parts | std::views::reverse) {
        if (part->mode == EditMode::Inserting)
            part->EndEdit([part] { part->RowChanged(); });
        else
            part->EndEdit([part] { part->OnDataChange(); });
    }
}

WriteOutcome TZyQueryCollection::Delete()
{
    LeaveRow();
    if (!CanDelete())
        throw EZyException("L'elemento non può essere cancellato.");
    const Bookmark bookmark = GetBookmark();
    const WriteOwner owner{this, "delete " + bookmark.key.toString()};
    const WriteOutcome outcome = PassDoor(
        Connection(), owner,
        [&](Write &write) {
            // Settled while she edits another row, it leaves the list to be read whole after her save.
            write.WhenSettled([self = QPointer(this), bookmark](bool took) {
                if (self && took && self->IsEditing())
                    self->readAll = true;
                else if (self && took)
                    self->ReadAfterWriting(bookmark, true, true);
            });
            DeleteRow(write);
            if (!Key().table.isEmpty() && !bookmark.key.isNull())
                write.Deleted(Key().table, {{Key().column, bookmark.key}});
        },
        [this](const EZyDatabaseError &error) { ExplainConflict(error); });
    if (outcome.Written())
        ReadAfterWriting(bookmark, true, std::exchange(readAll, false));
    return Told(outcome);
}

void TZyQueryCollection::Reread()
{
    if (principal)
        return principal->Reread();
    if (!IsEditing())
        return Refresh();

    const std::vector<TZyQueryCollection *> parts = WithCompanionsInEdit();
    // What is typed becomes the row's values first, so that it is kept.
    for (TZyQueryCollection *part : parts)
        part->OnUpdateRecord();
    for (TZyQueryCollection *part : parts) {
        const bool stored = part->mode == EditMode::Editing;
        const bool absent = part != this && part->mode == EditMode::Inserting && mode == EditMode::Editing;
        const QVariantList asRead = stored ? part->RowAt(part->Position()).values : QVariantList();
        if (part->ReadAgainUnder(part->GetBookmark()) || !stored) {
            if (stored)
                part->RebaseEdit(asRead);
            else if (absent && !part->IsEmpty())
                part->EditTheRowThatCame();
        } else {
            Cancel();
            Refuse(Connection(), {.finding = Finding::Deleted, .detail = objectName()}, false);
        }
    }
}

void TZyQueryCollection::SetValue(const QString &name, const QVariant &value)
{
    if (!IsEditing())
        throw EZyInternalError(QString("%1 non è in modifica.").arg(objectName()));
    const int column = Fields().IndexOf(name);
    assigned.insert(column);
    if (buffer[column] == value)
        return;
    buffer[column] = value;
    modified = true;
    OnFieldChange(Fields()[column].name);
}

QVariant TZyQueryCollection::ValueAt(int column) const
{
    return IsEditing() ? buffer.at(column) : TZyDataSet::ValueAt(column);
}

QVariant TZyQueryCollection::OldValue(const QString &name) const
{
    return mode == EditMode::Inserting ? QVariant() : TZyDataSet::ValueAt(Fields().IndexOf(name));
}

QStringList TZyQueryCollection::KeyTables() const
{
    QStringList tables = TZyDataSet::KeyTables();
    for (const QString &statement : SQLInsert + SQLUpdate)
        tables << ShapeOf(statement).table;
    return tables;
}

void TZyQueryCollection::LeaveRow()
{
    if (Modified())
        throw EZyException("Ci sono modifiche non salvate: salvarle o annullarle prima di proseguire.");
    Cancel();
}

bool TZyQueryCollection::SavesChanges() const
{
    return Active() && (WritesRows() || !SQLUpdate.isEmpty() || OnSaveExtras.HasHandlers());
}

bool TZyQueryCollection::StartsFromCompanion() const
{
    return IsEmpty() && CanInsert();
}

bool TZyQueryCollection::OnUnlockedRow() const
{
    return !IsEmpty() && !(HasField("iLocked") && Value("iLocked") == 1);
}

/// Whatever the clerk changed stays; the rest of the row becomes what the database holds now.
void TZyQueryCollection::RebaseEdit(const QVariantList &asRead)
{
    const QVariantList &stored = RowAt(Position()).values;
    for (qsizetype column = 0; column < buffer.size(); ++column) {
        if (buffer[column] == asRead[column])
            buffer[column] = stored[column];
    }
    OnDataChange();
}

/// A companion that was to insert the record's first row finds one that another clerk has added: it edits that row
/// instead, with what the clerk gave it.
void TZyQueryCollection::EditTheRowThatCame()
{
    QVariantList typed = buffer;
    buffer = RowAt(Position()).values;
    for (qsizetype column = 0; column < typed.size() && column < buffer.size(); ++column) {
        if (!typed[column].isNull())
            buffer[column] = typed[column];
    }
    mode = EditMode::Editing;
    OnDataChange();
}

void TZyQueryCollection::BeginEdit(EditMode newMode)
{
    BeforeStateChange();
    const bool inserting = newMode == EditMode::Inserting;
    buffer = inserting ? QVariantList(static_cast<qsizetype>(Fields().size())) : RowAt(Position()).values;
    assigned.clear();
    mode = newMode;
    ++attempt;
    if (inserting) {
        RowChanged();
        OnNewRecord();
    }
    for (const auto &companion : companions) {
        if (companion && companion->SavesChanges())
            companion->BeginEdit(inserting || companion->IsEmpty() ? EditMode::Inserting : EditMode::Editing);
    }
    // What the program proposes for a new row is not the clerk's work, and may be dropped without a question.
    const auto unmodified = qScopeGuard([this] { modified = false; });
    AfterStateChange();
}

void TZyQueryCollection::EndEdit(const std::function<void()> &showRow)
{
    BeforeStateChange();
    mode = EditMode::Browsing;
    modified = false;
    RunAll({showRow, std::ref(AfterStateChange)});
}

std::vector<TZyQueryCollection *> TZyQueryCollection::WithCompanionsInEdit()
{
    std::vector<TZyQueryCollection *> parts{this};
    for (const auto &companion : companions) {
        if (companion && companion->IsEditing())
            parts.push_back(companion);
    }
    return parts;
}
