#include "registry/parents/parent_rules.h"

#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "platform/people/names.h"
#include "registry/subject/save_rules.h"
#include "registry/subject/statements.h"

namespace {

const auto linksSql = R"(
    SELECT anagpt.iAnaGptId, anagpt.iAnaId, anagpt.iAnaId_P, anapta.iAnaPtaId, anatut.iAnaTutId,
           anagpt.iGptId, anatut.iTutId, anapta.iPtaId,
           DECODE(anatut.iTutId, 1, 'SI', 2, 'NO', '--') AS sXTut, IIF(anapta.iPtaId = 1, 'SI', '') AS sXPta,
           gen.iAnaId AS iAnaIdGen, gen.sAnaCognome, gen.sAnaNome, gen.dAnaNascita, gen.lAnaConsPrivacy, gen.iVomId,
           gpt.sGptSDesc
    FROM TAnaGpt anagpt
    JOIN TAna_Anagrafiche gen ON gen.iAnaId = anagpt.iAnaId_P
    LEFT JOIN TGpt_GradoParent gpt ON gpt.iGptId = anagpt.iGptId
    LEFT JOIN TAnaPta anapta ON anapta.iAnaGptId = anagpt.iAnaGptId
    LEFT JOIN TAnaTut anatut ON anatut.iAnaGptId = anagpt.iAnaGptId
    WHERE anagpt.iAnaId = :iAnaId AND anagpt.dEnd IS NULL AND anapta.dEnd IS NULL AND anatut.dEnd IS NULL)";

/// The parent's own data that a link's row carries, and the version of her row, which the save compares when it
/// writes those data back.
const auto parentSql = R"(
    SELECT iAnaId AS iAnaId_P, sAnaCognome, sAnaNome, dAnaNascita, iVomId, lAnaConsPrivacy,
           RDB$RECORD_VERSION AS iVersion
    FROM TAna_Anagrafiche
    WHERE iAnaId = :iAnaId)";

const auto updateParentSql = R"(
    UPDATE TAna_Anagrafiche
    SET sAnaCognome = :sAnaCognome, sAnaNome = :sAnaNome, dAnaNascita = :dAnaNascita, iIOCtrlCode = :iIOCtrlCode,
        sAnaCognomeNomeIdx = :sAnaCognomeNomeIdx, dModified = :dModified,
        iVomId = COALESCE(:iVomId, iVomId), lAnaConsPrivacy = COALESCE(:lAnaConsPrivacy, lAnaConsPrivacy)
    WHERE iAnaId = :iAnaId)";

// Left empty, the relationship is "not stated" (22), and authority and guardianship are "yes" (1).

const auto insertLinkSql = R"(
    INSERT INTO TAnaGpt (iAnaGptId, iAnaId, iAnaId_P, iGptId)
    VALUES (:ZYGENID, :iAnaId, :iAnaId_P, COALESCE(:iGptId, 22)))";

const auto updateLinkSql = R"(
    UPDATE TAnaGpt SET iAnaId_P = :iAnaId_P, iGptId = COALESCE(:iGptId, 22) WHERE iAnaGptId = :ZYCURRID)";

QStringList SaveList(const QString &linkSql)
{
    return {
        insertSubjectSql,
        updateParentSql,
        insertCategorySql,
        linkSql,
        "INSERT INTO TAnaPta (iAnaPtaId, iPtaId, iAnaGptId) VALUES (:ZYGENID, COALESCE(:iPtaId, 1), :iAnaGptId)",
        "UPDATE TAnaPta SET iPtaId = COALESCE(:iPtaId, 1) WHERE iAnaPtaId = :iAnaPtaId",
        "INSERT INTO TAnaTut (iAnaTutId, iTutId, iAnaGptId) VALUES (:ZYGENID, COALESCE(:iTutId, 1), :iAnaGptId)",
        "UPDATE TAnaTut SET iTutId = COALESCE(:iTutId, 1) WHERE iAnaTutId = :iAnaTutId",
    };
}

const QStringList deleteList = {
    "DELETE FROM TAnaPta WHERE iAnaGptId = :ZYCURRID",
    "DELETE FROM TAnaTut WHERE iAnaGptId = :ZYCURRID",
    "DELETE FROM TAnaGpt WHERE iAnaGptId = :ZYCURRID",
};

[[noreturn]] void RefuseMissingParent(int iAnaId)
{
    ZyMessageBox(QString("#QRE-W222\nSoggetto anagrafico non presente.\nID = %1").arg(iAnaId), mbInformation);
    throw SilentAbort();
}

} // namespace

