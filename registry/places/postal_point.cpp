#include "registry/places/postal_point.h"

#include "registry/data/registry_data.h"
#include "registry/places/geography.h"

namespace {

constexpr int noPlace = -2;
constexpr int failed = -3;

const QString openPointSql = R"(
    SELECT MIN(point.iComCapId)
    FROM TComCap point
    LEFT JOIN TCap cap ON cap.iCapId = point.iCapId
    LEFT JOIN TFraQua fraction ON fraction.iFraQuaId = point.iFraQuaId
    WHERE point.iSrpcId = :iSrpcId AND point.dEnd IS NULL AND %1 AND %2)";

const auto postalCodeSql = "SELECT MIN(iCapId) FROM TCap WHERE sCapValue = :text AND dDelete IS NULL";
const auto fractionSql = "SELECT MIN(iFraQuaId) FROM TFraQua WHERE sFraQuaDesc = :text AND dDelete IS NULL";

int KeyOfText(const TdmAuxGeo &geography, const QString &text, const QString &selectSql,
              int (TdmAuxGeo::*insert)(const QString &) const)
{
    if (text.trimmed().isEmpty())
        return 0;
    const int key = SelectValue(geography.Connection(), selectSql, {{"text", text}}).toInt();
    return key > 0 ? key : (geography.*insert)(text);
}

} // namespace

int TComuneOfAbt::CtrEsistenza_2(TCtrEsistenzaType mode)
{
    if (SrpcId <= 0)
        return noPlace;
    try {
        const int found = FindComCap();
        ComCapId = found > 0 ? found : mode == cetCtrInsert ? InsertComCap() : -1;
    } catch (const EZyException &) {
        return failed;
    }
    return ComCapId;
}

int TComuneOfAbt::FindComCap() const
{
    const QString sql =
        openPointSql.arg(CapValue.isEmpty() ? "1 = 1" : "cap.sCapValue LIKE :sCapValue",
                         FraQuaDesc.isEmpty() ? "point.iFraQuaId IS NULL" : "fraction.sFraQuaDesc LIKE :sFraQuaDesc");
    const TZyFieldValue params{{"iSrpcId", SrpcId}, {"sCapValue", CapValue}, {"sFraQuaDesc", FraQuaDesc}};
    return SelectValue(Owner.Connection(), sql, params).toInt();
}

int TComuneOfAbt::InsertComCap() const
{
    const int capId = TestInsertCap();
    const int fraQuaId = TestInsertFraQua();
    if (capId < 0 || fraQuaId < 0)
        return 0;
    const std::optional<Record> place = Owner.dmAuxGeo->SelectOne_TSrpc(SrpcId);
    const QDate start = place ? (*place)["dStart"].toDate() : QDate();
    return Owner.dmAuxGeo->Insert_TComCap(capId, fraQuaId, SrpcId, start.isValid() ? start : QDate(1, 1, 1));
}

int TComuneOfAbt::TestInsertCap() const
{
    return KeyOfText(*Owner.dmAuxGeo, CapValue, postalCodeSql, &TdmAuxGeo::Insert_TCAP);
}

int TComuneOfAbt::TestInsertFraQua() const
{
    return KeyOfText(*Owner.dmAuxGeo, FraQuaDesc, fractionSql, &TdmAuxGeo::Insert_TFraQua);
}
