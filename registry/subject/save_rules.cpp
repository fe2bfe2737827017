#include "registry/subject/save_rules.h"

#include "addon/context/context_values.h"
#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "platform/people/names.h"
#include "registry/data/query_support.h"
#include "registry/places/geography.h"
#include "registry/subject/civil_status.h"
#include "registry/subject/statements.h"
#include "registry/switches.h"

#include <QGuiApplication>

namespace {

constexpr int alive = 1;
constexpr int homeNationPlace = 1;

const auto personalDataSql = R"(
    SELECT iSexId, iVomId, lAnaConsPrivacy, sAnaPwPert
    FROM TAna_Anagrafiche
    WHERE iAnaId = :iAnaId)";

const auto curriculumSql = R"(
    SELECT COUNT(*) AS iQta, MIN(EXTRACT(YEAR FROM dStart)) AS iFirst, MAX(EXTRACT(YEAR FROM dStart)) AS iLast
    FROM TSit_Situazioni
    WHERE iAnaId = :iAnaId)";

/// A blank at either end, or an invisible character within, would pass the duplicate question, and hide the subject
/// from a search by name.
void CleanNames(TZyFieldValue &values)
{
    for (const char *field : {"sAnaCognome", "sAnaNome"}) {
        if (const QVariant name = values[field]; !name.isNull())
            values.Add(field, CleanName(name.toString()));
    }
}

void RequireLettersOnly(const QString &text, const QString &code, const QString &field)
{
    if (IsSwitchOn(PQRE_ONLYALPHA_NAMES) && TPuxNormalizeString::NormalizeString(text) != text)
        throw EZyException(QString("%1\nValore non valido per il campo \"%2\"").arg(code, field));
}

/// Checks the names, and supplies what is derived from them.
void CompleteNames(TZyFieldValue &values)
{
    const QString surname = values["sAnaCognome"].toString();
    const QString name = values["sAnaNome"].toString();
    RequireLettersOnly(surname, "#QRE-W110", "Cognome");
    RequireLettersOnly(name, "#QRE-W111", "Nome");

    TPuxAnaIoccGen ccioAna;
    ccioAna.SetCognome(surname);
    ccioAna.SetNome(name);
    ccioAna.SetDataNascita(values["dAnaNascita"].toDate());
    values.Supply("iIOCtrlCode", ccioAna.Generate());
    values.Supply("sAnaCognomeNomeIdx", IndexName(surname, name));
}

void DefaultKey(TZyFieldValue &values, const QString &name, int key)
{
    if (values[name].toInt() <= 0)
        values.Add(name, key);
}

QString SchoolYearText(const QVariant &firstYear)
{
    return QString("%1-%2").arg(firstYear.toInt()).arg(firstYear.toInt() + 1);
}

} // namespace

bool IsSameSubject(const TDatiBaseSoggetto &stored)
{
    const QString question = "Nell'archivio esiste già un soggetto con i seguenti dati:\n\n"
                             "Cognome: %1\nNome: %2\nData di nascita: %3\nLuogo di nascita: %4\n\n"
                             "Si tratta dello stesso soggetto ?";
    const QString birthDate = stored.dAnaNascita.toString("dd/MM/yyyy");
    return ZyMessageBox(question.arg(stored.sAnaCognome, stored.sAnaNome, birthDate, stored.sComDesc), mbYesNo) ==
           mrYes;
}

QVariant StaffInstitute()
{
    try {
        return CurrentAggregateiDwgId();
    } catch (const EZyException &) {
        return {};
    }
}

