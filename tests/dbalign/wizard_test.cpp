#include "tests/dbalign/alignment_fixture.h"

using testing::AllOf;
using testing::Not;

// What happens before the run: the versions, the backup and the chain of files.

TEST_F(Alignment, NeedsNoWizardWhenTheVersionsRuleItOut)
{
    for (const auto &[version, reason] : {std::pair("04001", "La versione ha lunghezza errata. La versione deve"),
                                          std::pair("+40001", "non è composta da caratteri numerici La versione deve"),
                                          std::pair("abcd", "lunghezza errata.La versione non è composta")}) {
        clerk.Expect(reason);
        EXPECT_EQ(Align(version, {}), -1);
    }
    EXPECT_TRUE(QDir(logs).isEmpty());

    EXPECT_EQ(Align("040000", {}), 0);
    EXPECT_THAT(Log(), HasText("ERROR: Non è necessario allineare"));
    EXPECT_THAT(QDir(logs).entryList(QDir::Files).value(0).toStdString(),
                testing::MatchesRegex("DSQL_JX_040000-040000_20[0-9]{10}.LOG"));
    QFile::remove(QDir(logs).entryInfoList(QDir::Files).first().filePath());

    EXPECT_EQ(Align("039999", {}), -1);
    EXPECT_EQ(Log(), "ERROR: Versione trovata > della versione richiseta. Chiamare l'assistenza\n");
}

TEST_F(Alignment, DoesNotStartWithoutALog)
{
    logs += "missing/";
    clerk.Expect(logs + " La directory per salvataggio LOG non esiste");
    EXPECT_EQ(Align("040001", {}), -1);

    logs = "/proc/";
    clerk.Expect("E' necessario ri-avviare il programma: /proc/DSQL_JX");
    EXPECT_EQ(Align("040001", {}), -1);
}

TEST_F(Alignment, AsksForTheBackupAgainAfterGoingBack)
{
    Deliver("040000-040001", Script({}));
    const int result = Align("040001", [&] {
        EXPECT_EQ(clerk.Text("edVerRequested") + clerk.Text("edCodDB") + clerk.Text("edVerFound"), "04.00.0104.00.00");
        clerk.Key("Esc, Return, Return");
        EXPECT_EQ(State(), fjldGuiAlignWarning_UnCheked);
        clerk.Click("Backup dati eseguito");
        clerk.Click("Backup dati NON eseguito");
        EXPECT_FALSE(clerk.IsEnabled("buGoForward"));
        clerk.Click("Backup dati eseguito");
        clerk.Key("Return");
        EXPECT_EQ(State(), fjldGuiAlignActivity);
        EXPECT_EQ(clerk.Text("edDeltaSqlFile"), "DSQL_JX_040000-040001.XML");

        clerk.Click("buGoBack");
        EXPECT_EQ(clerk.Focused(), "rbBackupNoDone");
        EXPECT_FALSE(clerk.IsEnabled("buGoForward"));
        clerk.Click("buGoBack");
        EXPECT_EQ(State(), fjldGuiAlignInfo);
        clerk.Click("Annulla");
    });
    EXPECT_EQ(result, -1);
    EXPECT_THAT(Log(), HasText("ERROR: Operazione di allineamento TERMINATA dall' utente"));
    EXPECT_EQ(Status(), 1);
}

