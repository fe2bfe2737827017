#include "registry/places/geography.h"

#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "platform/data/schema.h"

namespace {

const QString placesSql = R"(
    SELECT srpc.iSrpcId, srpc.dStart, srpc.dEnd, com.sComDesc,
           (SELECT sComStaDesc FROM PZyl_ComSta(sta.sStaLDesc, pro.sProSigla, com.sComDesc)) AS sComProv
    FROM TSrpc srpc
    %1 JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    LEFT JOIN TSta_Stati sta ON sta.iStaId = srpc.iStaId
    WHERE srpc.dDelete IS NULL AND %2)";

const QString placeSql = placesSql.arg("LEFT", "srpc.iSrpcId = :iSrpcId");

const QString validNamesakeSql = placesSql.arg("INNER", R"(
    com.sComDesc = :sComDesc AND srpc.dStart <= :dDate AND (srpc.dEnd IS NULL OR srpc.dEnd >= :dDate))");

const auto insertPointSql = R"(
    INSERT INTO TComCap (iComCapId, iCapId, iFraQuaId, iSrpcId, dStart)
    VALUES (:newKey, NULLIF(CAST(:iCapId AS INTEGER), 0), NULLIF(CAST(:iFraQuaId AS INTEGER), 0), :iSrpcId, :dStart))";

bool IsValidOn(const Record &place, QDate date)
{
    return (place["dStart"].isNull() || place["dStart"].toDate() <= date) &&
           (place["dEnd"].isNull() || place["dEnd"].toDate() >= date);
}

QString Incompatibility(const Record &place, QDate date)
{
    return QString("%1 risulta incompatibile con la data %2\ne dovrebbe essere sostituito")
        .arg(place["sComProv"].toString(), DisplayText(date));
}

bool KeepsAnyway(const Record &place, QDate date)
{
    return ZyMessageBox(Incompatibility(place, date) + ".\n\nVUOI MANTENERE COMUNQUE IL DATO ?", mbYesNoDefaultNo) ==
           mrYes;
}

bool AcceptsReplacement(const Record &place, const Record &replacement, QDate date)
{
    if (replacement["sComDesc"] == place["sComDesc"] && replacement["sComProv"] == place["sComProv"])
        return true;
    const QString proposal = " con %1\nche in tale data risulta essere valido.\n\nCONFERMI LA SOSTITUZIONE ?";
    return ZyMessageBox(Incompatibility(place, date) + proposal.arg(replacement["sComProv"].toString()), mbYesNo) ==
           mrYes;
}

} // namespace

int TdmAuxGeo::ControllaComune(int srpcId, QDate date, bool ask) const
{
    const std::optional<Record> found = SelectRow(Connection(), placeSql, {{"iSrpcId", srpcId}});
    if (!found || IsValidOn(*found, date))
        return srpcId;

    const Record &place = *found;
    const QVariant name = place[place["sComDesc"].toString().isEmpty() ? "sComProv" : "sComDesc"];
    const auto replacement = SelectRow(Connection(), validNamesakeSql, {{"sComDesc", name}, {"dDate", date}});
    if (!replacement)
        return ask && KeepsAnyway(place, date) ? srpcId : 0;
    return !ask || AcceptsReplacement(place, *replacement, date) ? ToInteger((*replacement)["iSrpcId"]) : srpcId;
}

std::optional<Record> TdmAuxGeo::SelectOne_TSrpc(int srpcId) const
{
    return SelectRow(Connection(), "SELECT * FROM TSrpc WHERE iSrpcId = :iSrpcId", {{"iSrpcId", srpcId}});
}

int TdmAuxGeo::Insert_TCAP(const QString &value) const
{
    return InsertRow("INSERT INTO TCap (iCapId, sCapValue) VALUES (:newKey, :sCapValue)", {{"sCapValue", value}});
}

int TdmAuxGeo::Insert_TFraQua(const QString &value) const
{
    return InsertRow("INSERT INTO TFraQua (iFraQuaId, sFraQuaDesc) VALUES (:newKey, :sFraQuaDesc)",
                     {{"sFraQuaDesc", value}});
}

int TdmAuxGeo::Insert_TComCap(int capId, int fraQuaId, int srpcId, QDate start) const
{
    return InsertRow(insertPointSql,
                     {{"iCapId", capId}, {"iFraQuaId", fraQuaId}, {"iSrpcId", srpcId}, {"dStart", start}});
}

/// Part of the write that is passing: the save of an address.
int TdmAuxGeo::InsertRow(const QString &sql, TZyFieldValue values) const
{
    const QString table = ShapeOf(sql).table;
    const int key = SP_SetGetID(table);
    values.Add("newKey", key);
    if (key <= 0 || Execute(Connection(), sql, values) != 1)
        return -1;
    Write::On(Connection()).Inserted(table, {{PrimaryKeyOf(Connection(), table), key}});
    return key;
}