TdmAuxAna::TdmAuxAna(TdmModAnaDB &db) : TdmAux(&db), db(db)
{
    db.Declare(db.xqcAnaBase, subjectSql);
    db.xqcAnaBase->ZyBeforeInsert.Add(this, [this] { generatedKeys = {}; });
    db.xqcAnaBase->ZyBeforeExec.Add(this, &TdmAuxAna::AnaBaseBeforeExec);
    db.xqcAnaBase->ZyAfterExec.Add(this, &TdmAuxAna::AnaBaseAfterExec);

    for (const auto &[companion, sql] : {std::pair(db.xqcAnaPrf, professionSql), {db.xqcAnaTsd, studyTitleSql}}) {
        db.Declare(companion, sql);
        db.xqcAnaBase->AddCompanion(companion);
        companion->ZyBeforeExec.Add(
            this, [this](TZyQueryProp &prop, bool &) { ControllaParametro(prop, "iAnaId", SubjectBeingSaved()); });
    }
}

void TdmAuxAna::AnaBaseBeforeExec(TZyQueryProp &prop, bool &execute)
{
    db.RequireCategory();
    const QString &table = prop.TableName;
    if (prop.Kind == StatementKind::Delete) {
        if (prop.Index == 0)
            RefuseWithCurriculum();
        else if (table == "TANAPER_PERSONALE")
            execute = CompleteStaffDeletion(prop.Values);
        // The subject's own rows were compared with what the clerk saw. The rows that belong to her, found by her key
        // inside the deletion, go with her as they are stored now: a phone that a colleague has just added as well.
        Write::On(Connection()).ComputesFrom(table);
    } else if (table == "TANA_ANAGRAFICHE") {
        CleanNames(prop.Values);
        RefuseDuplicate(prop);
        CompleteSubject(prop);
    } else if (table == "TANACAG") {
        CompleteCategory(prop.Values);
    } else if (table == "TANASTC") {
        execute = CompleteCivilStatus(prop);
    } else if (table == "TANAPER_PERSONALE") {
        execute = CompleteStaff(prop.Values);
    } else if (table == "TACOM_COMPENSI") {
        execute = CompleteCompensation(prop.Values);
    }
}

void TdmAuxAna::AnaBaseAfterExec(const TZyQueryProp &prop)
{
    if (prop.Kind == StatementKind::Insert)
        generatedKeys.Add(prop.TableName, prop.Values["ZYGENID"]);
}

int TdmAuxAna::SubjectBeingSaved() const
{
    return db.xqcAnaBase->Mode() == EditMode::Inserting ? ToInteger(generatedKeys["TAna_Anagrafiche"]) : currentIAnaId;
}

void TdmAuxAna::RefuseDuplicate(const TZyQueryProp &prop) const
{
    const TZyFieldValue &values = prop.Values;
    const TDatiBaseSoggetto found = db.EsisteSoggetto(values["sAnaCognome"].toString(), values["sAnaNome"].toString(),
                                                      values["dAnaNascita"].toDate());
    const bool itself = prop.Kind == StatementKind::Modify && found.iAnaId == currentIAnaId;
    if (found.iAnaId > 0 && !itself && IsSameSubject(found)) {
        ZyMessageBox("Operazione interrotta!", mbWarning);
        throw SilentAbort();
    }
}

void TdmAuxAna::CompleteSubject(TZyQueryProp &prop) const
{
    TZyFieldValue &values = prop.Values;
    CompleteNames(values);
    values.Add("iSrpcId", Birthplace(values));

    if (prop.Kind == StatementKind::Modify) {
        if (const auto stored = SelectRow(Connection(), personalDataSql, {{"iAnaId", currentIAnaId}})) {
            for (const TField &field : *stored->fields)
                values.Supply(field.name, (*stored)[field.name]);
        }
    }
    DefaultKey(values, "iSexId", sexNotStated);
    DefaultKey(values, "iVomId", alive);
    values.Supply("sAnaCodFiscale", {});
    values.Supply("lAnaConsPrivacy", 0);
    values.Supply("sAnaPwPert", {});
    values.Supply("dModified", ServerDate());
}

