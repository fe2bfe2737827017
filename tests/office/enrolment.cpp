#include "tests/office/enrolment.h"

QString TypeSubject(Desk &desk, const QString &category, int number)
{
    const QStringList titles{"LICENZA MEDIA", "DIPLOMA", "LAUREA"};
    const QStringList professions{"IMPIEGATO", "INSEGNANTE", "OPERAIO", "ARTIGIANO", "COMMERCIANTE"};
    const QString name = QString("N%1").arg(number);
    const QString &title = titles[number % titles.size()];
    const QString &profession = professions[number % professions.size()];

    desk.StartSubject("NUOVO", name, title, profession);
    const QString code = desk.clerk.Text("xdeAnaCagCode");
    const QString ofStaff = category == staff ? "1|1" : "|";
    return QStringList{name, category, code, title, profession, "15", ofStaff}.join('|');
}

const char *const enrolledSql = R"(
    SELECT sAnaNome, sCagLDescZyros, sAnaCagCode, sTsdSDesc, sPrfSDesc, iStcSexId, iStabPerId, iStabId
    FROM TAna_Anagrafiche
    LEFT JOIN TAnaCag USING (iAnaId)
    LEFT JOIN TCag_AnaCateg USING (iCagId)
    LEFT JOIN TAnaTsd USING (iAnaId)
    LEFT JOIN TTsdLegTsd USING (iTsdLegTsdId)
    LEFT JOIN TTsd_TitoloStudi USING (iTsdId)
    LEFT JOIN TAnaPrf USING (iAnaId)
    LEFT JOIN TPrfLegPrf USING (iPrfLegPrfId)
    LEFT JOIN TPrf_Professioni USING (iPrfId)
    LEFT JOIN TAnaStc USING (iAnaId)
    LEFT JOIN TAnaPer_Personale USING (iAnaCagId)
    LEFT JOIN TACom_Compensi USING (iAnaPerId)
    WHERE sAnaCognome = 'NUOVO'
    ORDER BY iAnaId)";
