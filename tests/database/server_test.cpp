#include "tests/support/database_test.h"
#include "tests/support/firebird_server.h"

TEST(DatabaseOnAServer, AnOrdinaryLoginFindsItsWorkAgainAfterTheServerDiedOrWasStopped)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("school.fdb");
    CopyDatabase(DatabaseKind::Example, path);
    FirebirdServer server;
    TZySQLConnection maria(server.AddLogin("MARIA", "segreta", path));
    const DatabaseUpkeep bySql(maria);
    const auto renamed = [&] { return SelectValue(maria, "SELECT COUNT(*) FROM TFir_Firme WHERE sFirNome = 'X'"); };
    Execute(maria, "UPDATE TFir_Firme SET sFirNome = 'X' ROWS 1");

    for (const auto end : {&FirebirdServer::Kill, &FirebirdServer::Stop}) {
        (server.*end)();
        EXPECT_THAT(renamed, Raises("Il collegamento con il database si è interrotto"));
        server.Restart();
        EXPECT_EQ(renamed(), 1);
    }
}
