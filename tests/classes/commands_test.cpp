#include "tests/classes/classes_test.h"

#include "classes/class_list/classes_window.h"
#include "classes/councils/councils_window.h"
#include "classes/plans/plans_window.h"
#include "classes/specialisations/specialisations_window.h"

using testing::ElementsAre;

using Commands = ClassesTest;

TEST_F(Commands, EditEachSimpleTableInOneWindowOfItsOwn)
{
    const struct
    {
        QString command, table, description, other, stored;
    } tables[] = {
        {"Ore Settimanali", "TOan_OreAn", "sOanLDesc", "iOanAnnuali", "NUOVA"},
        {"Aree Disciplinari", "TAdi_AreeDiscip", "sAdiLDesc", "sAdiSDesc", "NUOVA"},
        {"Anni di Corso", "TAcs_AnniCorso", "sAcsLDesc", "sAcsSDesc", "NUOVA"},
        {"Sezioni", "TSez_Sezioni", "sSezLDesc", "sSezSidi", "Nuova"},
        {"Sperimentazioni", "TSpe_Sperimentaz", "sSpeDesc", "sSpeCod", "NUOVA"},
        {"Diplomi", "TDpl_Diplomi", "sDplLDesc", "sDplSDesc", "NUOVA"},
        {"Classificazione debiti", "TCld_Clas_Debiti", "sCldLDesc", "sCldSDesc", "NUOVA"},
    };
    for (const auto &each : tables)
        clerk.Open(each.command);

    for (const auto &[command, table, description, other, stored] : tables) {
        SCOPED_TRACE(command);
        const QString select = QString("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(other, table, description, stored);
        clerk.Open(command);
        Insert("frqrlSimpleTab", {{"xde" + description, "Nuova"}, {"xde" + other, "7"}});
        Change("frqrlSimpleTab", stored, {{"xde" + other, "8"}});
        EXPECT_THAT(StoredRows(select), ElementsAre("8"));
        Delete("frqrlSimpleTab", stored);
        EXPECT_THAT(StoredRows(select), ElementsAre());
    }
    EXPECT_EQ(workspace->Forms().size(), std::size(tables));
}

TEST_F(Commands, RememberTheirWindowsOnlyWhileTheyAreOpen)
{
    for (const char *command : {"Piani Studio", "Classi", "Classi Materie Docenti", "Specializzazioni"})
        clerk.Open(command);
    EXPECT_TRUE(fmqrlPianiStudio && fmqrlClassi && fmqrlCMD && fmqrlSpecializzazioni);

    while (!workspace->Forms().empty())
        clerk.CloseForm();
    EXPECT_FALSE(fmqrlPianiStudio || fmqrlClassi || fmqrlCMD || fmqrlSpecializzazioni);
}

TEST_F(Commands, BringAnOpenWindowBackWithTheFocusWhereItWas)
{
    clerk.Open("Materie");
    clerk.Key("Ins");
    clerk.Type("xdesMatCodUser", "AB");
    clerk.Open("Indirizzi");
    clerk.Open("Materie");
    clerk.TypeHere("C");
    EXPECT_EQ(clerk.Text("xdesMatCodUser"), "ABC");
}
