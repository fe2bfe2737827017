#include "registry/addresses/address_rules.h"

#include "platform/data/door.h"
#include "platform/data/schema.h"
#include "registry/addresses/shared_address_dialog.h"
#include "registry/data/query_support.h"
#include "registry/places/postal_point.h"

namespace {

const QDate sinceAlways(1, 1, 1);

// These queries must begin from the links. A "+ 0" closes every other way to the optimiser: see docs/performance.md.

const auto addressesSql = R"(
    SELECT anaabt.iAnaAbtId, anaabt.iAnaId, abtloc.iAbtLocId, loc.iLocId, abt.iAbtId, comcap.iComCapId, srpc.iSrpcId,
           srpc.iStaId, loc.sLocSDesc, abt.sAbtIndirizzo, com.sComDesc, stacom.sComStaDesc AS sComProv,
           srpc.sSrpcCodCata, cap.sCapValue, fraqua.sFraQuaDesc, sta.sStaLDesc
    FROM TAnaAbt anaabt
    JOIN TAbtLoc abtloc ON abtloc.iAnaAbtId = anaabt.iAnaAbtId + 0
    JOIN TLoc_Locazioni loc ON loc.iLocId = abtloc.iLocId + 0
    LEFT JOIN TAbt_Abitaz abt ON abt.iAbtId = anaabt.iAbtId
    LEFT JOIN TComCap comcap ON comcap.iComCapId = abt.iComCapId
    LEFT JOIN TSrpc srpc ON srpc.iSrpcId = comcap.iSrpcId
    LEFT JOIN TCap cap ON cap.iCapId = comcap.iCapId
    LEFT JOIN TFraQua fraqua ON fraqua.iFraQuaId = comcap.iFraQuaId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    LEFT JOIN TSta_Stati sta ON sta.iStaId = srpc.iStaId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN PZyl_ComSta(sta.sStaLDesc, pro.sProSigla, com.sComDesc) stacom ON TRUE
    WHERE anaabt.iAnaId = :iAnaId
    ORDER BY loc.sLocSDesc DESC)";

const auto insertAddressSql = R"(
    INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo, dStart)
    VALUES (:ZYGENID, :iComCapId, :sAbtIndirizzo, :dStart))";

const auto insertLinkSql = R"(
    INSERT INTO TAnaAbt (iAnaAbtId, iAbtId, iAnaId, dStart)
    VALUES (:ZYGENID, :iAbtId, :iAnaId, :dStart))";

const auto insertTypeSql = R"(
    INSERT INTO TAbtLoc (iAbtLocId, iLocId, iAnaAbtId, dStart)
    VALUES (:ZYGENID, :iLocId, :iAnaAbtId, :dStart))";

const QStringList updateList = {
    "UPDATE TAbt_Abitaz SET sAbtIndirizzo = :sAbtIndirizzo, iComCapId = :iComCapId WHERE iAbtId = :iAbtId",
    "UPDATE TAnaAbt SET iAbtId = :iAbtId WHERE iAnaAbtId = :iAnaAbtId",
};

/// The sweeps cover every subject, since deleting a subject leaves its addresses behind.
const QStringList deleteList = {
    "DELETE FROM TAbtLoc WHERE iAbtLocId = :iAbtLocId",
    R"(MERGE INTO TAbtLoc abtloc
       USING (SELECT iAnaAbtId FROM TAnaAbt WHERE iAbtId = :iAbtId) link
           ON abtloc.iAnaAbtId = link.iAnaAbtId + 0 AND abtloc.iLocId + 0 = :iLocId
       WHEN MATCHED THEN DELETE)",
    "DELETE FROM TAnaAbt link WHERE NOT EXISTS (SELECT 1 FROM TAbtLoc WHERE iAnaAbtId = link.iAnaAbtId)",
    "DELETE FROM TAbt_Abitaz abt WHERE NOT EXISTS (SELECT 1 FROM TAnaAbt WHERE iAbtId = abt.iAbtId)",
};
constexpr int deleteForEverybody = 1;

/// For a column, the table that holds it and its key.
const QString textsOfPlaceSql = R"(
    SELECT DISTINCT text.%1
    FROM TComCap comcap
    JOIN %2 text USING (%3)
    WHERE comcap.iSrpcId = :iSrpcId AND comcap.dEnd IS NULL AND comcap.dDelete IS NULL AND text.dDelete IS NULL
    ORDER BY 1)";

const auto sharersSql = R"(
    SELECT ana.iAnaId, ana.sAnaCognome || ' ' || ana.sAnaNome AS Nome, ana.dAnaNascita, loc.sLocSDesc AS Tipo
    FROM TAnaAbt anaabt
    JOIN TAna_Anagrafiche ana ON ana.iAnaId = anaabt.iAnaId + 0
    JOIN TAbtLoc abtloc ON abtloc.iAnaAbtId = anaabt.iAnaAbtId + 0
    JOIN TLoc_Locazioni loc ON loc.iLocId = abtloc.iLocId + 0
    WHERE anaabt.iAbtId = :iAbtId AND anaabt.iAnaId <> :iAnaId AND loc.iLocId = COALESCE(:iLocId, loc.iLocId))";

