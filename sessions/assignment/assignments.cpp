#include "sessions/assignment/assignments.h"

#include "platform/data/context.h"
#include "platform/data/door.h"
#include "platform/db/query.h"

namespace {

// A session refers to a subject through its TMatRma row, never by its own key.

const auto quSelClsSesMat = R"(
    SELECT iClsSesMatId FROM TClsSesMat
    WHERE iClsSesId = :iClsSesId AND iMatRmaId = (SELECT iMatRmaId FROM TMatRma WHERE iMatId = :iMatId))";

const auto quInsClsSesMat = R"(
    INSERT INTO TClsSesMat (iClsSesMatId, iMatRmaId, iClsSesId, dStart, dEnd)
    VALUES ((SELECT L_iCntId FROM PYSetGetId('TCLSSESMAT', 0)), (SELECT iMatRmaId FROM TMatRma WHERE iMatId = :iMatId),
            :iClsSesId, :dStart, :dEnd))";

const auto quSelClsMatCmp = R"(
    SELECT iClsMatCmpId FROM TClsMatCmp WHERE iClsSesMatId = :iClsSesMatId AND iCmpScaId = :iCmpScaId)";

const auto quInsClsMatCmp = R"(
    INSERT INTO TClsMatCmp (iClsMatCmpId, iClsSesMatId, iCmpScaId, dStart, dEnd)
    VALUES ((SELECT L_iCntId FROM PYSetGetId('TCLSMATCMP', 0)), :iClsSesMatId, :iCmpScaId, :dStart, :dEnd))";

// In these two, a subject or a component that is not given stands for all.

const auto subjectRowsSql = R"(
    SELECT assessed.iClsSesMatId
    FROM TClsSesMat assessed
    JOIN TMatRma rma ON rma.iMatRmaId = assessed.iMatRmaId
    WHERE assessed.iClsSesId = :iClsSesId AND (:iMatId IS NULL OR rma.iMatId = :iMatId))";

const auto deleteComponentsSql = R"(
    DELETE FROM TClsMatCmp WHERE iClsSesMatId = :iClsSesMatId AND (:iCmpScaId IS NULL OR iCmpScaId = :iCmpScaId))";

const auto deleteEmptySubjectSql = R"(
    DELETE FROM TClsSesMat
    WHERE iClsSesMatId = :iClsSesMatId AND NOT EXISTS (SELECT 1 FROM TClsMatCmp WHERE iClsSesMatId = :iClsSesMatId))";

const auto cloneSql = "SELECT iNewClsId FROM PQrs_ClonClsMatCmp(:iOldClsId, :iOldAnsSesDwgId, :iNewAnsSesDwgId)";

struct Keyed
{
    const char *table;
    const char *key;
};

/// The tables of a copy's rows, in the order of `copiedRowSql`'s kinds.
const Keyed copied[] = {{"TClsSes", "iClsSesId"}, {"TClsSesMat", "iClsSesMatId"}, {"TClsMatCmp", "iClsMatCmpId"}};

/// One row of the counterpart that this very transaction added, if any: the copy adds only what is missing.
const auto copiedRowSql = R"(
    SELECT FIRST 1 kind, id
    FROM (SELECT 0 AS kind, cls.iClsSesId AS id
          FROM TClsSes cls
          WHERE cls.iAnsSesDwgId = :iNewAnsSesDwgId AND cls.iClsId = :iNewClsId
            AND cls.RDB$RECORD_VERSION = CURRENT_TRANSACTION
          UNION ALL
          SELECT 1, assessed.iClsSesMatId
          FROM TClsSes cls
          JOIN TClsSesMat assessed ON assessed.iClsSesId = cls.iClsSesId
          WHERE cls.iAnsSesDwgId = :iNewAnsSesDwgId AND cls.iClsId = :iNewClsId
            AND assessed.RDB$RECORD_VERSION = CURRENT_TRANSACTION
          UNION ALL
          SELECT 2, assigned.iClsMatCmpId
          FROM TClsSes cls
          JOIN TClsSesMat assessed ON assessed.iClsSesId = cls.iClsSesId
          JOIN TClsMatCmp assigned ON assigned.iClsSesMatId = assessed.iClsSesMatId
          WHERE cls.iAnsSesDwgId = :iNewAnsSesDwgId AND cls.iClsId = :iNewClsId
            AND assigned.RDB$RECORD_VERSION = CURRENT_TRANSACTION))";

} // namespace

WriteOutcome InsClsSesMatCmp(QObject *owner, const Assignment &assignment, const TZyFieldValue &validity)
{
    TZySQLConnection &connection = *qqoZyGlobConn;
    TZyFieldValue values = validity;
    values.Add("iClsSesId", assignment.iClsSesId);
    values.Add("iMatId", assignment.iMatId);
    values.Add("iCmpScaId", assignment.iCmpScaId);
    const QString attempt = QString("assign subject %1 and component %2 to class %3")
                                .arg(assignment.iMatId)
                                .arg(assignment.iCmpScaId)
                                .arg(assignment.iClsSesId);

    return PassDoor(connection, {owner, attempt}, [&](Write &write) {
        QVariant subjectRow = SelectValue(connection, quSelClsSesMat, values);
        if (subjectRow.isNull()) {
            Execute(connection, quInsClsSesMat, values);
            subjectRow = SelectValue(connection, quSelClsSesMat, values);
            write.Inserted("TClsSesMat", {{"iClsSesMatId", subjectRow}});
        }
        values.Add("iClsSesMatId", subjectRow);
        if (!SelectRow(connection, quSelClsMatCmp, values)) {
            Execute(connection, quInsClsMatCmp, values);
            write.Inserted("TClsMatCmp", {{"iClsSesMatId", subjectRow}, {"iCmpScaId", assignment.iCmpScaId}});
        }
    });
}

WriteOutcome DelNodes(QObject *owner, const QList<int> &path)
{
    TZySQLConnection &connection = *qqoZyGlobConn;
    const QStringList keyNames{"iClsSesId", "iMatId", "iCmpScaId"};
    TZyFieldValue keys;
    QStringList named;
    for (qsizetype level = 0; level < path.size(); ++level) {
        keys.Add(keyNames[level], path[level]);
        named << QString::number(path[level]);
    }

    return PassDoor(connection, {owner, "unassign " + named.join(' ')}, [&](Write &write) {
        for (const Record &subject : SelectRows(connection, subjectRowsSql, keys)) {
            keys.Add("iClsSesMatId", subject[0]);
            Execute(connection, deleteComponentsSql, keys);
            Execute(connection, deleteEmptySubjectSql, keys);
            if (path.size() > 2)
                write.Deleted("TClsMatCmp", {{"iClsSesMatId", subject[0]}, {"iCmpScaId", keys["iCmpScaId"]}});
            else
                write.Deleted("TClsSesMat", {{"iClsSesMatId", subject[0]}});
        }
    });
}

bool CloneAssignments(Write &write, int iClsId, int fromSession, int toSession)
{
    TZySQLConnection &connection = *qqoZyGlobConn;
    TZyFieldValue keys{{"iOldClsId", iClsId}, {"iOldAnsSesDwgId", fromSession}, {"iNewAnsSesDwgId", toSession}};
    const QVariant counterpart = SelectValue(connection, cloneSql, keys);
    if (counterpart.isNull())
        return false;
    keys.Add("iNewClsId", counterpart);
    if (const std::optional<Record> row = SelectRow(connection, copiedRowSql, keys)) {
        const Keyed &kind = copied[(*row)[0].toInt()];
        write.Wrote(kind.table, {{kind.key, (*row)[1]}});
    }
    return true;
}
