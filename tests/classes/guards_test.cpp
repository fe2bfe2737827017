#include "tests/classes/classes_test.h"

using namespace example;

namespace {

struct Attempt
{
    const char *name;
    const char *command;
    std::vector<std::pair<const char *, const char *>> rows; ///< frame and row, from the master down
    std::pair<const char *, const char *> change;            ///< edit and text; none for a deletion
    QString refusal;
};

const QString cannotDelete = "Impossibile cancellare l'elemento selezionato.\r\n";
const QString cannotChange = "Impossibile modificare l'elemento selezionato.\r\n";
const QString planMarks = "Sono associati dei voti al piano di studio selezionato.";
const QString planTaxonomies = "Sono associate delle tassonomie al piano di studio selezionato.";
const QString duplicateIt = "\r\r\nDuplicare il piano di studio per modificarlo.";

const std::pair lowerPlan{"frqrlPianiStudio", "SCIENTIFICO BIENNIO"};
const std::pair upperPlan{"frqrlPianiStudio", "SCIENTIFICO TRIENNIO"};
const std::pair maths{"frqrlPianiMaterie", "MATEMATICA"};
const std::pair italian{"frqrlPianiMaterie", "ITALIANO"};
const std::pair class1A{"frqrlClassi", "|1|A|"};
const std::pair class3A{"frqrlClassi", "|3|A|"};
const std::pair itsPlan{"frqrlClassiPiani", "SCIENTIFICO"};
const std::pair otherSubject{"xdliMatRmaId", "DIRITTO"};
const std::pair otherPlan{"xdliPstId", "LINGUISTICO"};

// clang-format off
const Attempt attempts[] = {
    {"DeleteSubjectWithMarks", "Materie", {{"frqrlMaterie", "MATEMATICA"}}, {},
     cannotDelete + "Sono associati dei voti alla materia selezionata."},
    {"DeleteSubjectWithTaxonomies", "Materie", {{"frqrlMaterie", "ITALIANO"}}, {},
     cannotDelete + "Sono associate delle tassonomie alla materia selezionata."},
    {"DeletePlanWithMarks", "Piani Studio", {upperPlan}, {}, cannotDelete + planMarks + duplicateIt},
    {"DeletePlanWithTaxonomies", "Piani Studio", {lowerPlan}, {}, cannotDelete + planTaxonomies + duplicateIt},
    {"DeletePlanRowWithMarks", "Piani Studio", {lowerPlan, maths}, {}, cannotDelete + planMarks + duplicateIt},
    {"ChangePlanRowWithMarks", "Piani Studio", {lowerPlan, maths}, otherSubject,
     cannotChange + planMarks + duplicateIt},
    {"ChangePlanRowWithTaxonomies", "Piani Studio", {lowerPlan, italian}, otherSubject,
     cannotChange + planTaxonomies + duplicateIt},
    {"DeleteClassPlanWithMarks", "Classi", {class3A, itsPlan}, {},
     "Impossibile cancellare o modificare l'elemento selezionato. \r\n" + planMarks + "      "},
    {"DeleteClassPlanWithTaxonomies", "Classi", {class1A, itsPlan}, {},
     "Impossibile cancellare o modificare l'elemento selezionato.   \r\n" + planTaxonomies},
    {"ChangeClassPlanWithMarks", "Classi", {class3A, itsPlan}, otherPlan, cannotChange + planMarks},
    {"ChangeClassPlanWithTaxonomies", "Classi", {class1A, itsPlan}, otherPlan, cannotChange + planTaxonomies},
};
// clang-format on

} // namespace

class Guards : public ClassesTest
{
protected:
    QStringList GuardedRows()
    {
        QStringList rows;
        for (const QString table :
             {"TMat_Materie", "TMatRma", "TPst_PianiStudio", "TMatRmaPst", "TClsPst", "TClsMatAna"})
            rows << StoredRows("SELECT * FROM " + table + " ORDER BY 1");
        return rows;
    }
};

class GradedRows : public Guards, public testing::WithParamInterface<Attempt>
{
};

TEST_P(GradedRows, AreRefusedAndLeftAsTheyWere)
{
    const Attempt &attempt = GetParam();
    const QStringList before = GuardedRows();
    clerk.Open(attempt.command);
    for (const auto &[frame, row] : attempt.rows)
        Select(frame, row);

    const auto &[frame, row] = attempt.rows.back();
    clerk.Expect(attempt.refusal);
    if (attempt.change.first)
        Change(frame, row, {attempt.change});
    else
        clerk.Trigger(QString(frame) + "/xacDelete");

    EXPECT_EQ(GuardedRows(), before);
}

INSTANTIATE_TEST_SUITE_P(Guards, GradedRows, testing::ValuesIn(attempts),
                         [](const auto &each) { return each.param.name; });

TEST_F(Guards, LetTheHoursOfAGradedRowChangeAndTaxonomiesAloneRefuseNothing)
{
    const auto hours = [&](int subject) {
        return Stored("SELECT iOanSettimanali FROM VMatPst WHERE iPstId = :plan AND iMatId = :subject",
                      {{"plan", plan::scientificLower}, {"subject", subject}});
    };
    clerk.Open("Piani Studio");
    Select("frqrlPianiStudio", "SCIENTIFICO BIENNIO");
    clerk.Expect(planMarks);
    Change("frqrlPianiMaterie", "MATEMATICA", {otherSubject});

    Change("frqrlPianiMaterie", "MATEMATICA", {{"xdliOanId", "6"}, {"xdliMatRmaId", "matematica"}});
    EXPECT_EQ(hours(subject::maths), 6);

    Delete("frqrlPianiMaterie", "|STO|");
    EXPECT_EQ(hours(subject::history), QVariant());
}

TEST_F(Guards, NameThePupilsOfAClassPlanButIgnoreTheMarksOfOtherClasses)
{
    const TZyFieldValue ofClass{{"class", example::thisYear::class1C}};
    Sql(R"(INSERT INTO TSit_Situazioni (iSitId, iAnaId, iClsPstId)
           SELECT iAnaId - 1000000, iAnaId, iClsPstId FROM TAna_Anagrafiche, TClsPst
           WHERE iAnaId IN (1000021, 1000022, 1000025) AND iClsId = :class AND iPstId = 1000001)",
        ofClass);
    clerk.Open("Classi");
    Select("frqrlClassi", "|1|C|");
    Select("frqrlClassiPiani", "SCIENTIFICO");
    clerk.Expect("La classe selezionata ha i seguenti alunni collegati:\r\r\n"
                 "D'AMICO NICOLÒ\r\nROSSI GIULIA\r\nROSSI MARCO");
    clerk.Trigger("frqrlClassiPiani/xacDelete");
    EXPECT_EQ(Count("TClsPst WHERE iClsId = :class", ofClass), 2);

    Sql("DELETE FROM TSit_Situazioni WHERE iSitId < 1000000");
    Delete("frqrlClassiPiani", "SCIENTIFICO");
    EXPECT_EQ(Count("TClsPst WHERE iClsId = :class", ofClass), 1);
}
