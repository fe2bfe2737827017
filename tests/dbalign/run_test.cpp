#include "tests/dbalign/alignment_fixture.h"
#include "tests/support/firebird_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <csignal>

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Each of these pays the five seconds that the other users are given to leave.

namespace {

const QString createTable = "CREATE TABLE TProva (i INTEGER)";

QStringList Inserts(int count)
{
    QStringList statements;
    for (int row = 1; row <= count; ++row)
        statements << QString("INSERT INTO TProva VALUES (%1)").arg(row);
    return statements;
}

/// Notes each text that an edit paints.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QLineEdit &edit) { edit.installEventFilter(this); }

    bool eventFilter(QObject *edit, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << edit->property("text").toString();
        return false;
    }

    QStringList painted;
};

} // namespace

TEST_F(Alignment, TakesTheSchoolUpThreeVersions)
{
    QFile example(QCoreApplication::applicationDirPath() + "/../test-files/example-delta.xml");
    ASSERT_TRUE(example.open(QFile::ReadOnly));
    Deliver("040000-040001", example.readAll());
    Deliver("040001-040100", Script({"ALTER TABLE TAul_Aule ADD Committente VARCHAR(30);", "ZYDBCOMMIT",
                                     "UPDATE TAul_Aule SET Committente = 'Città; /* :x */';"}));
    QFile::rename(Deliver("040100-050000", Script({}), "dsql_jx_040100-050000.xml"),
                  deltas + "dsql_jx_040100-050000.zip");
    Deliver("050000-050001", Script({"beyond the requested version"}));

    EXPECT_EQ(AlignUntil(fjldGuiEnd, "050000"), 0);

    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1", "4.1.0", "5.0.0"));
    const QString note = "Operazione di allineamento dalla versione %1 alla versione %2 TERMINATA con SUCCESSO.";
    EXPECT_THAT(StoredRows("SELECT sYVerNote FROM TYVer_Versione ORDER BY iYVerId"),
                ElementsAre(note.arg("04.00.00", "040001"), note.arg("04.00.01", "040100"),
                            note.arg("04.01.00", "050000"), ""));
    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(Count("TYLog WHERE sYLogActCod = 'NOBCK_FORCE'"), 0);
    EXPECT_EQ(Stored("SELECT Pianta FROM TAul_Aule"), QByteArray::fromHex("89504e470d0a1a0a00ff"));
    EXPECT_EQ(Stored("SELECT Committente FROM TAul_Aule"), "Città; /* :x */");
    EXPECT_THAT(StoredRows("SELECT * FROM PAul_Capienti(100)"), ElementsAre("AULA MAGNA"));

    // The example's new table serves any login, keys included.
    TZySQLConnection maria({connection.Settings().database, "MARIA"});
    const DatabaseUpkeep bySql(maria);
    Execute(maria, R"(INSERT INTO TAul_Aule (iAulId, sAulLDesc, iAulPosti)
                      SELECT L_iCntId, 'PALESTRA', 300 FROM PYSetGetId('TAul_Aule', 0))");
    EXPECT_EQ(SelectValue(maria, "SELECT MAX(iAulId) FROM TAul_Aule"), 1000001);
    EXPECT_EQ(SelectValue(maria, "SELECT * FROM PAul_Capienti(300)"), "PALESTRA");

    const QString log = Log().replace(connection.Settings().database, "school");
    EXPECT_THAT(log, Not(HasText("ERROR")));
    EXPECT_THAT(log, HasText("E' necessario allineare la base dati.\n"
                             "Versione START: 040000  Versione END: 050000  Codice database: JX\n"
                             "Controllo lista file Delta Sql.\n"));
    EXPECT_THAT(log, HasText(R"(Stato DB: OFF-LINE
Richiesta all'utente di eseguire l'operazione di BACKUP...
L'utente conferma di avere eseguito l'operazione di BACKUP
Connessione database: "Prova" URL: "school"
Stato DB: QUIESCENTE
File XML: Temp/DSQL_JX_040000-040001.XML
Sez : struttura
Sez : struttura Ist : tabella  OK
)"));
    EXPECT_EQ(log.mid(log.indexOf("Sez : dati")), R"(Sez : dati
Sez : dati Ist : aula-magna  OK
File XML: Temp/DSQL_JX_040001-040100.XML
Sez : S
Sez : S Ist : 1  OK
Sez : S Ist : 3  OK
File XML: Temp/dsql_jx_040100-050000.xml
Sez : S
Inizio compilazione PROCEDURE
Compilazione PROCEDURE terminata con SUCCESSO!
Inizio compilazione TRIGGER
Compilazione TRIGGER terminata con SUCCESSO!
Stato DB: ON-LINE
)");

    Offer(addOn, "TdmqrmActivations");
    clerk.Open("Qualifiche");
    clerk.Trigger("xacEdit");
    clerk.Type("xdesQuaDettLDesc", "IL PRESIDE");
    clerk.Trigger("xacPost");
    clerk.Trigger("xacRefresh");
    EXPECT_THAT(clerk.Rows("grFrame"), testing::Contains(HasText("IL PRESIDE")));
}

TEST_F(Alignment, RecordsThatItWentOnWithoutABackupAndCompilesAfterEachDeltaIfAsked)
{
    LogBackup(20 * 60);
    Deliver("040000-040001", Script({}));
    Deliver("040001-040002", Script({}));
    clerk.Expect("0 giorni, 20 ore").Press("Continua comunque");
    const int result = Align("040002", [&] {
        ConfirmBackup();
        clerk.Click("Avanti >");
        clerk.Click("Compila dopo ogni allineamento");
        GoOnUntil(fjldGuiEnd);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Log().count("Inizio compilazione PROCEDURE"), 2);
    EXPECT_THAT(Stored("SELECT sYLogDesc FROM TYLog WHERE sYLogActCod = 'NOBCK_FORCE'").toString(),
                HasText("operatore avvisato!; DBVer=4.0.0; Client=" + QSysInfo::machineHostName() + "; User="));
}

TEST_F(Alignment, OfAnotherDatabaseRecordsNeitherVersionNorStatus)
{
    code = "AB";
    Sql("UPDATE TYCon_Conect SET iYAdsId = 6");
    Write(deltas + "DSQL_AB_040000-040001.XML", Script({createTable, "commit;"}));
    EXPECT_EQ(AlignUntil(fjldGuiEnd), 0);
    EXPECT_EQ(Count("TProva"), 0);
    EXPECT_THAT(StoredRows("SELECT sYVerNote FROM TYVer_Versione"), ElementsAre("Sez : S Ist : 2 COMMIT; OK"));
    EXPECT_EQ(Status(), 6);
}

TEST_F(Alignment, RunsTheSqlAroundACommitMarkerAndReopensTheConnectionBetween)
{
    Deliver("040000-040001", Script({"CREATE TABLE TProva (i INTEGER, c BIGINT) ZYDBCOMMIT",
                                     "INSERT INTO TProva VALUES (1, CURRENT_CONNECTION) ZYDBCOMMIT",
                                     "INSERT INTO TProva VALUES (2, CURRENT_CONNECTION); -- ZYDBCOMMIT",
                                     "INSERT INTO TProva VALUES (3, CURRENT_CONNECTION)",
                                     "INSERT INTO TProva VALUES (4, CURRENT_CONNECTION);\nCOMMIT;",
                                     "INSERT INTO TProva VALUES (5, CURRENT_CONNECTION) zydbcommit\n"
                                     "INSERT INTO TProva VALUES (6, CURRENT_CONNECTION);"}));
    EXPECT_EQ(AlignUntil(fjldGuiEnd), 0);
    EXPECT_THAT(StoredRows("SELECT LIST(i) FROM (SELECT i, c FROM TProva ORDER BY i) GROUP BY c ORDER BY MIN(i)"),
                ElementsAre("1", "2", "3,4", "5", "6"));
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
}

TEST_F(Alignment, StopsAtAFailingStatementAndKeepsWhatCameBefore)
{
    Deliver("040000-040001", Script({createTable}));
    Deliver("040001-040002", Script({"INSERT INTO TProva VALUES (1)", "DELETE FROM Missing -- " + QString(300, 'x'),
                                     "INSERT INTO TProva VALUES (3)"}));
    EXPECT_EQ(AlignUntil(fjldGuiError, "040002"), -1);

    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_THAT(StoredRows("SELECT i FROM TProva"), ElementsAre("1"));
    EXPECT_EQ(Status(), 3);
    QString note = Stored("SELECT sYVerNote FROM TYVer_Versione WHERE iYVerRel = 1").toString();
    EXPECT_EQ(note.size(), 250);
    EXPECT_THAT(note, AllOf(HasText("ERROR  Sez : S Ist : 2  "), HasText("Table unknown"), HasText("FROM Missing")));
    EXPECT_TRUE(
        Log().endsWith("ERROR: " + note.replace('\n', ' ') + "\nOperazione di allineamento TERMINATA con ERRORE.\n"))
        << Log();
}

struct Fault
{
    const char *name;
    QStringList statements;
    QString logged;
    QString note;
    QString dialog;
};

class FaultyDelta : public Alignment, public testing::WithParamInterface<Fault>
{
};

TEST_P(FaultyDelta, LeavesTheDatabaseQuiescentAtItsOldVersion)
{
    Deliver("040000-040001", Script(GetParam().statements));
    if (!GetParam().dialog.isEmpty())
        clerk.Expect(GetParam().dialog);
    EXPECT_EQ(AlignUntil(fjldGuiError), -1);
    EXPECT_THAT(Log(), AllOf(HasText(GetParam().logged), Not(HasText("Ist : 2  OK")),
                             EndsWith("\nOperazione di allineamento TERMINATA con ERRORE.\n")));
    EXPECT_THAT(Stored("SELECT sYVerNote FROM TYVer_Versione").toString(), StartsWith(GetParam().note));
    EXPECT_THAT(Versions(), ElementsAre("4.0.0"));
    EXPECT_EQ(Status(), 3);
}

const Fault faults[] = {
    {"FailsOnlyAtCommit",
     {createTable, "CREATE UNIQUE INDEX UQ_Prova ON TAna_Anagrafiche (sAnaCognome)"},
     "ERROR: ERROR  Sez : S Ist : 2  attempt to store duplicate value",
     "ERROR  Sez : S Ist : 2  attempt to store duplicate value"},
    {"UnclosedComment",
     {createTable, "/* DROP TABLE TProva"},
     "ERROR: ERROR  Sez : S Ist : 2  Non è possibile effettuare il parser dello script SQL",
     "ERROR  Sez : S Ist : 2  Non è possibile effettuare il parser dello script SQL"},
    {"EmptyStatement", {createTable, ""}, "ERROR: ERROR  Sez : S Ist : 2", "ERROR  Sez : S Ist : 2"},
    {"CannotBeRecompiled",
     {"CREATE PROCEDURE PProva (n BIGINT) AS BEGIN END"},
     "Compilazione PROCEDURE terminata con ERRORE\nStored procedure: PPROVA",
     "ERROR  Compilazione PROCEDURE terminata con ERRORE  Stored procedure: PPROVA",
     "Param Name: N\n  Type: 16"},
    {"CommitBetweenStatementsOnOneLine",
     {createTable, "INSERT INTO TProva VALUES (1); COMMIT; INSERT INTO TProva VALUES (2);"},
     "ERROR: ERROR  Sez : S Ist : 2  Dynamic SQL Error SQL error code = -104 Token unknown - line 1, column 32 COMMIT",
     "ERROR  Sez : S Ist : 2  Dynamic SQL Error"},
    {"VersionRowRefused",
     {"ALTER TABLE TYVer_Versione ADD CHECK (iYVerRel = 0)"},
     "Versione DB:    040001",
     "dmJal.setDBVerEnd(sVerEnd:string): ",
     "Un valore non è ammesso"},
};

INSTANTIATE_TEST_SUITE_P(, FaultyDelta, testing::ValuesIn(faults), [](const auto &each) { return each.param.name; });

class RefusedReconnection : public Alignment, public testing::WithParamInterface<int>
{
};

TEST_P(RefusedReconnection, RecordsWhyItCouldNotOpenTheConnectionAgain)
{
    // The trigger turns away the first sessions after it: that of the marker, and maybe that of the failure's note.
    Deliver("040000-040001",
            Script({"CREATE SEQUENCE G_Prova", "CREATE EXCEPTION E_Prova 'Collegamento rifiutato'",
                    QString("SET TERM ^ ;\nCREATE TRIGGER T_Prova ON CONNECT AS BEGIN\n"
                            "  IF (GEN_ID(G_Prova, 1) <= %1) THEN EXCEPTION E_Prova;\nEND^\nSET TERM ; ^\n"
                            "ZYDBCOMMIT")
                        .arg(GetParam()),
                    createTable}));
    EXPECT_EQ(AlignUntil(fjldGuiError), -1);
    const QString failure = "ERROR  Sez : S Ist : 3  ";
    const QString note = Stored("SELECT sYVerNote FROM TYVer_Versione").toString();
    if (GetParam() == 1)
        EXPECT_THAT(note, AllOf(StartsWith(failure), HasText("Collegamento rifiutato")));
    else
        EXPECT_EQ(note, "Sez : S Ist : 3 ZYDBCOMMIT");
    EXPECT_THAT(Log(),
                AllOf(HasText("ERROR: " + failure), EndsWith("\nOperazione di allineamento TERMINATA con ERRORE.\n")));
    EXPECT_EQ(Log().contains("ERROR: La nota non è stata scritta in TYVer_Versione: "), GetParam() == 2) << Log();
    EXPECT_EQ(Count("rdb$relations WHERE rdb$relation_name = 'TPROVA'"), 0);
    EXPECT_THAT(Versions(), ElementsAre("4.0.0"));
    EXPECT_EQ(Status(), 3);
}

INSTANTIATE_TEST_SUITE_P(, RefusedReconnection, testing::Values(1, 2),
                         [](const auto &each) { return each.param == 1 ? "Once" : "AlsoForTheNote"; });

TEST_F(Alignment, PutsTheDatabaseBackOnLineIfTheFirstScriptCannotBeRead)
{
    Deliver("040000-040001", Script({createTable}).chopped(5));
    EXPECT_EQ(AlignUntil(fjldGuiError), -1);
    EXPECT_THAT(Log(), HasText("ERROR: ERROR  Lo script non è valido alla riga"));
    EXPECT_EQ(Count("rdb$relations WHERE rdb$relation_name = 'TPROVA'"), 0);
    EXPECT_EQ(Status(), 1);
}

TEST_F(Alignment, StartsNoScriptIfItsNotesCannotBeWritten)
{
    Sql("ALTER TABLE TYVer_Versione DROP sYVerNote");
    Deliver("040000-040001", Script({createTable}));
    EXPECT_EQ(AlignUntil(fjldGuiError), -1);
    EXPECT_THAT(Log(), HasText("SYVERNOTE"));
    EXPECT_EQ(Status(), 1);
}

TEST_F(Alignment, StaysQuiescentIfALaterScriptCannotBeRead)
{
    Deliver("040000-040001", Script({createTable}));
    Deliver("040001-040002", "<DSql>");
    EXPECT_EQ(AlignUntil(fjldGuiError, "040002"), -1);
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Status(), 3);
    const QString note = "ERROR  Lo script non è valido alla riga 1: ";
    EXPECT_THAT(StoredRows("SELECT sYVerNote FROM TYVer_Versione ORDER BY iYVerId"),
                ElementsAre(HasText("TERMINATA con SUCCESSO."), StartsWith(note)));
    EXPECT_THAT(Log(), AllOf(HasText("File XML: Temp/DSQL_JX_040001-040002.XML\nERROR: " + note),
                             EndsWith("\nOperazione di allineamento TERMINATA con ERRORE.\n")));
}

TEST_F(Alignment, KeepsRepaintingAtNoMoreThanScreenRateAndCannotBeLeftMeanwhile)
{
    Deliver("040000-040001", Script(QStringList(createTable) + Inserts(3000)));
    Align("040001", [&] {
        ConfirmBackup();
        clerk.Click("Avanti >");
        PaintWatcher counter(clerk.Find<QLineEdit>("edCntStatement"));
        QTimer::singleShot(2000, &counter, [&] {
            EXPECT_EQ(State(), fjldGuiWorking);
            for (const QPushButton *button : clerk.Front().findChildren<QPushButton *>())
                EXPECT_FALSE(button->isEnabled());
            EXPECT_FALSE(clerk.Front().close());
        });
        clerk.Expect("Allineamento terminato con SUCCESSO");
        QElapsedTimer run;
        run.start();
        clerk.Click("Esegui");
        counter.painted.removeAll("0");
        EXPECT_GT(counter.painted.size(), 3);
        EXPECT_LT(counter.painted.size(), (run.elapsed() - 5000) * 60 / 1000);
        clerk.Click("Esci");
    });
    EXPECT_EQ(Count("TProva"), 3000);
}

TEST_F(Alignment, KilledHalfwayClaimsOnlyTheVersionsItReached)
{
    // The process that dies runs this test from its start, with a fixture of its own inside this one's folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString survivor = qEnvironmentVariable("SURVIVING_DATABASE", connection.Settings().database);
    const QByteArray temporaryFolder = QDir::tempPath().toUtf8();
    qputenv("SURVIVING_DATABASE", survivor.toUtf8());
    qputenv("TMPDIR", folder.path().toUtf8());
    connection.Close();

    const auto alignAndDie = [&] {
        Deliver("040000-040001", Script({createTable}));
        Deliver("040001-040002", Script(Inserts(5000)));
        TZySQLConnection shared({survivor});
        target = &shared;
        Align("040002", [&] {
            QObject::connect(&clerk.Find<QLineEdit>("edCntStatement"), &QLineEdit::textChanged,
                             [](const QString &count) {
                                 if (count.toInt() > 1)
                                     std::raise(SIGKILL);
                             });
            ConfirmBackup();
            GoOnUntil(fjldGuiEnd);
        });
    };
    EXPECT_EXIT(alignAndDie(), testing::KilledBySignal(SIGKILL), "");
    qputenv("TMPDIR", temporaryFolder);
    qunsetenv("SURVIVING_DATABASE");

    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Status(), 3);
    EXPECT_EQ(Stored("SELECT sYVerNote FROM TYVer_Versione WHERE iYVerRel = 1"),
              QString("Sez : S Ist : %1  OK").arg(Count("TProva")));
}

