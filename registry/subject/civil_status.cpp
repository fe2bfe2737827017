#include "registry/subject/civil_status.h"

#include "platform/db/query.h"

namespace {

/// The wordings 1 and 2, 3 and 4, up to 9 and 10 are twins.
const auto twinSql = R"(
    SELECT MIN(twin.iStcSexId)
    FROM TStcSex chosen
    JOIN TStcSex twin ON twin.iStcOldId = chosen.iStcOldId
                      OR (chosen.iStcOldId BETWEEN 1 AND 10 AND (twin.iStcOldId + 1) / 2 = (chosen.iStcOldId + 1) / 2)
    WHERE chosen.iStcSexId = :iStcSexId AND twin.iSexId = :iSexId)";

enum NotStatedStatus { ofWoman = 13, ofMan = 14, ofAnyoneElse = 15 };

} // namespace

int CivilStatusForSex(TZySQLConnection &connection, int iStcSexId, int iSexId)
{
    if (iSexId != male && iSexId != female)
        return ofAnyoneElse;
    if (iStcSexId <= 0)
        return iSexId == male ? ofMan : ofWoman;
    const QVariant twin = SelectValue(connection, twinSql, {{"iStcSexId", iStcSexId}, {"iSexId", iSexId}});
    return twin.isNull() ? iStcSexId : ToInteger(twin);
}