const QString addressOfTypeSql = R"(
    SELECT anaabt.iAbtId
    FROM TAnaAbt anaabt
    JOIN TAbtLoc abtloc ON abtloc.iAnaAbtId = anaabt.iAnaAbtId + 0
    WHERE anaabt.iAnaId = :iAnaId AND abtloc.iLocId + 0 = :iLocId)";

const auto stillOpen = R"(
      AND anaabt.dDelete IS NULL AND anaabt.dEnd IS NULL AND abtloc.dDelete IS NULL AND abtloc.dEnd IS NULL)";

} // namespace

TdmAuxAbt::TdmAuxAbt(TdmModAnaDB &db)
    : TdmAux(&db),
      qcdCAPElenco(new TZyDataSet(this, "qcdCAPElenco", textsOfPlaceSql.arg("sCapValue", "TCap", "iCapId"))),
      qcdFraQuaElenco(
          new TZyDataSet(this, "qcdFraQuaElenco", textsOfPlaceSql.arg("sFraQuaDesc", "TFraQua", "iFraQuaId"))),
      qcdAbtShared(new TZyQueryCollection(this, "qcdAbtShared", sharersSql)), db(db), row(*db.xqcAnaAbt)
{
    db.Declare(&row, {addressesSql, {insertAddressSql, insertLinkSql, insertTypeSql}, updateList, deleteList});
    row.ZyBeforeExec.Add(this, &TdmAuxAbt::AbtBeforeExec);
}

bool TdmAuxAbt::ISAbtCondivisa(int anaId, int abtId, std::optional<int> locId) const
{
    qcdAbtShared->Reopen({{"iAnaId", anaId}, {"iAbtId", abtId}, {"iLocId", locId ? *locId : QVariant()}});
    return !qcdAbtShared->IsEmpty();
}

bool TdmAuxAbt::ISAbtTypeExists(int anaId, int locId, const QString &message) const
{
    const auto found = SelectRow(Connection(), addressOfTypeSql + stillOpen, {{"iAnaId", anaId}, {"iLocId", locId}});
    if (found && !message.isEmpty())
        Warn(message);
    return found.has_value();
}

void TdmAuxAbt::EmlBeforeExec(TZyQueryProp &prop, bool &) const
{
    if (prop.Kind == StatementKind::Insert)
        ControllaParametro(prop, "iAnaId", db.GetValueIAnaId());
}

WriteOutcome TdmAuxAbt::AbtShareSelfInsert(int locId)
{
    if (locId <= 0)
        return {};
    const int linkId = row.AsInteger("iAnaAbtId");
    return PassAction(QString("extend link %1 to type %2").arg(linkId).arg(locId), [&](Write &write) {
        RefuseSecondOfType(db.GetValueIAnaId(), locId);
        InsertType(write, linkId, locId, sinceAlways);
    });
}

WriteOutcome TdmAuxAbt::AbtShareInsert(int anaId)
{
    if (anaId <= 0)
        return {};
    const int abtId = row.AsInteger("iAbtId");
    const int locId = row.AsInteger("iLocId");
    return PassAction(QString("share address %1 of type %2 with %3").arg(abtId).arg(locId).arg(anaId),
                      [&](Write &write) { InsertLink(write, anaId, abtId, locId, sinceAlways); });
}

WriteOutcome TdmAuxAbt::AbtShareGet(int locId, int anaId)
{
    if (locId <= 0 || anaId <= 0)
        return {};
    const int self = db.GetValueIAnaId();
    return PassAction(QString("take type %1 of %2 for %3").arg(locId).arg(anaId).arg(self), [&](Write &write) {
        const QVariant abtId = SelectValue(Connection(), addressOfTypeSql, {{"iAnaId", anaId}, {"iLocId", locId}});
        if (abtId.isNull()) {
            Warn("Il soggetto selezionato non ha un indirizzo del tipo richiesto");
            throw SilentAbort();
        }
        InsertLink(write, self, ToInteger(abtId), locId, ServerDate().date());
    });
}

/// An action's rows are found and checked inside its write, so that what it checks still holds when it commits. A
/// write whose answer was lost and that is settled later shows what it wrote, unless the clerk is editing an address.
WriteOutcome TdmAuxAbt::PassAction(const QString &attempt, const std::function<void(Write &)> &work)
{
    return PassDoor(Connection(), {this, attempt}, [&](Write &write) {
        write.WhenSettled([list = QPointer(&row)](bool took) {
            if (list && took && !list->IsEditing())
                list->Refresh();
        });
        work(write);
    });
}

