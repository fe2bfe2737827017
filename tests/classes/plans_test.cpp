#include "tests/classes/classes_test.h"

using namespace example;
using testing::ElementsAre;

class Subjects : public ClassesTest
{
protected:
    Subjects() { clerk.Open("Materie"); }
};

TEST_F(Subjects, AreChangedAndDeletedTogetherWithTheirLink)
{
    const auto law = [&] {
        return StoredRows(R"(
            SELECT sMatSDesc, iMatId_p FROM TMat_Materie FULL JOIN TMatRma USING (iMatId) WHERE iMatId = :id)",
                          {{"id", subject::law}});
    };
    Change("frqrlMaterie", "DIRITTO", {{"xdesMatSDesc", "LEGGE"}, {"xdliMatId_p", "storia"}});
    EXPECT_THAT(law(), ElementsAre(QString("LEGGE|%1").arg(subject::history)));

    Delete("frqrlMaterie", "DIRITTO");
    EXPECT_THAT(law(), ElementsAre());
}

TEST_F(Subjects, NeedADescription)
{
    clerk.Expect("La descrizione non può essere vuota");
    Insert("frqrlMaterie", {{"xdesMatCodUser", "XYZ"}});
    EXPECT_EQ(Count("TMat_Materie WHERE sMatCodUser = 'XYZ'"), 0);
}

class Plans : public ClassesTest
{
protected:
    void OpenOn(const QString &plan)
    {
        clerk.Open("Piani Studio");
        Select("frqrlPianiStudio", plan);
    }

    /// Such as "1MUS 2STO 3ART", also with the rows of subjects no longer in use.
    QString Order(int plan)
    {
        return StoredRows(R"(
            SELECT item.iMatRmaPstOrdine || mat.sMatCodUser
            FROM TMatRmaPst item JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId JOIN TMat_Materie mat USING (iMatId)
            WHERE item.iPstId = :plan ORDER BY item.iMatRmaPstOrdine, mat.sMatCodUser)",
                          {{"plan", plan}})
            .join(' ');
    }

    /// Such as "INF MAT".
    QString CouncilOf(int iClsId)
    {
        return StoredRows(R"(
            SELECT sMatCodUser FROM TClsMatAna JOIN TMat_Materie USING (iMatId) WHERE iClsId = :class ORDER BY 1)",
                          {{"class", iClsId}})
            .join(' ');
    }

    int Teachers(int subject) { return Count("TClsMatAna WHERE iMatId = :subject", {{"subject", subject}}); }
};

TEST_F(Plans, KeepTheirSubjectsNumberedWithoutGaps)
{
    OpenOn("LABORATORIO MUSICALE");
    Insert("frqrlPianiMaterie", {{"xdliMatRmaId", "diritto"}, {"xdliOanId", "3"}});
    clerk.Trigger("frqrlPianiMaterie/xacMoveUp");
    EXPECT_EQ(Order(plan::unused), "1MUS 2STO 3DIR 4ART");

    Select("frqrlPianiMaterie", "|STO|");
    clerk.Expect("Confermi la cancellazione").Press("No");
    clerk.Trigger("frqrlPianiMaterie/xacDelete");
    EXPECT_EQ(Order(plan::unused), "1MUS 2STO 3DIR 4ART");

    Delete("frqrlPianiMaterie", "|STO|");
    EXPECT_EQ(Order(plan::unused), "1MUS 2DIR 3ART");
    EXPECT_THAT(clerk.CurrentRow("frqrlPianiStudio/grFrame"), HasText("|6|"));

    Sql("UPDATE TMatRmaPst SET iMatRmaPstOrdine = 20 - 3 * iMatRmaPstOrdine WHERE iPstId = :id",
        {{"id", plan::unused}});
    clerk.Expect("Confermi il ricalcolo dell'ordine delle materie?").Press("Sì");
    clerk.Trigger("acReorder");
    EXPECT_EQ(Order(plan::unused), "1ART 2DIR 3MUS");
}