TEST_F(Alignment, WarnsUnlessTheLastBackupIsKnownToBeRecent)
{
    const auto expectWarning = [&](const QString &text) {
        clerk.Expect(text).Then([&] { clerk.Key("Return"); });
        EXPECT_EQ(AlignUntil(fjldGuiAbort), -1);
    };
    const std::pair<int, const char *> ages[] = {
        {13 * 60, "0 giorni, 13 ore, 0 minuti"},
        {24 * 60, "1 giorni, 0 ore, 0 minuti"},
        {26 * 60 + 5, "1 giorni, 2 ore, 5 minuti"},
        {99'999, "eseguito: SEGRETERIA1\nEsecutore (utente di rete): maria\nEsecutore (utente del database): ADMIN"},
        {-60, "non è in grado di determinare"},
    };
    for (const auto &[minutes, text] : ages) {
        LogBackup(minutes);
        expectWarning(text);
    }
    LogBackup(13 * 60 - 5);
    AlignUntil(fjldGuiDeltaSqlErr);

    for (const char *loss : {"DELETE FROM TYLog", "DROP TABLE TYLog"}) {
        connection.Close();
        Sql(loss);
        expectWarning("non è in grado di determinare");
    }
}

TEST_F(Alignment, RefusesAChainThatIsNotWhole)
{
    const auto expectRefusal = [&](const QString &reason) {
        EXPECT_EQ(AlignUntil(fjldGuiDeltaSqlErr, "040003"), -1);
        EXPECT_THAT(Log(), AllOf(HasText("ERROR: " + reason), Not(HasText("dall' utente")),
                                 EndsWith("\nOperazione di allineamento TERMINATA con ERRORE.\n")));
        EXPECT_THAT(Stored("SELECT sYVerNote FROM TYVer_Versione").toString().replace(deltas, ""),
                    StartsWith("ERROR  " + reason.trimmed()));
    };
    expectRefusal("Non ci sono file Delta Sql per l'allineamento richiesto dalla versione: 040000 alla 040003");

    Deliver("040001-040002", Script({}));
    expectRefusal(" File DSQL_JX_040001-040002.ZIP NON ha la versione START richiesta: 040000");
    // Every joint is told, and the note names the first that fails.
    EXPECT_THAT(Log(), HasText("ERROR:  File DSQL_JX_040001-040002.ZIP NON ha la versione END richiesta: 040003"));

    // From major version 4 a bare script does not count.
    QFile::remove(deltas + "DSQL_JX_040001-040002.ZIP");
    Write(deltas + "DSQL_JX_040001-040002.XML", Script({}));
    Deliver("040000-040001", Script({}));
    Deliver("040002-040003", Script({}));
    expectRefusal(" File DSQL_JX_040002-040003.ZIP ha la versione START NON coincide con versione END del file: "
                  "DSQL_JX_040000-040001.ZIP");

    // Nor does a script left by an earlier alignment stand in for one that its archive lacks.
    Write(deltas + "Temp/DSQL_JX_040001-040002.XML", Script({}));
    Write(deltas + "Temp/notes.txt", "");
    Deliver("040001-040002", "", "readme.txt");
    expectRefusal(" File Temp/DSQL_JX_040002-040003.XML ha la versione START NON coincide");
    EXPECT_TRUE(QFile::exists(deltas + "Temp/notes.txt"));

    deltas += "missing/";
    expectRefusal("Errore ricerca file DSQL n:2.");
    EXPECT_EQ(Status(), 1);
}

TEST_F(Alignment, RefusesAnArchiveThatItCannotTrust)
{
    const auto expectRefusal = [&](const QString &reason) {
        EXPECT_EQ(AlignUntil(fjldGuiDeltaSqlErr), -1);
        const QString failure = "unZipAllDeltaSQLZipFile(); Impossible de-comprimere il file: "
                                "Temp/DSQL_JX_040000-040001.ZIP";
        EXPECT_THAT(Log(), AllOf(HasText("ERROR: " + failure), HasText(reason), Not(HasText("SEGRETA")),
                                 Not(HasText("ALTRA")), Not(HasText("dall' utente")),
                                 EndsWith("\nOperazione di allineamento TERMINATA con ERRORE.\n")));
        EXPECT_THAT(Stored("SELECT sYVerNote FROM TYVer_Versione").toString().replace(deltas, ""),
                    AllOf(HasText("ERROR  " + failure), HasText(reason)));
        EXPECT_FALSE(QFile::exists(deltas + "Temp/DSQL_JX_040000-040001.XML"));
    };
    Deliver("040000-040001", Script({}), "../escaped.txt");
    expectRefusal("../escaped.txt finirebbe fuori dalla cartella di lavoro");
    EXPECT_FALSE(QFile::exists(deltas + "escaped.txt"));

    QFile archive(Deliver("040000-040001", Script({"DELETE FROM TYLog"})));
    archive.open(QFile::ReadOnly);
    const QByteArray sound = archive.readAll();
    Write(archive.fileName(), QByteArray(sound).replace(150, 4, "????"));
    expectRefusal("JALuUtil.unZipFile(); ");
    Write(archive.fileName(), sound.chopped(30));
    expectRefusal("Not a zip archive");

    // The environment wins over the settings file.
    Write(archive.fileName(), sound);
    Write(SettingsFolder() + "archive_password.conf", "SEGRETA\r\n");
    qputenv("JAL_ARCHIVE_PASSWORD", "ALTRA");
    expectRefusal("JALuUtil.unZipFile(); ");
    qunsetenv("JAL_ARCHIVE_PASSWORD");
    AlignUntil(fjldGuiAlignActivity);
}