/// A foreign state wins over a municipality, which must have existed on the birth date.
QVariant TdmAuxAna::Birthplace(const TZyFieldValue &values) const
{
    if (const int state = values["iSrpcIdSta"].toInt(); state > homeNationPlace)
        return state;
    int place = values["iSrpcIdCom"].toInt();
    if (const QDate birthDate = values["dAnaNascita"].toDate(); place > 0 && birthDate.isValid())
        place = db.dmAuxGeo->ControllaComune(place, birthDate, true);
    return place > 0 ? place : QVariant();
}

void TdmAuxAna::CompleteCategory(TZyFieldValue &values) const
{
    const int category = db.Categoria();
    values.Supply("iAnaId", SubjectBeingSaved());
    values.Supply("iCagId", category);

    const QString code = values["sAnaCagCode"].toString();
    if (db.EsisteCagCode(code, category, SubjectBeingSaved()))
        ZyMessageBox("ATTENZIONE! Esiste già un soggetto con il codice anagrafico " + code, mbQuestion);
}

bool TdmAuxAna::CompleteCivilStatus(TZyQueryProp &prop) const
{
    const TZyQueryCollection &row = *db.xqcAnaBase;
    if (prop.Kind == StatementKind::Insert && row.AsInteger("iAnaStcId") > 0)
        return false;
    // From the row, which has the stored status also while its field is hidden.
    prop.Values.Add("iStcSexId", CivilStatusForSex(Connection(), row.AsInteger("iStcSexId"), row.AsInteger("iSexId")));
    prop.Values.Supply("iAnaId", SubjectBeingSaved());
    return true;
}

bool TdmAuxAna::CompleteStaff(TZyFieldValue &values) const
{
    if (db.Categoria() != afi_CAG_Personale)
        return false;
    values.Supply("iAnaCagId", generatedKeys["TAnaCag"]);
    values.Supply("iDwgId", StaffInstitute());
    return true;
}

bool TdmAuxAna::CompleteCompensation(TZyFieldValue &values) const
{
    if (db.Categoria() != afi_CAG_Personale)
        return false;
    const int contextYear = xgvmGlobalVar.GetValues(ZYUP_AnfId).toInt();
    const int year = contextYear != 0 ? contextYear : AskFinancialYear();
    values.Supply("iAnaPerId", generatedKeys["TAnaPer_Personale"]);
    values.Supply("iAnfId", year);
    return year > 0;
}

/// 0 when the clerk cancels, or names a year that the database does not have.
int TdmAuxAna::AskFinancialYear() const
{
    const std::optional<QString> answer =
        InputQuery(QGuiApplication::applicationDisplayName(),
                   "Si vuole abilitare il soggetto alla gestione Compensi per l'anno finanziario ",
                   QString::number(QDate::currentDate().year()));
    if (!answer)
        return 0;
    const auto yearSql = "SELECT iAnfId FROM TAnf_AnniFinanz WHERE iAnfValore = :iAnfValore";
    return GetRecordValue(Connection(), yearSql, "iAnfId", {{"iAnfValore", answer->toInt()}}).toInt();
}

void TdmAuxAna::RefuseWithCurriculum() const
{
    const Record curriculum = SelectRows(Connection(), curriculumSql, {{"iAnaId", currentIAnaId}}).at(0);
    if (curriculum["iQta"].toInt() == 0)
        return;
    const QString refusal =
        "IMPOSSIBILE CANCELLARE!\nNel curriculum alunni ci sono %1 record riferiti a questo soggetto,"
        "\ntra gli anni scolastici %2 e %3 ";
    ZyMessageBox(refusal.arg(curriculum["iQta"].toString(), SchoolYearText(curriculum["iFirst"]),
                             SchoolYearText(curriculum["iLast"])),
                 mbInformation);
    throw SilentAbort();
}

bool TdmAuxAna::CompleteStaffDeletion(TZyFieldValue &values) const
{
    // Under a staff filter the row's category row is the staff one, whatever other categories the subject has.
    values.Supply("iAnaCagId", db.xqcAnaBase->Value("iAnaCagId"));
    return db.Categoria() == afi_CAG_Personale;
}