TEST_F(Plans, NumberAlsoTheRowsThatTheListLeavesOut)
{
    Sql("UPDATE TMat_Materie SET dDelete = CURRENT_TIMESTAMP WHERE iMatId = :id", {{"id", subject::history}});
    OpenOn("LABORATORIO MUSICALE");
    ASSERT_EQ(Rows("frqrlPianiMaterie").size(), 2);

    Select("frqrlPianiMaterie", "|ART|");
    clerk.Trigger("frqrlPianiMaterie/xacMoveUp");
    EXPECT_EQ(Order(plan::unused), "1ART 2MUS 3STO");

    Sql("UPDATE TMatRmaPst SET iMatRmaPstOrdine = 10 - iMatRmaPstOrdine WHERE iPstId = :id", {{"id", plan::unused}});
    clerk.Expect("Confermi il ricalcolo").Press("Sì");
    clerk.Trigger("acReorder");
    EXPECT_EQ(Order(plan::unused), "1STO 2MUS 3ART");

    Delete("frqrlPianiMaterie", "|MUS|");
    EXPECT_EQ(Order(plan::unused), "1STO 2ART");
}

TEST_F(Plans, AreLeftWholeWhenTheNumberingFailsHalfway)
{
    Sql("UPDATE TMatRmaPst SET iMatRmaPstOrdine = 2 * iMatRmaPstOrdine WHERE iPstId = :id", {{"id", plan::linguistic}});
    Sql("ALTER TABLE TMatRmaPst ADD CHECK (iMatRmaPstOrdine <> 5)");
    const QString before = Order(plan::linguistic);
    const int teachers = Teachers(subject::english);
    OpenOn("LINGUISTICO");

    clerk.Expect("Confermi il ricalcolo").Press("Sì");
    clerk.Expect("non è ammesso");
    clerk.Trigger("acReorder");
    EXPECT_EQ(Order(plan::linguistic), before);

    clerk.Expect("non è ammesso");
    Delete("frqrlPianiMaterie", "INGLESE");
    EXPECT_EQ(Order(plan::linguistic), before);
    EXPECT_EQ(Teachers(subject::english), teachers);
}

TEST_F(Plans, TakeTheCouncilsOfTheirOwnClassesAlong)
{
    constexpr int classesOnThePlan = 5;
    const int ofFrench = Teachers(subject::french);
    OpenOn("LINGUISTICO");

    Change("frqrlPianiMaterie", "|FRA|", {{"xdliMatRmaId", "diritto"}});
    EXPECT_EQ(Teachers(subject::law), classesOnThePlan);
    EXPECT_EQ(Teachers(subject::french), ofFrench - classesOnThePlan);

    const int ofMaths = Teachers(subject::maths);
    Delete("frqrlPianiMaterie", "MATEMATICA");
    EXPECT_EQ(Teachers(subject::maths), ofMaths - classesOnThePlan);
}

TEST_F(Plans, LeaveTheTeachersOfASubjectThatAnotherPlanOfTheClassGives)
{
    // 1C follows SCIENTIFICO BIENNIO and POTENZIAMENTO MATEMATICO, which both give MATEMATICA.
    Sql(R"(
        INSERT INTO TClsMatAna (iClsMatAnaId, iClsId, iMatId, iAnaId, dStart, dEnd)
        SELECT NEXT VALUE FOR G_TClsMatAna, cls.iClsId, mat.iMatId, :teacher, cls.dStart, cls.dEnd
        FROM TCls_Classi cls, TMat_Materie mat
        WHERE cls.iClsId = :class AND mat.sMatCodUser IN ('MAT', 'INF'))",
        {{"class", thisYear::class1C}, {"teacher", person::mathsTeacher}});
    OpenOn("POTENZIAMENTO MATEMATICO");

    Delete("frqrlPianiMaterie", "|MAT|");
    EXPECT_EQ(CouncilOf(thisYear::class1C), "INF MAT");

    Change("frqrlPianiMaterie", "|INF|", {{"xdliMatRmaId", "diritto"}});
    EXPECT_EQ(CouncilOf(thisYear::class1C), "DIR MAT");

    Insert("frqrlPianiMaterie", {{"xdliMatRmaId", "matematica"}, {"xdliOanId", "1"}});
    Change("frqrlPianiMaterie", "|MAT|", {{"xdliMatRmaId", "fisica"}});
    EXPECT_EQ(CouncilOf(thisYear::class1C), "DIR MAT");

    Delete("frqrlPianiMaterie", "|DIR|");
    EXPECT_EQ(CouncilOf(thisYear::class1C), "MAT");
}