TdmAuxGpt::TdmAuxGpt(TdmModAnaDB &db) : TdmAux(&db), db(db), row(*db.xqcAnaGpt)
{
    db.Declare(&row, {linksSql, SaveList(insertLinkSql), SaveList(updateLinkSql), deleteList});
    row.ZyBeforeExec.Add(this, &TdmAuxGpt::AnaGptBeforeExec);
    row.ZyAfterExec.Add(this, &TdmAuxGpt::AnaGptAfterExec);
    row.ZyBeforeInsert.Add(this, &TdmAuxGpt::New_iAnaID_P_reset);
    row.ZyBeforeUpdate.Add(this, &TdmAuxGpt::New_iAnaID_P_reset);
    row.AfterStateChange.Add(this, [this] { Choosed_iAnaID_P.reset(); });
    row.AfterStateChange.Add(this, &TdmAuxGpt::ShowParentAmongSubjects);
}

void TdmAuxGpt::SetChoosed_iAnaID_P(int iAnaId)
{
    const std::optional<Record> stored = SelectRow(Connection(), parentSql, {{"iAnaId", iAnaId}});
    if (!stored)
        RefuseMissingParent(iAnaId);
    Choosed_iAnaID_P = stored;
    for (const TField &field : *stored->fields) {
        if (!SameName(field.name, u"iVersion"))
            row.SetValue(field.name, (*stored)[field.name]);
    }
}

TDatiTutore TdmAuxGpt::CAGControlla(TDatiTutore parent) const
{
    const TZyFieldValue params{{"iAnaId", parent.iAnaId}, {"iCagId", int(afi_CAG_Tutori)}};
    const bool lacks =
        parent.iAnaId > 0 && db.ContaRecord("TAnaCag", "iAnaId = :iAnaId AND iCagId = :iCagId", params) == 0;
    parent.Action = lacks ? dtaInsertCAG : dtaDiscard;
    return parent;
}

void TdmAuxGpt::AnaGptBeforeExec(TZyQueryProp &prop, bool &execute)
{
    db.RequireCategory();
    if (prop.Kind == StatementKind::Delete)
        return;
    // Once for the whole save, so that no question is asked twice.
    if (New_iAnaID_P.Status == dtsNone) {
        New_iAnaID_P = SettleParent(prop.Values);
        RefuseSenselessLink(New_iAnaID_P.iAnaId);
    }

    if (prop.TableName == "TANA_ANAGRAFICHE") {
        execute = New_iAnaID_P.Action == (prop.Kind == StatementKind::Insert ? dtaInsert : dtaUpdate);
        if (execute)
            CompleteParent(prop, execute);
    } else if (prop.TableName == "TANACAG") {
        execute = CAGControlla(New_iAnaID_P).Action == dtaInsertCAG;
        prop.Values.Add("iAnaId", New_iAnaID_P.iAnaId);
        prop.Values.Add("iCagId", int(afi_CAG_Tutori));
        prop.Values.Add("sAnaCagCode", QString(""));
    } else if (prop.TableName == "TANAGPT") {
        prop.Values.Add("iAnaId", db.GetValueIAnaId());
        prop.Values.Add("iAnaId_P", New_iAnaID_P.iAnaId);
    } else if (prop.Kind == StatementKind::Insert) {
        // A link has one open row of authority, and one of guardianship.
        prop.Values.Add("iAnaGptId", linkId);
        execute = db.ContaRecord(prop.TableName, "iAnaGptId = :iAnaGptId AND dEnd IS NULL", prop.Values) == 0;
    }
}

void TdmAuxGpt::AnaGptAfterExec(const TZyQueryProp &prop)
{
    if (prop.Is(StatementKind::Insert, "TAna_Anagrafiche")) {
        New_iAnaID_P.iAnaId = ToInteger(prop.Values["ZYGENID"]);
        New_iAnaID_P.Status = dtsInserted;
        writtenParent = New_iAnaID_P.iAnaId;
    } else if (prop.Is(StatementKind::Modify, "TAna_Anagrafiche")) {
        New_iAnaID_P.Status = dtsUpdated;
        writtenParent = New_iAnaID_P.iAnaId;
    } else if (prop.TableName == "TANAGPT") {
        linkId = prop.Values[prop.Kind == StatementKind::Insert ? "ZYGENID" : "ZYCURRID"];
    }
}

