#include "classes/guards/grade_guards.h"

#include "platform/controls/cursor.h"
#include "platform/controls/messages.h"
#include "platform/data/context.h"
#include "platform/db/query.h"

namespace {

// A scope selects the session subjects that an operation would touch.

const QString subjectScope = R"(
    SELECT assessed.iClsSesMatId
    FROM TMatRma rma
    JOIN TClsSesMat assessed ON assessed.iMatRmaId = rma.iMatRmaId
    WHERE rma.iMatId = :iMatId)";

const QString planScope = R"(
    SELECT assessed.iClsSesMatId
    FROM TClsPst followed
    JOIN TCls_Classi cls ON cls.iClsId = followed.iClsId
    JOIN TClsSes ses ON ses.iClsId = followed.iClsId
    JOIN TMatRmaPst item ON item.iPstId = followed.iPstId
    JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId
    JOIN TClsSesMat assessed ON assessed.iClsSesId = ses.iClsSesId AND assessed.iMatRmaId = item.iMatRmaId
    WHERE followed.iPstId = :iPstId)";

const QString planSubjectScope = planScope + " AND rma.iMatId = :iMatId";
const QString classPlanScope = planScope + " AND followed.iClsId = :iClsId AND ses.dStart = cls.dStart";

/// %1 is a scope, %2 the table of marks or that of taxonomies.
const QString anyRecordedSql = R"(
    SELECT FIRST 1 1
    FROM (%1) touched
    JOIN TClsMatCmp component ON component.iClsSesMatId = touched.iClsSesMatId
    WHERE EXISTS (SELECT 1 FROM %2 recorded WHERE recorded.iClsMatCmpId = component.iClsMatCmpId))";

const auto enrolledPupilsSql = R"(
    SELECT DISTINCT ana.iAnaId, ana.sAnaCognome || ' ' || ana.sAnaNome AS CognomeNome
    FROM TClsPst followed
    JOIN TSit_Situazioni sit ON sit.iClsPstId = followed.iClsPstId
    JOIN TAna_Anagrafiche ana ON ana.iAnaId = sit.iAnaId
    WHERE followed.iClsId = :iClsId AND followed.iPstId = :iPstId
    ORDER BY ana.sAnaCognome, ana.sAnaNome)";

struct Refusal
{
    const char *forMarks;
    const char *forTaxonomies;
};

const Refusal subjectDeletion = {
    "Impossibile cancellare l'elemento selezionato.\r\nSono associati dei voti alla materia selezionata.",
    "Impossibile cancellare l'elemento selezionato.\r\nSono associate delle tassonomie alla materia selezionata.",
};

const Refusal planDeletion = {
    "Impossibile cancellare l'elemento selezionato.\r\nSono associati dei voti al piano di studio selezionato."
    "\r\r\nDuplicare il piano di studio per modificarlo.",
    "Impossibile cancellare l'elemento selezionato.\r\nSono associate delle tassonomie al piano di studio selezionato."
    "\r\r\nDuplicare il piano di studio per modificarlo.",
};

const Refusal planChange = {
    "Impossibile modificare l'elemento selezionato.\r\nSono associati dei voti al piano di studio selezionato."
    "\r\r\nDuplicare il piano di studio per modificarlo.",
    "Impossibile modificare l'elemento selezionato.\r\nSono associate delle tassonomie al piano di studio selezionato."
    "\r\r\nDuplicare il piano di studio per modificarlo.",
};

const Refusal classPlanDeletion = {
    "Impossibile cancellare o modificare l'elemento selezionato. \r\n"
    "Sono associati dei voti al piano di studio selezionato.      ",
    "Impossibile cancellare o modificare l'elemento selezionato.   \r\n"
    "Sono associate delle tassonomie al piano di studio selezionato.",
};

const Refusal classPlanChange = {
    "Impossibile modificare l'elemento selezionato.\r\nSono associati dei voti al piano di studio selezionato.",
    "Impossibile modificare l'elemento selezionato.\r\nSono associate delle tassonomie al piano di studio selezionato.",
};

/// Marks alone refuse; taxonomies only choose the words.
bool HasNoMarks(const QString &scope, const TZyFieldValue &keys, const Refusal &refusal)
{
    const auto anyIn = [&](const QString &table) {
        const WaitCursor wait;
        return SelectRow(*qqoZyGlobConn, anyRecordedSql.arg(scope, table), keys).has_value();
    };
    if (!anyIn("TVot_Voti"))
        return true;
    Warn(anyIn("TTas_Tassonomie") ? refusal.forTaxonomies : refusal.forMarks);
    return false;
}

bool HasNoPupils(const TZyFieldValue &keys)
{
    const QString names = [&] {
        const WaitCursor wait;
        QString lines;
        for (const Record &pupil : SelectRows(*qqoZyGlobConn, enrolledPupilsSql, keys))
            lines += pupil["CognomeNome"].toString() + "\r\n";
        return lines;
    }();
    if (names.isEmpty())
        return true;
    Warn("La classe selezionata ha i seguenti alunni collegati:\r\r\n" + names);
    return false;
}

} // namespace

bool MayDeleteSubject(int iMatId)
{
    return HasNoMarks(subjectScope, {{"iMatId", iMatId}}, subjectDeletion);
}

bool MayDeletePlan(int iPstId)
{
    return HasNoMarks(planScope, {{"iPstId", iPstId}}, planDeletion);
}

bool MayDeletePlanSubject(int iPstId, int iMatId)
{
    return HasNoMarks(planSubjectScope, {{"iPstId", iPstId}, {"iMatId", iMatId}}, planDeletion);
}

bool MayChangePlanSubject(int iPstId, int iMatId)
{
    return HasNoMarks(planSubjectScope, {{"iPstId", iPstId}, {"iMatId", iMatId}}, planChange);
}

bool MayDeleteClassPlan(int iClsId, int iPstId)
{
    const TZyFieldValue keys{{"iClsId", iClsId}, {"iPstId", iPstId}};
    return HasNoMarks(classPlanScope, keys, classPlanDeletion) && HasNoPupils(keys);
}

bool MayChangeClassPlan(int iClsId, int iPstId)
{
    return HasNoMarks(classPlanScope, {{"iClsId", iClsId}, {"iPstId", iPstId}}, classPlanChange);
}