TEST_F(Plans, ThatNoClassHasFollowedAreDeletedWithTheirSubjects)
{
    const auto stored = [&](int plan) {
        return Count("TPst_PianiStudio WHERE iPstId = :plan", {{"plan", plan}}) +
               Count("TMatRmaPst WHERE iPstId = :plan", {{"plan", plan}});
    };
    Sql("UPDATE TMatRmaPst SET dDelete = CURRENT_TIMESTAMP WHERE iPstId = :id AND iMatRmaPstOrdine = 3",
        {{"id", plan::unused}});
    OpenOn("LABORATORIO MUSICALE");
    Delete("frqrlPianiStudio", "LABORATORIO MUSICALE");
    EXPECT_EQ(stored(plan::unused), 0);

    Select("frqrlPianiStudio", "LINGUISTICO");
    clerk.Expect("Confermi la duplicazione ?").Press("Sì");
    clerk.Trigger("acClonePst");
    const int copy = ToInteger(Stored("SELECT iPstId FROM TPst_PianiStudio WHERE sPstLDesc = 'LINGUISTICO (COPIA)'"));
    ASSERT_EQ(stored(copy), 9);
    Delete("frqrlPianiStudio", "LINGUISTICO (COPIA)");
    EXPECT_EQ(stored(copy), 0);

    const int followed = stored(plan::linguistic);
    clerk.Expect("L'elemento è in uso in altri dati e non può essere cancellato.");
    Delete("frqrlPianiStudio", "LINGUISTICO");
    EXPECT_EQ(stored(plan::linguistic), followed);
    EXPECT_EQ(CouncilOf(thisYear::class1B), "CON FRA ING ITA MAT MOT SCI STO");
}

TEST_F(Plans, AreDuplicatedAndTheCopyIsShown)
{
    OpenOn("SCIENTIFICO BIENNIO");
    clerk.Trigger("frqrlPianiStudio/xacEdit");
    EXPECT_FALSE(clerk.IsEnabled("acClonePst"));
    clerk.Key("Esc");

    clerk.Expect("Confermi la duplicazione ?").Press("No");
    clerk.Trigger("acClonePst");
    clerk.Expect("Confermi la duplicazione ?").Press("Sì");
    clerk.Trigger("acClonePst");

    EXPECT_THAT(clerk.CurrentRow("frqrlPianiStudio/grFrame"), HasText("SCIENTIFICO BIENNIO (COPIA)"));
    const QStringList copies = StoredRows("SELECT iPstId FROM TPst_PianiStudio WHERE sPstLDesc LIKE '%(COPIA)'");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Order(copies[0].toInt()), Order(plan::scientificLower));
}

TEST_F(Plans, AreDuplicatedOnlyWithTheRightToDoSo)
{
    TZySQLConnection maria({connection.Settings().database, "MARIA"});
    qqoZyGlobConn = &maria;
    clerk.Open("Piani Studio");
    EXPECT_FALSE(clerk.IsEnabled("acClonePst"));
    clerk.CloseForm();

    Sql("INSERT INTO TYUsr_Diritti (sYUsrLogin, iDiritto) VALUES ('MARIA', 448)");
    clerk.Open("Piani Studio");
    EXPECT_TRUE(clerk.IsEnabled("acClonePst"));
    qqoZyGlobConn = &connection;
}
