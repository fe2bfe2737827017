#include "sessions/assignment/assignments.h"

#include "platform/data/context.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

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

} // namespace

void InsClsSesMatCmp(const Assignment &assignment, const TZyFieldValue &validity)
{
    TZySQLConnection &connection = *qqoZyGlobConn;
    TZyFieldValue values = validity;
    values.Add("iClsSesId", assignment.iClsSesId);
    values.Add("iMatId", assignment.iMatId);
    values.Add("iCmpScaId", assignment.iCmpScaId);

    Atomically(connection, [&] {
        QVariant subjectRow = SelectValue(connection, quSelClsSesMat, values);
        if (subjectRow.isNull()) {
            Execute(connection, quInsClsSesMat, values);
            subjectRow = SelectValue(connection, quSelClsSesMat, values);
        }
        values.Add("iClsSesMatId", subjectRow);
        if (!SelectRow(connection, quSelClsMatCmp, values))
            Execute(connection, quInsClsMatCmp, values);
    });
}

void DelNodes(const QList<int> &path)
{
    TZySQLConnection &connection = *qqoZyGlobConn;
    const QStringList keyNames{"iClsSesId", "iMatId", "iCmpScaId"};
    TZyFieldValue keys;
    for (qsizetype level = 0; level < path.size(); ++level)
        keys.Add(keyNames[level], path[level]);

    Atomically(connection, [&] {
        for (const Record &subject : SelectRows(connection, subjectRowsSql, keys)) {
            keys.Add("iClsSesMatId", subject[0]);
            Execute(connection, deleteComponentsSql, keys);
            Execute(connection, deleteEmptySubjectSql, keys);
        }
    });
}

bool CloneAssignments(int iClsId, int fromSession, int toSession)
{
    QVariant counterpart;
    Atomically(*qqoZyGlobConn, [&] {
        counterpart =
            SelectValue(*qqoZyGlobConn, cloneSql,
                        {{"iOldClsId", iClsId}, {"iOldAnsSesDwgId", fromSession}, {"iNewAnsSesDwgId", toSession}});
    });
    return !counterpart.isNull();
}