class AlignmentOnAServer : public Alignment
{
protected:
    AlignmentOnAServer()
    {
        Deliver("040000-040001", Script({createTable}));
        connection.Close();
        target = &administrator;
    }

    FirebirdServer server;
    TZySQLConnection administrator{server.Administrator(connection.Settings().database)};
    TZySQLConnection maria{server.AddLogin("MARIA", "segreta", connection.Settings().database)};
};

TEST_F(AlignmentOnAServer, WaitsUntilTheOthersHaveLeft)
{
    maria.Open();
    EXPECT_EQ(AlignUntil(fjldGuiTooMuchUsers), -1);
    EXPECT_THAT(Log(), EndsWith("Stato DB: OFF-LINE\nERROR: 1 Utenti collegati\nStato DB: ON-LINE\n"
                                "Operazione di allineamento TERMINATA con ERRORE.\n"));
    EXPECT_EQ(SelectValue(maria, "SELECT iYAdsId FROM TYCon_Conect"), 1);
    EXPECT_EQ(SelectValue(maria, "SELECT sYVerNote FROM TYVer_Versione"), "ERROR  1 Utenti collegati");

    maria.Close();
    EXPECT_EQ(AlignUntil(fjldGuiEnd), 0);
    EXPECT_EQ(SelectValue(maria, "SELECT MAX(iYVerRel) FROM TYVer_Versione"), 1);
}

TEST_F(AlignmentOnAServer, RefusesALoginThatCannotSeeTheOthers)
{
    target = &maria;
    for (int statusChange = 0; statusChange < 2; ++statusChange)
        clerk.Expect("L'utente non ha il permesso");
    EXPECT_EQ(AlignUntil(fjldGuiTooMuchUsers), -1);
    EXPECT_THAT(Log(), HasText("ERROR: L'utente MARIA non può vedere gli altri utenti collegati"));
}
