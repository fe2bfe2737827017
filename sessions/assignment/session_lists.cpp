#include "sessions/assignment/session_lists.h"

#include "platform/data/context.h"

namespace {

const auto sessionsSql = R"(
    SELECT held.iAnsSesDwgId, ses.sSesDesc
    FROM TAnsSesDwg held
    JOIN TSes_Sessione ses ON ses.iSesId = held.iSesId
    WHERE held.iDwgId = :iDwgId AND held.iAnsId = :iAnsId
    ORDER BY held.iAnsSesDwgOrdine)";

const auto quSelClassi = R"(
    SELECT TClsSes.iClsSesId, cls.sClsDesc, cls.iClsId
    FROM TClsSes
    JOIN VCls_Classi cls ON cls.iClsId = TClsSes.iClsId
    WHERE TClsSes.iAnsSesDwgId = :iAnsSesDwgId
    ORDER BY cls.iClsOrdine)";

} // namespace

void LoadSessioni(TZyComboBox &list, int iAnsId)
{
    LoadEnumValues(*qqoZyGlobConn, list, sessionsSql,
                   {{"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)}, {"iAnsId", iAnsId}});
    list.setCurrentIndex(0);
}

std::vector<Record> ClassesOfSession(int iAnsSesDwgId)
{
    return SelectRows(*qqoZyGlobConn, quSelClassi, {{"iAnsSesDwgId", iAnsSesDwgId}});
}
