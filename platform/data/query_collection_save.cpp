// The part of TZyQueryCollection that turns a row into statements and runs them.

#include "platform/data/query_collection.h"
#include "platform/data/schema.h"

#include "platform/db/transaction.h"

#include <QDateTime>

namespace {

QString PlainStatement(StatementKind kind, const QString &table, const QString &key, const QStringList &columns)
{
    QStringList settings;
    switch (kind) {
    case StatementKind::Insert:
        return QString("INSERT INTO %1 (%2) VALUES (:%3)")
            .arg(table, (QStringList(key) + columns).join(", "), (QStringList("ZYGENID") + columns).join(", :"));
    case StatementKind::Modify:
        for (const QString &column : columns)
            settings << QString("%1 = :%1").arg(column);
        return QString("UPDATE %1 SET %2 WHERE %3 = :ZYCURRID").arg(table, settings.join(", "), key);
    default:
        return QString("DELETE FROM %1 WHERE %2 = :ZYCURRID").arg(table, key);
    }
}

} // namespace

/// Answers the key of the row written.
QVariant TZyQueryCollection::WriteRow()
{
    if (mode == EditMode::Inserting) {
        ZyBeforeInsert();
        QVariant newKey = RunList(ListOrDefault(SQLInsert, StatementKind::Insert));
        OnSaveExtras();
        ZyAfterInsert();
        return newKey;
    }

    ZyBeforeUpdate();
    RunList(ListOrDefault(SQLUpdate, StatementKind::Modify));
    OnSaveExtras();
    ZyAfterUpdate();
    return GetBookmark().key;
}

/// For a companion whose list was empty when read. Two clerks who give the same record its first row at the same
/// moment both find none; the database refuses the second, which then looks like any row changed meanwhile.
QVariant TZyQueryCollection::WriteAbsentRow()
{
    try {
        return WriteRow();
    } catch (const EZyDatabaseError &error) {
        if (error.GetReason() == EZyDatabaseError::Reason::Duplicate)
            Refuse(Connection(), {.finding = Finding::Came, .detail = error.Detail()});
        throw;
    }
}

void TZyQueryCollection::DeleteRow(Write &write)
{
    RequireRowAsRead(write);
    ZyBeforeDelete();
    RunList(ListOrDefault(SQLDelete, StatementKind::Delete));
    ZyAfterDelete();
}

/// Answers the key generated for the collection's own table, if one was.
QVariant TZyQueryCollection::RunList(const QStringList &statements)
{
    QVariant newKey;
    // One moment for the whole list; the clock's time zone is also costly to read, for each of tens of statements.
    const QDateTime now = QDateTime::currentDateTime();
    for (int index = 0; index < statements.size(); ++index) {
        const StatementShape shape = ShapeOf(statements[index]);
        TZyQueryProp prop{shape.table, shape.kind, index, EditedValues()};
        const QString &currentKey = HasField(shape.currentKeyColumn) ? shape.currentKeyColumn : Key().column;
        prop.Values.Add("ZYCURRID", currentKey.isEmpty() ? QVariant() : OldValue(currentKey));
        prop.Values.Add("ZYCURRDATETIME", now);

        bool execute = true;
        ZyBeforeExec(prop, execute);
        if (!execute)
            continue;
        Run(statements[index], prop.Values, shape.table);
        LeaveEvidence(shape, prop.Values);
        if (prop.Is(StatementKind::Insert, Key().table))
            newKey = prop.Values["ZYGENID"];
        ZyAfterExec(prop);
    }
    return newKey;
}

/// A statement that writes a row by the key it drew or by the row's own key shows, after a lost answer, whether the
/// save took place.
void TZyQueryCollection::LeaveEvidence(const StatementShape &shape, const TZyFieldValue &values)
{
    Write &write = Write::On(Connection());
    if (shape.kind == StatementKind::Insert) {
        auto known = primaryKeys.find(shape.table);
        if (known == primaryKeys.end())
            known = primaryKeys.emplace(shape.table, PrimaryKeyOf(Connection(), shape.table)).first;
        const QString &key = known->second;
        if (!key.isEmpty() && !values["ZYGENID"].isNull())
            write.Inserted(shape.table, {{key, values["ZYGENID"]}});
        return;
    }
    const QVariant current = values["ZYCURRID"];
    if (shape.currentKeyColumn.isEmpty() || current.isNull())
        return;
    const TZyFieldValue where{{shape.currentKeyColumn, current}};
    if (shape.kind == StatementKind::Delete)
        write.Deleted(shape.table, where);
    else
        write.Wrote(shape.table, where, SeenVersion(shape.table, current));
}

