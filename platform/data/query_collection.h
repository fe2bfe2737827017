#pragma once

#include "platform/data/data_set.h"
#include "platform/data/door.h"
#include "platform/data/row_guard.h"
#include "platform/data/statement_shape.h"

#include <set>

enum class EditMode { Browsing = 0, Inserting = 1, Editing = 2 };

/// One statement of a list, as its hooks see it.
struct TZyQueryProp
{
    QString TableName;  ///< in capitals
    StatementKind Kind; ///< the statement's own verb, whichever list it stands in
    int Index;          ///< its position in the list, from 0
    /// Fresh for each statement: the macros and the edited fields, and after an insert ZYGENID. A parameter takes
    /// its value from here, else from the row's field, else it is NULL.
    TZyFieldValue Values;

    bool Is(StatementKind kind, const QString &table) const { return Kind == kind && SameName(TableName, table); }
};

/// A dataset whose rows can be inserted, changed and deleted. Each of the three runs a list of statements, in one
/// transaction; after it the rows that it wrote are read again. When it fails the row stays in edit with all that was
/// typed. A row that another clerk has changed or deleted since it was read is not saved over.
///
/// A statement may use the macros :ZYGENID (a new key of its table), :ZYCURRID (the row's value of the column it is
/// compared with) and :ZYCURRDATETIME. Beside a filled insert list, an empty update or delete list stands for the
/// plain statement on the table that the insert list writes first.
class TZyQueryCollection : public TZyDataSet
{
public:
    using TZyDataSet::TZyDataSet;

    QStringList SQLInsert;
    QStringList SQLUpdate;
    QStringList SQLDelete;
    /// Stands for all three plain statements, on the first table of the SELECT.
    bool AutoBuildSQL = false;

    /// A companion shows one more row of the same record. It goes into edit with this collection and, if the clerk
    /// changed it, is saved after it in the same transaction. A closed companion takes no part. On an empty list,
    /// editing a companion inserts a row here.
    void AddCompanion(TZyQueryCollection *companion);

    EditMode Mode() const { return mode; }
    bool IsEditing() const { return mode != EditMode::Browsing; }
    /// Whether cancelling would lose something.
    bool Modified() const;
    /// For an edit that holds text which is not a value yet.
    void MarkModified() { modified = IsEditing(); }

    bool CanInsert() const;
    /// These two are false also for a row whose iLocked is 1.
    bool CanModify() const;
    bool CanDelete() const;

    void Insert();
    void Edit();
    /// What the clerk is told of it goes to `OnTold` as well.
    WriteOutcome Post();
    /// Settles first a save of hers whose answer was lost, when the server answers now.
    void Cancel();
    WriteOutcome Delete();
    /// For F5: settles a write of the connection whose answer was lost, when the server answers now.
    void SettleEarlierWrite();
    /// Reads the rows again. A row in edit takes what others have stored meanwhile and keeps what the clerk changed;
    /// it stays in edit, and a save compares it with what has now been read.
    void Reread();

    /// For a hook of the running save: it writes other rows of this list too, so the list is read whole after it.
    void ReadAllAfterSave() { readAll = true; }

    /// Only while inserting or editing.
    void SetValue(const QString &name, const QVariant &value);
    QVariant ValueAt(int column) const override;
    /// The value as it was loaded; NULL while inserting.
    QVariant OldValue(const QString &name) const;
    /// The key that the last insert statement bound to :ZYGENID.
    int LastGeneratedId() const { return lastGeneratedId; }

    // These run inside the save's transaction. An exception, or a silent abort, undoes the whole save.

    Event<TZyQueryProp &, bool &> ZyBeforeExec; ///< clearing the flag skips the statement
    Event<const TZyQueryProp &> ZyAfterExec;
    Event<> ZyBeforeInsert;
    Event<> ZyAfterInsert;
    Event<> ZyBeforeUpdate;
    Event<> ZyAfterUpdate;
    Event<> ZyBeforeDelete; ///< it may bring the delete list, so having a handler allows deleting
    Event<> ZyAfterDelete;
    Event<> OnSaveExtras; ///< writes data that belong to the row but are not its fields; a handler allows editing

    Event<> BeforeStateChange;
    Event<> AfterStateChange;
    /// What the clerk is to be told of a write that did not end as a plain save: one whose answer was lost, or an
    /// earlier one settled meanwhile.
    Event<const QString &> OnTold;

    // For the edits.

    Event<> OnNewRecord;               ///< give the fields their defaults
    Event<> OnUpdateRecord;            ///< before a save: store what is typed, or refuse it
    Event<QStringList &> OnListEdited; ///< add the field you edit
    Event<const QString &> OnFieldChange;
    Event<const QString &> OnFieldAtFault;

protected:
    QStringList KeyTables() const override;
    QStringList GuardedTables() const override;
    void LeaveRow() override;

private:
    bool WritesRows() const { return AutoBuildSQL || !SQLInsert.isEmpty(); }
    bool SavesChanges() const;
    bool OnUnlockedRow() const;
    /// Whether a companion's edit inserts a row here.
    bool StartsFromCompanion() const;
    void BeginEdit(EditMode newMode);
    void EndEdit(const std::function<void()> &showRow);
    std::vector<TZyQueryCollection *> WithCompanionsInEdit();

    WriteOwner Owner() { return {this, QString("edit %1").arg(attempt)}; }
    /// After a save: no part stays in edit, and the list shows what was written.
    void EndSave(const std::vector<QPointer<TZyQueryCollection>> &parts, const std::map<QObject *, Bookmark> &written);
    /// For a save whose answer was lost, settled later.
    void Settled(const std::vector<QPointer<TZyQueryCollection>> &parts, const std::map<QObject *, Bookmark> &written,
                 quint64 ofAttempt);
    WriteOutcome Told(const WriteOutcome &outcome);
    /// The version of the table's row of that key as the current row was read; NULL when unknown.
    QVariant SeenVersion(const QString &table, const QVariant &key) const;

    // Saving: query_collection_save.cpp
    void RequireRowAsRead(Write &write);
    void RequireStillAbsent();
    void ExplainConflict(const EZyDatabaseError &error);
    QVariant WriteRow();
    QVariant WriteAbsentRow();
    void DeleteRow(Write &write);
    QVariant RunList(const QStringList &statements);
    TZyFieldValue EditedValues() const;
    void LeaveEvidence(const StatementShape &shape, const TZyFieldValue &values);
    void Run(const QString &sql, TZyFieldValue &values, const QString &table);
    QStringList ListOrDefault(const QStringList &list, StatementKind kind);
    void RebaseEdit(const QVariantList &asRead);
    void EditTheRowThatCame();

    EditMode mode = EditMode::Browsing;
    QVariantList buffer;
    std::set<int> assigned;
    bool modified = false;
    bool readAll = false;
    int lastGeneratedId = 0;
    quint64 attempt = 0;                    ///< of the edit or deletion, which a retry of it keeps
    std::map<QString, QString> primaryKeys; ///< of the tables that its inserts write, asked once
    mutable QStringList guardedStatements;  ///< the SELECT and the statements that `guardedTables` was found in
    mutable QStringList guardedTables;
    QPointer<TZyQueryCollection> principal;
    std::vector<QPointer<TZyQueryCollection>> companions;
};
