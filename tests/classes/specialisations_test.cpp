#include "tests/classes/classes_test.h"

#include <QLineEdit>
#include <QMenu>

using testing::ElementsAre;

class Specialisations : public ClassesTest
{
protected:
    Specialisations()
    {
        Sql("INSERT INTO TSpz_SpecSper (iSpzId, sSpzDescr) VALUES (99, 'Inglese al 50%')");
        clerk.Open("Specializzazioni");
    }

    QStringList Search(const QString &text)
    {
        clerk.Type("edRicerca", text);
        clerk.Wait(700);
        return Rows(frame);
    }

    QString Prompt() { return clerk.Find<QLineEdit>("edRicerca").placeholderText(); }

    const QString frame = "frqrlSpecializzazioni";
    const int all = Count("TSpz_SpecSper") + 1;
};

TEST_F(Specialisations, HaveTheirSchoolTypeChangedUnlessPredefined)
{
    const auto type = [&] { return Stored("SELECT sSpzTipoScuola FROM TSpz_SpecSper WHERE sSpzSpecial = 'ARTE'"); };
    Select(frame, "TEMPO PIENO");
    EXPECT_FALSE(clerk.IsEnabled("cbTipoScuola"));
    clerk.Trigger("xacInsert");
    EXPECT_EQ(clerk.Focused(), "cbTipoScuola");
    clerk.Key("Esc");

    Change(frame, "D'ARTE", {{"xdesSpzSperim", "nuova"}});
    EXPECT_EQ(type(), "SS");

    clerk.Choose("cbTipoScuola", "MM");
    clerk.Expect("Salvarle?").Press("Sì");
    clerk.CloseForm();
    EXPECT_EQ(type(), "MM");

    clerk.Open("Specializzazioni");
    Delete(frame, "D'ARTE");
    EXPECT_EQ(type(), QVariant());
}

TEST_F(Specialisations, AreSearchedForTheVeryTextThatIsTyped)
{
    EXPECT_THAT(Search("d'arte"), ElementsAre(HasText("LABORATORIO D'ARTE")));
    EXPECT_THAT(Search("%"), ElementsAre(HasText("Inglese al 50%")));
    EXPECT_THAT(Search("ee tp"), ElementsAre(HasText("TEMPO PIENO")));
    EXPECT_THAT(Search(" pieno "), ElementsAre(HasText("TEMPO PIENO")));
    EXPECT_THAT(Search("pie\u200Bno\u034F"), ElementsAre(HasText("TEMPO PIENO")));
    EXPECT_THAT(Search("x' OR 'a' LIKE '"), ElementsAre());

    clerk.Type("edRicerca", "");
    EXPECT_EQ(Rows(frame).size(), all);
    clerk.TypeHere("tempo");
    EXPECT_EQ(Rows(frame).size(), all) << "not before she pauses";
}

TEST_F(Specialisations, AreSearchedInTheColumnChosenOrEntered)
{
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "edRicerca");
    EXPECT_EQ(Prompt(), "<Ricerca Tutto >");
    clerk.Find<QMenu>("poSearch").actions().at(4)->trigger();
    EXPECT_EQ(Prompt(), "<Ricerca Tipo scuola>");
    EXPECT_THAT(Search("e"), ElementsAre(HasText("TEMPO PIENO")));

    clerk.Focus("grFrame");
    clerk.Key("Right");
    EXPECT_EQ(Prompt(), "<Ricerca Tipo scuola>");

    clerk.Trigger("acSearch");
    EXPECT_EQ(Rows(frame).size(), all);
    clerk.Key("Right");
    EXPECT_EQ(Prompt(), "<Ricerca Sperimentazione>");
}