TZyFieldValue TZyQueryCollection::EditedValues() const
{
    TZyFieldValue values;
    if (!IsEditing())
        return values;
    QStringList names;
    OnListEdited(names);
    for (const QString &name : names)
        values.Add(name, Value(name));
    for (const int column : assigned)
        values.Add(Fields()[column].name, buffer[column]);
    return values;
}

void TZyQueryCollection::Run(const QString &sql, TZyFieldValue &values, const QString &table)
{
    TZyQuery query(Connection(), sql);
    for (const QString &name : query.ParamNames()) {
        if (values.Contains(name))
            continue;
        if (SameName(name, u"ZYGENID"))
            values.Add(name, lastGeneratedId = NewKey(Connection(), table));
        else
            values.Add(name, HasField(name) ? Value(name) : QVariant());
    }
    try {
        query.ExecSQL(values);
    } catch (const EZyDatabaseError &error) {
        OnFieldAtFault(error.Column());
        throw;
    }
}

QStringList TZyQueryCollection::ListOrDefault(const QStringList &list, StatementKind kind)
{
    if (!AutoBuildSQL && (!list.isEmpty() || SQLInsert.isEmpty()))
        return list;

    const QString table = AutoBuildSQL ? FirstTableOf(CommandText()) : ShapeOf(SQLInsert.first()).table;
    const QString key = PrimaryKeyOf(Connection(), table);
    if (key.isEmpty() || !HasField(key))
        throw EZyInternalError(QString("%1 non legge la chiave di %2.").arg(objectName(), table));

    QStringList changed;
    for (const TField &column : ColumnsOf(Connection(), table)) {
        if (column.name != key && HasField(column.name) && Value(column.name) != OldValue(column.name))
            changed << column.name;
    }
    if (kind == StatementKind::Modify && changed.isEmpty())
        return {};
    return {PlainStatement(kind, table, key, changed)};
}

/// The first table of the SELECT also when there are no statements yet: they may come before the next save.
QStringList TZyQueryCollection::GuardedTables() const
{
    // Each reading asks; the statements are read once for each text of them.
    const QStringList statements = QStringList{CommandText()} + SQLInsert + SQLUpdate + SQLDelete;
    if (statements != guardedStatements) {
        guardedTables = QStringList{FirstTableOf(CommandText())};
        for (const QString &statement : SQLInsert + SQLUpdate + SQLDelete)
            guardedTables << ShapeOf(statement).table;
        guardedStatements = statements;
    }
    return guardedTables;
}

/// A statement that finds no row succeeds, and one that finds a row changed meanwhile undoes that change: so the
/// rows that the save writes are compared with what the clerk read. The save's transaction is a snapshot, so a row
/// that changes after this cannot be written either.
void TZyQueryCollection::RequireRowAsRead(Write &write)
{
    if (IsEmpty() || !Guard())
        return;
    const QVariantList &asRead = WholeRow(Position());
    // A row may have been written without a change: saved by someone who changed another of its tables, say.
    const Found found = Guard()->Compare(write, asRead, [this] { return RowsOfKeyNow(GetBookmark().key); });
    if (found.finding != Finding::Same)
        Refuse(Connection(), found);
}

/// The database tells a row that another transaction holds from one that it changed after this save began in the
/// same words. The rows as committed now tell them apart.
void TZyQueryCollection::ExplainConflict(const EZyDatabaseError &error)
{
    if (error.GetReason() == EZyDatabaseError::Reason::Locked && !Connection().InTransaction()) {
        Write asCommittedNow(Connection());
        RequireRowAsRead(asCommittedNow);
    }
}

/// For a companion whose list was empty: the row that its save inserts must not have been added meanwhile.
void TZyQueryCollection::RequireStillAbsent()
{
    if (const std::optional<QVariantList> found = FirstRowNow())
        Refuse(Connection(), {Finding::Came, Guard() ? Guard()->VersionIn(*found) : 0, objectName()});
}
