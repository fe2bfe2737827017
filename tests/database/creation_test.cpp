#include "database/example_school.h"
#include "platform/people/fiscal_code.h"
#include "platform/people/names.h"
#include "tests/support/database_test.h"

#include <QDirIterator>

#include <csignal>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Creation, AnEmptyDatabaseIsReadyForWorkAndHoldsNobody)
{
    const QTemporaryDir folder;
    TZySQLConnection connection({.database = folder.filePath("vuota.fdb")});
    CreateDatabase(connection.Settings(), DatabaseKind::Empty);

    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("vuota.fdb"));
    const std::pair<const char *, int> facts[] = {
        {"SELECT MON$FORCED_WRITES FROM MON$DATABASE", 1},
        {"SELECT iYVerMaj FROM TYVer_Versione", 4},
        {"SELECT iYAdsId FROM TYCon_Conect WHERE iYConnId = 1", 1},
        {"SELECT COUNT(*) FROM TAna_Anagrafiche", 0},
        {"SELECT COUNT(*) FROM VSed_Sedi JOIN VDow_DataOwner USING (iDwgId) WHERE iDowId IS NOT NULL", 1},
        {"SELECT COUNT(*) FROM TAns_AnniScolast WHERE CURRENT_DATE + 9000 BETWEEN dAnsZyrosInizio AND dAnsZyrosFine",
         1},
        {"SELECT COUNT(*) FROM TSrpc WHERE iComId IS NOT NULL AND iProId IS NOT NULL", 9841},
        {"SELECT COUNT(*) FROM TSrpc WHERE iProId = 20000", 222},
        {"SELECT COUNT(*) FROM TSrpc LEFT JOIN TComCap USING (iSrpcId) WHERE iComCapId IS NULL", 0},
        {"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'TSRPC' AND RDB$STATISTICS = 0", 0},
    };
    for (const auto &[sql, expected] : facts)
        EXPECT_EQ(ToInteger(SelectValue(connection, sql)), expected) << sql;
}

TEST(Creation, NeverOverwritesAFile)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("scuola.fdb"));
    const auto create = [&] { CreateDatabase({.database = file.fileName()}, DatabaseKind::Empty); };
    const auto refusal = testing::ThrowsMessage<EZyException>(testing::HasSubstr("esiste già"));

    // Someone else takes the name while the creation is at work.
    std::jthread rival([&] {
        while (QDir(folder.path()).isEmpty())
            std::this_thread::yield();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::NewOnly));
        file.write("prezioso");
        file.close();
    });
    EXPECT_THAT(create, refusal);
    rival.join();
    EXPECT_THAT(create, refusal);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "prezioso");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty());
}

TEST(CreationDeathTest, AKilledCreationLeavesTheNameFree)
{
    const QTemporaryDir folder;
    const ConnectionSettings settings{.database = folder.filePath("scuola.fdb")};
    const auto dieHalfWay = [&] {
        std::jthread killer([&] {
            while (!QDirIterator(folder.path(), {"*.fdb"}, QDir::Files, QDirIterator::Subdirectories).hasNext())
                std::this_thread::yield();
            std::raise(SIGKILL);
        });
        CreateDatabase(settings, DatabaseKind::Example);
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_FALSE(QFile::exists(settings.database));
    EXPECT_NO_THROW(CreateDatabase(settings, DatabaseKind::Empty));
}

using ExampleSchool = DatabaseTest;

TEST_F(ExampleSchool, ItsSubjectsAreAsTheRegistryWouldSaveThem)
{
    const auto subjects = SelectRows(connection, "SELECT * FROM TAna_Anagrafiche");
    EXPECT_EQ(subjects.size(), 926u);
    QSet<int> controlCodes;
    QList<int> withoutFiscalCode;
    for (const Record &subject : subjects) {
        EXPECT_EQ(subject["sAnaCognomeNomeIdx"],
                  IndexName(subject["sAnaCognome"].toString(), subject["sAnaNome"].toString()));
        controlCodes << ToInteger(subject["iIOCtrlCode"]);
        if (!ControlCodiceFiscale(subject["sAnaCodFiscale"].toString()))
            withoutFiscalCode << subject["iAnaId"].toInt();
    }
    EXPECT_EQ(controlCodes.size(), 926) << "two subjects have the same names and birth date";
    EXPECT_THAT(withoutFiscalCode, testing::UnorderedElementsAre(example::person::withoutFiscalCode,
                                                                 example::person::alsoWithoutFiscalCode,
                                                                 example::person::withoutBirthplace));
    EXPECT_THAT(StoredRows("SELECT sAnaCodFiscale, iIOCtrlCode FROM TAna_Anagrafiche WHERE sAnaCognome = 'BELLINI'"),
                ElementsAre("BLLCRL68C54A944I|188732114"));
}

} // namespace
