#include "tests/office/jobs.h"
#include "tests/office/office_test.h"

using namespace example;

namespace {

class MissingFiscalCodes : public OfficeTest
{
protected:
    QString CodeOf(int subject)
    {
        return Stored("SELECT sAnaCodFiscale FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", subject}}).toString();
    }

    /// In the program of her own, on a subject that has no fiscal code yet: the edit, the text.
    void ColleagueGives(int subject, const QString &edit, const QString &text)
    {
        Colleague(changingAField, paolo, {pupils, QString::number(subject), "frAnaSubject", edit, text}).Finish();
    }

    const ConnectionSettings paolo = server.AddLogin("PAOLO", "segreta", databaseFile);
    Desk desk{maria};
    Clerk &clerk = desk.clerk;
};

} // namespace

// Her list, read before, shows both as they were: without a code, and him born on another day.
TEST_F(MissingFiscalCodes, AreComputedFromWhatAColleagueHasJustSavedAndNeverOverHerCode)
{
    desk.OpenRegistry(pupils);
    desk.GoTo(person::withoutFiscalCode);
    ASSERT_NE(clerk.Text("xdeDataNascita"), "03/02/2011");
    ColleagueGives(person::withoutFiscalCode, "xdeDataNascita", "03/02/2011");
    ColleagueGives(person::alsoWithoutFiscalCode, "xdeCodFiscale", "SPSGFR09A01A944X");
    ASSERT_EQ(clerk.Text("xdeCodFiscale"), "");

    clerk.Expect("CATEGORIA=ALUNNI").Press("Sì");
    clerk.Expect("Vuoi esportare").Press("No");
    clerk.Trigger("acCFCompute");

    const QString computed = CodeOf(person::withoutFiscalCode);
    EXPECT_EQ(computed.mid(6, 5), "11B43") << computed << ": born on 3 February 2011, a woman";
    EXPECT_EQ(clerk.Text("xdeCodFiscale"), computed);
    EXPECT_EQ(clerk.Text("xdeDataNascita"), "03/02/2011");
    EXPECT_EQ(CodeOf(person::alsoWithoutFiscalCode), "SPSGFR09A01A944X");
}
