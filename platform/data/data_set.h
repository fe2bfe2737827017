#pragma once

#include "platform/data/context.h"
#include "platform/data/event.h"
#include "platform/data/list_reading.h"
#include "platform/data/row_cache.h"

/// The rows of a SELECT, with a current row. Rows arrive in packets, but counting, sorting, filtering and locating
/// cover them all. It only reads; `TZyQueryCollection` adds editing.
class TZyDataSet : public QObject
{
public:
    /// Starts on the global connection.
    TZyDataSet(QObject *owner, const QString &name, const QString &commandText = {});

    void SetDBConnection(TZySQLConnection *value) { connection = value; }
    TZySQLConnection &Connection() const;
    /// Takes effect when the rows are next read.
    void SetCommandText(const QString &sql) { commandText = sql; }
    const QString &CommandText() const { return commandText; }

    /// Values of the SELECT's parameters, for the next reading. One that is missing is NULL.
    TZyFieldValue Params;
    /// Rows in a packet; -1 for all at once.
    int PacketRecords = 25;

    // Reading

    bool Active() const { return cache != nullptr; }
    /// Does nothing when the dataset is open on this command text already.
    void Open();
    void Close();
    /// Sets these parameters, reads the rows, open or not, and stands on the first.
    void Reopen(const TZyFieldValue &params = {});
    /// How a detail keeps up with its master: `Reopen`, unless it is open on these very values.
    void Follow(const TZyFieldValue &params);
    /// Reads the rows again and stays on the current one, or at its position when it has gone. Nothing when closed.
    void Refresh();
    /// For a list that may show rows which the save of another list wrote: reads the rows of that key again, puts
    /// them in place or takes them out, and stays on the current row. Nothing when closed.
    void ReadRowsAgain(const QVariant &rowKey);

    // The current row. Its values are NULL when there is none, and while the dataset is closed.

    /// Empty while closed.
    const FieldList &Fields() const;
    bool HasField(const QString &name) const { return Fields().Find(name) >= 0; }
    QVariant Value(const QString &name) const;
    virtual QVariant ValueAt(int column) const;
    /// 0 for NULL.
    int AsInteger(const QString &name) const;
    /// The display text; empty for NULL.
    QString AsString(const QString &name) const { return DisplayText(Value(name)); }

    // All the rows, as filtered and sorted. A row being inserted is not among them.

    bool IsEmpty() const { return position < 0; }
    int RecordCount();
    /// A copy to walk through without moving the current row.
    std::vector<Record> Rows();
    int FetchedCount() const { return cache ? cache->Available() : 0; }
    /// The values of the fields alone: the columns that the list reads for itself stay inside it.
    Record RowAt(int row) const;
    bool AllFetched() const { return !cache || cache->Complete(); }
    void FetchPacket();
    void FetchAll();

    // Moving

    /// From 0; -1 when there are no rows.
    int Position() const { return position; }
    /// A position beyond either end means that end.
    void MoveTo(int row);
    void First() { MoveTo(0); }
    void Next() { MoveTo(position + 1); }
    void Last() { MoveTo(RecordCount() - 1); }
    bool AtLast() const { return AllFetched() && position == FetchedCount() - 1; }

    /// Moves to the first row that has all these values; when there is none it answers false and stays.
    bool Locate(const TZyFieldValue &values);
    /// The same for the first row whose field begins with the text, whatever the case and the accents.
    bool LocatePrefix(const QString &field, const QString &text);

    /// Finds a row again, in another order or a later reading too: by its key, or failing that by its position.
    struct Bookmark
    {
        QVariant key;
        int position = 0;
    };
    Bookmark GetBookmark() { return BookmarkAt(position); }
    Bookmark BookmarkAt(int row);
    void GotoBookmark(const Bookmark &bookmark);

    // Filtering and sorting, in memory. Both outlast a new reading.

    /// An expression of `CompileFilter`. A wrong one raises as soon as it applies, and leaves the dataset as it was.
    void SetFilter(const QString &expression);
    void SetFiltered(bool on);
    /// `fields` are separated by ';'. None restores the order of the SELECT.
    void SetIndex(const QString &fields, bool descending = false);
    /// Keeps only the rows whose field begins with the text, on top of the filter.
    void Narrow(const QString &field, const QString &text);

    Event<> BeforeOpen;   ///< before every reading; it may still change the command text and the parameters
    Event<> AfterOpen;    ///< after `Open` and `Reopen`
    Event<> AfterRefresh; ///< after `Refresh`, and after the new reading that follows a save
    Notice AfterScroll;   ///< on another row, or on the first of a new reading, even an empty one
    Notice OnDataChange;  ///< after `AfterScroll`, and whenever else the current row must be shown anew

    Event<> OnRowsReplaced; ///< for views: forget every row
    Event<> OnRowsFetched;  ///< for views: there are more rows at the end

protected:
    /// The table whose rows these are and its key column, which is among the fields; both empty when unknown.
    struct RowKey
    {
        QString table;
        QString column;
    };

    const RowKey &Key();
    /// The tables that may give the key, the likeliest first.
    virtual QStringList KeyTables() const;
    /// The reading that follows a save or a deletion of the rows of the bookmark's key: of those rows alone, unless
    /// `whole` says that it wrote others too, or the SELECT's shape leaves a doubt.
    void ReadAfterWriting(const Bookmark &bookmark, bool deleted, bool whole);
    /// Reads all the rows again, for a row in edit that goes on: answers whether the bookmark's key is among them.
    bool ReadAgainUnder(const Bookmark &bookmark);

    /// The tables whose rows the list reads with their versions, so that a save can tell whether they are still as
    /// read; none for a list that only reads.
    virtual QStringList GuardedTables() const { return {}; }
    /// Of the last reading; none when it guards nothing.
    const RowGuard *Guard() const { return reading ? reading->Guard() : nullptr; }
    /// A row with the guard's columns after the fields.
    const QVariantList &WholeRow(int row) const { return cache->Row(row); }
    /// The rows of the key as the list's SELECT gives them now, with the guard's columns; nothing when they cannot be
    /// read alone.
    std::optional<std::vector<QVariantList>> RowsOfKeyNow(const QVariant &rowKey);
    /// The first row that the last reading, made again now, finds, with the guard's columns.
    std::optional<QVariantList> FirstRowNow();
    /// The text of the last reading.
    const QString &ReadText() const { return readText; }
    /// Runs before anything that takes the dataset off its current row, and may refuse by raising.
    virtual void LeaveRow() {}
    void RowChanged();

private:
    void Read();
    void ReadOrClose();
    void ReadKeyOrAll(const QVariant &key, bool whole);
    bool ReadBack(const QVariant &key);
    void ReturnTo(const Bookmark &bookmark);
    int KeyColumn();
    int PositionOf(const Bookmark &bookmark);
    void Rearrange(const RowArrangement &wanted);
    int Find(const std::function<bool(int row)> &matches);
    bool GoTo(int row);

    TZySQLConnection *connection = qqoZyGlobConn;
    QString commandText;
    QString readText;
    TZyFieldValue readParams;
    std::unique_ptr<RowCache> cache;
    std::optional<RowKey> key;
    /// How the rows of one key are read again, and where they go; worked out once for each text.
    struct ReadingBack
    {
        QString select; ///< empty when they cannot be read alone
        std::optional<RowOrder> order;
    };
    std::optional<ReadingBack> readingBack;
    const ReadingBack &PlanReadingBack();
    std::shared_ptr<const ListReading> reading;
    int position = -1;

    RowArrangement arrangement;
    QString filter;
    bool filtered = false;
};