void TdmAuxAbt::AbtBeforeExec(TZyQueryProp &prop, bool &execute)
{
    switch (prop.Kind) {
    case StatementKind::Insert:
        return CompleteInsert(prop);
    case StatementKind::Modify:
        return CompleteUpdate(prop);
    case StatementKind::Delete:
        // Asked at the first statement, so that no row is locked while the clerk thinks.
        execute = DeletesForEverybody() || prop.Index != deleteForEverybody;
    }
}

/// Each statement refers to the row that the one before has written.
void TdmAuxAbt::CompleteInsert(TZyQueryProp &prop) const
{
    prop.Values.Add("dStart", sinceAlways);
    if (prop.TableName == "TABT_ABITAZ") {
        prop.Values.Add("iComCapId", PostalPoint());
    } else if (prop.TableName == "TANAABT") {
        prop.Values.Add("iAbtId", row.LastGeneratedId());
        prop.Values.Add("iAnaId", db.GetValueIAnaId());
    } else {
        prop.Values.Add("iAnaAbtId", row.LastGeneratedId());
        RefuseSecondOfType(db.GetValueIAnaId(), row.AsInteger("iLocId"));
    }
}

/// Unless the clerk extends the change to all who share the address, the subject gets a copy of its own.
void TdmAuxAbt::CompleteUpdate(TZyQueryProp &prop)
{
    const int abtId = row.AsInteger("iAbtId");
    if (prop.TableName == "TABT_ABITAZ") {
        const bool parts = ISAbtCondivisa(db.GetValueIAnaId(), abtId, std::nullopt) &&
                           TfmAbtSharedDialog::EseguiDialogScelta(db) != mrYes;
        DuplicatedAbtId = parts ? RecordDuplicate(Connection(), "TAbt_Abitaz", "iAbtId", abtId) : 0;
        prop.Values.Add("iComCapId", PostalPoint());
        // The subject may have the same address under another link, which is another row of this list.
        if (DuplicatedAbtId == 0)
            row.ReadAllAfterSave();
    }
    prop.Values.Add("iAbtId", DuplicatedAbtId != 0 ? DuplicatedAbtId : abtId);
}

/// The clerk is asked once for a row, also when its deletion fails and she tries again.
bool TdmAuxAbt::DeletesForEverybody()
{
    if (const int abtLocId = row.AsInteger("iAbtLocId"); abtLocId != LastDeletedAbtLocId) {
        DeleteAnswer = ISAbtCondivisa(db.GetValueIAnaId(), row.AsInteger("iAbtId"), row.AsInteger("iLocId")) &&
                       TfmAbtSharedDialog::EseguiDialogScelta(db) == mrYes;
        LastDeletedAbtLocId = abtLocId;
    }
    return DeleteAnswer;
}

/// The point for the row's place, postal code and fraction, which is created if need be.
QVariant TdmAuxAbt::PostalPoint() const
{
    const auto unchanged = [this](const char *field) { return row.Value(field) == row.OldValue(field); };
    if (unchanged("iSrpcId") && unchanged("sCapValue") && unchanged("sFraQuaDesc"))
        return row.Value("iComCapId");

    TComuneOfAbt comuneOfAbt(db);
    comuneOfAbt.SrpcId = row.AsInteger("iSrpcId");
    comuneOfAbt.CapValue = row.AsString("sCapValue").trimmed();
    comuneOfAbt.FraQuaDesc = row.AsString("sFraQuaDesc").trimmed();
    const int point = comuneOfAbt.CtrEsistenza_2(cetCtrInsert);
    if (point <= 0)
        throw EZyException("Impossibile registrare il comune, il CAP e la frazione: l'indirizzo non è stato salvato.");
    return point;
}

void TdmAuxAbt::RefuseSecondOfType(int anaId, int locId) const
{
    const QString refusal = "%1\nIMPOSSIBILE INSERIRE \nUn indirizzo di questo tipo è già presente%2";
    const QString message = anaId == db.GetValueIAnaId() ? refusal.arg("#QRE-W100", "")
                                                         : refusal.arg("#QRE-W101", " per il soggetto indicato");
    if (ISAbtTypeExists(anaId, locId, message))
        throw SilentAbort();
}

void TdmAuxAbt::InsertLink(Write &write, int anaId, int abtId, int locId, QDate start) const
{
    RefuseSecondOfType(anaId, locId);
    const int key = NewKey(Connection(), "TAnaAbt");
    Execute(Connection(), insertLinkSql, {{"ZYGENID", key}, {"iAbtId", abtId}, {"iAnaId", anaId}, {"dStart", start}});
    write.Inserted("TAnaAbt", {{"iAnaAbtId", key}});
    InsertType(write, key, locId, start);
}

void TdmAuxAbt::InsertType(Write &write, int anaAbtId, int locId, QDate start) const
{
    const int key = NewKey(Connection(), "TAbtLoc");
    Execute(Connection(), insertTypeSql,
            {{"ZYGENID", key}, {"iLocId", locId}, {"iAnaAbtId", anaAbtId}, {"dStart", start}});
    write.Inserted("TAbtLoc", {{"iAbtLocId", key}});
}