/// The list of subjects may show the parent too, and would otherwise refuse her next save there as somebody else's
/// work. Once the save is over, since a failed one leaves the row in edit.
void TdmAuxGpt::ShowParentAmongSubjects()
{
    if (row.IsEditing())
        writtenParent.clear();
    else if (!writtenParent.isNull())
        db.xqcAnaBase->ReadRowsAgain(std::exchange(writtenParent, {}));
}

TDatiTutore TdmAuxGpt::SettleParent(const TZyFieldValue &values) const
{
    const TDatiTutore typed{row.AsInteger("iAnaId_P"), CleanName(values["sAnaCognome"].toString()),
                            CleanName(values["sAnaNome"].toString()), values["dAnaNascita"].toDate()};
    return typed.iAnaId > 0 ? SoggettoControlla(typed) : SoggettoVerifica(typed);
}

/// For a parent known by key: whether the row's data replace the stored ones.
TDatiTutore TdmAuxGpt::SoggettoControlla(TDatiTutore parent) const
{
    const int found = db.EsisteSoggetto(parent.iAnaId, parent.sAnaCognome, parent.sAnaNome, parent.dAnaNascita).iAnaId;
    if (found < 0)
        RefuseMissingParent(parent.iAnaId);
    const auto question = "I dati visualizzati sono diversi rispetto a quelli registrati nel database\n"
                          "per il soggetto selezionato. Si desidera aggiornarli ?";
    const bool accepted = found > 0 || ZyMessageBox(question, mbYesNo) == mrYes;
    parent.Action = accepted ? dtaUpdate : dtaDiscard;
    parent.Status = accepted ? dtsAccepted : dtsDiscarded;
    return parent;
}

/// For a parent who was only typed: whether it is a new subject, or one who is stored already and stays as stored.
TDatiTutore TdmAuxGpt::SoggettoVerifica(TDatiTutore parent) const
{
    const TDatiBaseSoggetto found = db.EsisteSoggetto(parent.sAnaCognome, parent.sAnaNome, parent.dAnaNascita);
    if (found.iAnaId > 0 && IsSameSubject(found)) {
        parent.iAnaId = found.iAnaId;
        parent.Status = dtsAccepted;
    } else {
        parent.Action = dtaInsert;
    }
    return parent;
}

/// A link that keeps its stored parent passes, so that one which is there twice already can still be corrected.
void TdmAuxGpt::RefuseSenselessLink(int parentId) const
{
    if (parentId == row.OldValue("iAnaId_P").toInt())
        return;
    if (parentId == db.GetValueIAnaId())
        throw EZyException("Un soggetto non può essere genitore o tutore di sé stesso.");
    const TZyFieldValue link{{"iAnaId", db.GetValueIAnaId()}, {"iAnaId_P", parentId}};
    if (SelectRow(Connection(), linksSql + QString(" AND anagpt.iAnaId_P = :iAnaId_P"), link))
        throw EZyException("Questo genitore o tutore è già collegato al soggetto.");
}

/// Puts the parent's row through the rules of any subject. A parent whom the clerk chose is written back as she saw
/// her then; the one that the row showed was compared with the row.
void TdmAuxGpt::CompleteParent(TZyQueryProp &prop, bool &execute) const
{
    if (prop.Kind == StatementKind::Modify && Choosed_iAnaID_P &&
        (*Choosed_iAnaID_P)["iAnaId_P"].toInt() == New_iAnaID_P.iAnaId) {
        Write::On(Connection())
            .Require({{"TAna_Anagrafiche", {{"iAnaId", New_iAnaID_P.iAnaId}}, (*Choosed_iAnaID_P)["iVersion"]}});
    }
    TdmAuxAna &subjectRules = *db.dmAuxAna;
    const auto restore = qScopeGuard([&, child = db.GetValueIAnaId()] { subjectRules.SetCurrentIAnaId(child); });
    subjectRules.SetCurrentIAnaId(New_iAnaID_P.iAnaId);
    prop.Values.Add("iAnaId", New_iAnaID_P.iAnaId);
    subjectRules.AnaBaseBeforeExec(prop, execute);

    // NULL leaves the stored value alone, which may be newer than the one on show.
    for (const char *field : {"iVomId", "lAnaConsPrivacy"}) {
        if (prop.Kind == StatementKind::Modify && !ChangedByClerk(field))
            prop.Values.Add(field, {});
    }
}

bool TdmAuxGpt::ChangedByClerk(const QString &field) const
{
    return row.Value(field) != (Choosed_iAnaID_P ? (*Choosed_iAnaID_P)[field] : row.OldValue(field));
}
