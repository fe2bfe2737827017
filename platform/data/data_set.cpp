#include "platform/data/data_set.h"

#include "platform/data/comparison.h"
#include "platform/data/query_order.h"
#include "platform/data/schema.h"
#include "platform/data/statement_shape.h"

TZyDataSet::TZyDataSet(QObject *owner, const QString &name, const QString &commandText)
    : QObject(owner), commandText(commandText)
{
    setObjectName(name);
}

TZySQLConnection &TZyDataSet::Connection() const
{
    if (!connection)
        throw EZyInternalError(QString("%1 non è collegato a un database.").arg(objectName()));
    return *connection;
}

void TZyDataSet::Open()
{
    if (!Active() || readText != commandText)
        Reopen();
}

void TZyDataSet::Close()
{
    if (!Active())
        return;
    LeaveRow();
    cache.reset();
    position = -1;
    OnRowsReplaced();
    OnDataChange();
}

void TZyDataSet::Reopen(const TZyFieldValue &params)
{
    LeaveRow();
    for (const auto &[name, value] : params)
        Params.Add(name, value);
    ReadOrClose();
    OnRowsReplaced();
    RunAll({std::ref(AfterOpen), [this] { RowChanged(); }});
}

void TZyDataSet::Follow(const TZyFieldValue &params)
{
    const auto isCurrent = [this](const auto &param) { return readParams[param.name] == param.value; };
    if (!Active() || readText != commandText || !std::ranges::all_of(params, isCurrent))
        Reopen(params);
}

void TZyDataSet::Refresh()
{
    if (!Active())
        return;
    LeaveRow();
    const Bookmark bookmark = GetBookmark();
    Read();
    ReturnTo(bookmark);
}

void TZyDataSet::ReadRowsAgain(const QVariant &rowKey)
{
    if (!Active())
        return;
    LeaveRow();
    const Bookmark bookmark = GetBookmark();
    ReadKeyOrAll(rowKey, false);
    ReturnTo(bookmark);
}

const FieldList &TZyDataSet::Fields() const
{
    static const FieldList none;
    return cache ? *cache->Fields() : none;
}

QVariant TZyDataSet::Value(const QString &name) const
{
    return Active() ? ValueAt(Fields().IndexOf(name)) : QVariant();
}

Record TZyDataSet::RowAt(int row) const
{
    const QVariantList &whole = cache->Row(row);
    const auto width = static_cast<qsizetype>(cache->Fields()->size());
    return {cache->Fields(), whole.size() == width ? whole : whole.first(width)};
}

QVariant TZyDataSet::ValueAt(int column) const
{
    return IsEmpty() ? QVariant() : cache->Row(position).at(column);
}

int TZyDataSet::AsInteger(const QString &name) const
{
    const QVariant value = Value(name);
    return value.isNull() ? 0 : ToInteger(value);
}

int TZyDataSet::RecordCount()
{
    FetchAll();
    return FetchedCount();
}

std::vector<Record> TZyDataSet::Rows()
{
    std::vector<Record> rows;
    for (int row = 0, count = RecordCount(); row < count; ++row)
        rows.push_back(RowAt(row));
    return rows;
}

void TZyDataSet::FetchPacket()
{
    if (AllFetched())
        return;
    cache->FetchUpTo(FetchedCount() + std::max(PacketRecords, 1));
    OnRowsFetched();
}

void TZyDataSet::FetchAll()
{
    if (AllFetched())
        return;
    cache->FetchAll();
    OnRowsFetched();
}

void TZyDataSet::MoveTo(int row)
{
    if (IsEmpty())
        return;
    // One row beyond, so that `AtLast` knows.
    while (!AllFetched() && FetchedCount() <= row + 1)
        FetchPacket();
    GoTo(std::clamp(row, 0, FetchedCount() - 1));
}

bool TZyDataSet::Locate(const TZyFieldValue &values)
{
    if (!Active())
        return false;
    std::vector<std::pair<int, QVariant>> wanted;
    for (const auto &[name, value] : values)
        wanted.emplace_back(Fields().IndexOf(name), value);
    const int found = Find([&](int row) {
        return std::ranges::all_of(
            wanted, [&](const auto &cell) { return CompareValues(cache->Row(row)[cell.first], cell.second) == 0; });
    });
    OnRowsFetched();
    return GoTo(found);
}

bool TZyDataSet::LocatePrefix(const QString &field, const QString &text)
{
    if (!Active())
        return false;
    const int column = Fields().IndexOf(field);
    const QString prefix = SearchKey(text);
    const int found = Find([&](int row) { return cache->KeyOf(row, column).startsWith(prefix); });
    OnRowsFetched();
    return GoTo(found);
}

