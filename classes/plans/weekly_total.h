#pragma once

#include <QString>

/// The column iPstTotOreSett of a SELECT whose plan has the alias `pst`. It is NULL for a plan without hours.
inline QString WeeklyTotalColumn()
{
    return R"(
        (SELECT SUM(oan.iOanSettimanali)
         FROM TMatRmaPst item
         JOIN TOan_OreAn oan ON oan.iOanId = item.iOanId
         WHERE item.iPstId = pst.iPstId AND item.dDelete IS NULL) AS iPstTotOreSett)";
}