TZyDataSet::Bookmark TZyDataSet::BookmarkAt(int row)
{
    if (row < 0 || row >= FetchedCount())
        return {.position = std::max(row, 0)};
    return {cache->Row(row)[KeyColumn()], row};
}

void TZyDataSet::GotoBookmark(const Bookmark &bookmark)
{
    if (!Active())
        return;
    const int found = PositionOf(bookmark);
    OnRowsFetched();
    GoTo(found);
}

void TZyDataSet::SetFilter(const QString &expression)
{
    RowArrangement wanted = arrangement;
    wanted.filter = filtered ? expression : QString();
    Rearrange(wanted);
    filter = expression;
}

void TZyDataSet::SetFiltered(bool on)
{
    RowArrangement wanted = arrangement;
    wanted.filter = on ? filter : QString();
    Rearrange(wanted);
    filtered = on;
}

void TZyDataSet::SetIndex(const QString &fields, bool descending)
{
    RowArrangement wanted = arrangement;
    wanted.sortFields = fields;
    wanted.descending = descending;
    Rearrange(wanted);
}

void TZyDataSet::Narrow(const QString &field, const QString &text)
{
    RowArrangement wanted = arrangement;
    wanted.prefixField = field;
    wanted.prefix = text;
    Rearrange(wanted);
}

const TZyDataSet::RowKey &TZyDataSet::Key()
{
    if (key)
        return *key;
    for (const QString &table : KeyTables()) {
        if (const QString column = PrimaryKeyOf(Connection(), table); HasField(column) && !column.isEmpty())
            return key.emplace(RowKey{table, column});
    }
    return key.emplace(RowKey{});
}

QStringList TZyDataSet::KeyTables() const
{
    return {FirstTableOf(readText)};
}

void TZyDataSet::ReadAfterWriting(const Bookmark &bookmark, bool deleted, bool whole)
{
    ReadKeyOrAll(bookmark.key, whole);
    // A deleted key is looked for in vain, through all the rows that are still to be fetched.
    ReturnTo(deleted ? Bookmark{.position = bookmark.position} : bookmark);
}

bool TZyDataSet::ReadAgainUnder(const Bookmark &bookmark)
{
    Read();
    ReturnTo(bookmark);
    return !IsEmpty() && !bookmark.key.isNull() && cache->Row(position)[KeyColumn()] == bookmark.key;
}

/// The rows on show predate a save, which the next edit of them would undo: so a reading that fails closes.
void TZyDataSet::ReadKeyOrAll(const QVariant &rowKey, bool whole)
{
    try {
        if (whole || !ReadBack(rowKey))
            Read();
    } catch (...) {
        Close();
        throw;
    }
}

const TZyDataSet::ReadingBack &TZyDataSet::PlanReadingBack()
{
    if (readingBack)
        return *readingBack;
    ReadingBack &plan = readingBack.emplace();
    const int keyColumn = Fields().Find(Key().column);
    plan.order = QueryOrder(readText, Fields());
    const TField *field = keyColumn >= 0 ? &Fields()[keyColumn] : nullptr;
    const QString qualifier = field && SameName(field->table, Key().table) ? QualifierOf(readText, key->table) : "";
    if (plan.order && !qualifier.isEmpty()) {
        plan.select = reading->Narrowed(QString("%1.%2 = :ZYREADKEY").arg(qualifier, field->column));
    }
    return plan;
}

std::optional<std::vector<QVariantList>> TZyDataSet::RowsOfKeyNow(const QVariant &rowKey)
{
    if (!cache || rowKey.isNull() || PlanReadingBack().select.isEmpty())
        return std::nullopt;
    TZyFieldValue params = readParams;
    params.Add("ZYREADKEY", rowKey);
    TZyQuery query(Connection(), readingBack->select);
    query.Open(params);
    std::vector<QVariantList> rows;
    while (std::optional<Record> row = query.Fetch())
        rows.push_back(std::move(row->values));
    return rows;
}

std::optional<QVariantList> TZyDataSet::FirstRowNow()
{
    if (!reading)
        return std::nullopt;
    TZyQuery query(Connection(), reading->Text());
    query.Open(readParams);
    std::optional<Record> row = query.Fetch();
    return row ? std::optional(std::move(row->values)) : std::nullopt;
}

/// Answers false when the rows of the key cannot be read alone, so that the caller reads them all.
bool TZyDataSet::ReadBack(const QVariant &rowKey)
{
    if (!cache || rowKey.isNull())
        return false;
    const int keyColumn = Fields().Find(Key().column);
    if (PlanReadingBack().select.isEmpty())
        return false;

    // Also after a deletion, which may have taken only some of the key's rows: an address is a row for each of its
    // types. A reading of all would let these change the text or the parameters; then the rows of one key are not
    // enough.
    BeforeOpen();
    const auto within = [](const TZyFieldValue &some, const TZyFieldValue &others) {
        return std::ranges::all_of(
            some, [&](const auto &param) { return others.Contains(param.name) && others[param.name] == param.value; });
    };
    if (commandText != readText || !within(Params, readParams) || !within(readParams, Params))
        return false;
    TZyFieldValue params = readParams;
    params.Add("ZYREADKEY", rowKey);
    TZyQuery query(Connection(), readingBack->select);
    query.Open(params);
    if (query.Fields()->size() != Fields().size() + reading->Hidden())
        return false;
    std::vector<QVariantList> fresh;
    while (std::optional<Record> row = query.Fetch())
        fresh.push_back(std::move(row->values));
    cache->Replace(keyColumn, rowKey, std::move(fresh), *readingBack->order);
    cache->Arrange(arrangement, -1);
    return true;
}

void TZyDataSet::RowChanged()
{
    RunAll({std::ref(AfterScroll), std::ref(OnDataChange)});
}

/// The old rows stay until the new ones are there, so a reading that fails never looks like an empty list.
void TZyDataSet::Read()
{
    BeforeOpen();
    const QStringList guarded = GuardedTables();
    std::shared_ptr<const ListReading> freshReading = reading;
    if (!reading || !reading->IsFor(commandText, guarded))
        freshReading = std::make_shared<ListReading>(Connection(), commandText, guarded);
    auto fresh = std::make_unique<RowCache>(Connection(), freshReading->Text(), Params, freshReading->Hidden());
    fresh->FetchUpTo(PacketRecords > 0 ? PacketRecords : std::numeric_limits<int>::max());
    fresh->Arrange(arrangement, -1);

    if (freshReading != reading) {
        key.reset();
        readingBack.reset();
    }
    readText = commandText;
    readParams = Params;
    reading = std::move(freshReading);
    cache = std::move(fresh);
    position = FetchedCount() > 0 ? 0 : -1;
}

/// For when the rows on show are wrong by now: they belong to other parameters, or predate a save, which the next edit
/// of them would undo.
void TZyDataSet::ReadOrClose()
{
    try {
        Read();
    } catch (...) {
        Close();
        throw;
    }
}

/// Ends a new reading of the same rows.
void TZyDataSet::ReturnTo(const Bookmark &bookmark)
{
    {
        const auto tellViews = qScopeGuard([this] { OnRowsReplaced(); });
        position = PositionOf(bookmark);
    }
    RowChanged();
    AfterRefresh();
}

/// Rows that have no known key are told apart by their first column.
int TZyDataSet::KeyColumn()
{
    return std::max(Fields().Find(Key().column), 0);
}

int TZyDataSet::PositionOf(const Bookmark &bookmark)
{
    const auto hasKey = [&, column = KeyColumn()](int row) { return cache->Row(row)[column] == bookmark.key; };
    // Its former place comes first, since a join may list one key several times.
    const bool inPlace = cache->FetchUpTo(bookmark.position + 1) && hasKey(bookmark.position);
    const int found = inPlace || bookmark.key.isNull() ? -1 : Find(hasKey);
    const int wanted = found >= 0 ? found : bookmark.position;
    cache->FetchUpTo(wanted + 2); // one row beyond, so that `AtLast` knows
    return std::min(wanted, FetchedCount() - 1);
}

void TZyDataSet::Rearrange(const RowArrangement &wanted)
{
    if (wanted == arrangement)
        return;
    if (!Active()) {
        arrangement = wanted;
        return;
    }
    LeaveRow();
    const int followed = cache->Arrange(wanted, position);
    arrangement = wanted;
    position = std::min(std::max(followed, 0), FetchedCount() - 1);
    OnRowsReplaced();
    RowChanged();
}

int TZyDataSet::Find(const std::function<bool(int)> &matches)
{
    for (int row = 0; cache->FetchUpTo(row + 1); ++row) {
        if (matches(row))
            return row;
    }
    return -1;
}

bool TZyDataSet::GoTo(int row)
{
    if (row >= 0 && row != position) {
        LeaveRow();
        position = row;
        RowChanged();
    }
    return row >= 0;
}
