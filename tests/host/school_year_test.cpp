#include "host/main_window.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"
#include "tests/support/registry_filter.h"

#include <QCoreApplication>
#include <QProcess>

using testing::ElementsAre;

/// A school that begins with an empty database. Its clerk does everything through the program's windows, and closes
/// none unless she must; SQL only looks at what she has stored.
class FirstSchoolYear : public DatabaseTest
{
protected:
    FirstSchoolYear() : DatabaseTest(DatabaseKind::Empty) { window.show(); }

    void EnterFamily()
    {
        OpenRegistry("ALUNNI");
        AddPerson({"d'angiò", "luca", "05032012", "imola", "m"});
        Add("frAnaAbt", {"residenza", "via dell'orto 1", "bologna", "40121"});
        Add("frAnaGpt", {"neri", "anna", "01021980", "madre"});
        Add("frAnaTel", {"051 123456"});

        AddPerson({"d'angiò", "sara", "17092014", "bologna", "f"});
        clerk.Expect("Si tratta dello stesso soggetto").Press("Sì");
        Add("frAnaGpt", {"neri", "anna", "01021980", "madre"});

        OpenRegistry("GENITORI");
        EXPECT_EQ(clerk.Text("xdeCognome"), "NERI");
        clerk.Focus("frQreAnaFigliRO");
        EXPECT_THAT(clerk.Rows("frQreAnaFigliRO/grFrame"), ElementsAre(HasText("LUCA"), HasText("SARA")));
    }

    void EnterTeacher()
    {
        OpenRegistry("PERSONALE");
        AddPerson({"kofler", "eva", "23111975", "bolzano", "f"});
        Add("frAnaAbt", {"residenza", "piazza maggiore 6", "bologna", "40124"});
        Add("frAnaEMail", {"eva@scuola.example"});

        EXPECT_THAT(StoredRows(R"(
            SELECT sAnaNome, sAbtIndirizzo, sComDesc, sCapValue
            FROM TAna_Anagrafiche JOIN TAnaAbt USING (iAnaId) JOIN TAbt_Abitaz USING (iAbtId)
            JOIN VComCap USING (iComCapId)
            WHERE sAnaNome IN ('EVA', 'LUCA')
            ORDER BY 1)"),
                    ElementsAre("EVA|PIAZZA MAGGIORE 6|BOLOGNA|40124", "LUCA|VIA DELL'ORTO 1|BOLOGNA|40121"));
    }

    void EnterSubjectsAndPlan()
    {
        clerk.Open("Materie");
        Insert("frqrlMaterie", {{"xdesMatLDesc", "TEDESCO"}});
        Insert("frqrlMaterie", {{"xdesMatLDesc", "STORIA"}});
        clerk.Open("Piani Studio");
        Insert("frqrlPianiStudio", {{"xdesPstLDesc", "BIENNIO"}});
        Insert("frqrlPianiMaterie", {{"xdliMatRmaId", "ted"}, {"xdliOanId", "4"}});
        Insert("frqrlPianiMaterie", {{"xdliMatRmaId", "sto"}, {"xdliOanId", "2"}});
    }

    void EnterClasses()
    {
        clerk.Open("Classi");
        for (const char *section : {"A", "B"}) {
            Insert("frqrlClassi", {{"xdliAcsId", "1"}, {"xdliSezId", section}, {"xdliDwgSedId", "rm"}});
            Insert("frqrlClassiPiani", {{"xdliPstId", "bien"}});
        }
    }

    void AppointTeacher(const QString &subject)
    {
        clerk.Open("Classi Materie Docenti");
        clerk.Select("frqrlCMDMaterie/grFrame", subject);
        Insert("frqrlCMDDocenti", {{"xdliAnaId", "kof"}});
        EXPECT_THAT(clerk.Rows("frqrlCMDDocenti/grFrame"), ElementsAre("KOFLER|EVA"));
    }

    void ConfigureScale()
    {
        AddToTable("Componenti", {{"xdesCmpLDesc", "Orale"}, {"xdesCmpSDesc", "O"}, {"xdeiCmpPeso", "1"}});
        AddToTable("Livelli", {{"xdesLivLDesc", "Buono"}, {"xdesLivSDesc", "B"}});
        AddToTable("Scale", {{"xdesScaDesc", "Giudizi"}});
        clerk.Open("Scale - Componenti");
        Insert("frqrsCmpSca", {{"xdliCmpId", "ora"}});
        clerk.Open("Scale - Livelli");
        Insert("frqrsScaLiv", {{"xdliLivello", "buo"}, {"xdeiValore", "8"}});
    }

    void ConfigureSession()
    {
        AddToTable("Sessioni scolastiche", {{"xdesSesDesc", "Trimestre"}});
        clerk.Open("Anno - Sessioni - Classi");
        Insert("frqrsAnsSesDwg", {{"xdliSessione", "tri"}});
        clerk.Expect("Seleziona le classi da associare").Then([this] {
            clerk.Key("Ctrl+A");
            Finish("Confermi l'associazione");
        });
        clerk.Trigger("aAddCls");
    }

    void AssignComponents()
    {
        clerk.Open("Classi - Materie - Componenti");
        for (const char *list : {"lvClsSes", "lvMatCls", "lvCmpSca"}) {
            clerk.Focus(list);
            clerk.Key("Ctrl+A");
        }
        clerk.Click("buApply");
        EXPECT_THAT(Assignments(0), ElementsAre("1A ORDINARIO|STORIA|Orale", "1A ORDINARIO|TEDESCO|Orale",
                                                "1B ORDINARIO|STORIA|Orale", "1B ORDINARIO|TEDESCO|Orale"));
    }

    void RollIntoNextYear()
    {
        clerk.Open("Classi");
        clerk.Expect("Duplicazione Classi").Then([this] { Finish("Confermi la duplicazione"); });
        clerk.Trigger("obClassiClone");

        clerk.Open("Anno - Sessioni - Classi");
        clerk.Choose("cbAnniScolastici", YearText(+1));
        Insert("frqrsAnsSesDwg", {{"xdliSessione", "tri"}});

        clerk.Open("Classi - Materie - Componenti");
        clerk.Expect("Duplicazione Classi").Then([this] { Finish("Confermi la duplicazione"); });
        clerk.Click("sbCloneClsMatCmp");
        EXPECT_EQ(Assignments(+1), Assignments(0));

        clerk.Expect("finestre aperte").Press("Sì");
        clerk.Expect("Parametri").Then([this] {
            clerk.Choose(ZYUP_AnsId, YearText(+1));
            clerk.Click("OK");
        });
        clerk.Open("Parametri");
        AppointTeacher("STORIA");
    }

    void AlignDatabase()
    {
        DeliverDelta();
        clerk.Expect("Allinea database").Then([this] {
            clerk.Type("edVersion", "040001");
            clerk.Type("edDeltas", folder.path());
            clerk.Type("edLogs", folder.path());
            clerk.Click("OK");
        });
        clerk.Expect("Allineamento DATABASE").Then([this] {
            clerk.Expect("ultimo BACKUP MANUALE").Press("Continua comunque");
            clerk.Expect("Allineamento terminato con SUCCESSO");
            for (const char *button : {"Avanti >", "Backup dati eseguito", "Avanti >", "Esegui", "Esci"})
                clerk.Click(button);
        });
        clerk.Open("Allinea database");
        EXPECT_EQ(Stored("SELECT sAulLDesc FROM TAul_Aule"), "AULA MAGNA");
    }

    void GoOnWorking()
    {
        OpenRegistry("ALUNNI");
        AddPerson({"verdi", "ugo", "02012013", "modena", "m"});
        EXPECT_THAT(StoredRows(R"(
            SELECT sAnaNome FROM TAna_Anagrafiche JOIN TAnaCag USING (iAnaId) WHERE iCagId = 1 ORDER BY sAnaCagCode)"),
                    ElementsAre("LUCA", "SARA", "UGO"));

        AppointTeacher("TEDESCO");
        EXPECT_THAT(StoredRows(R"(
            SELECT EXTRACT(YEAR FROM council.dStart) - CAST(:firstYear AS INTEGER), sClsDesc, sMatLDesc
            FROM TClsMatAna council JOIN VCls_Classi USING (iClsId) JOIN TMat_Materie USING (iMatId)
            ORDER BY 1, 3)",
                               {{"firstYear", YearText(0).left(4)}}),
                    ElementsAre("0|1A ORDINARIO|TEDESCO", "1|1A ORDINARIO|STORIA", "1|1A ORDINARIO|TEDESCO"));
    }

private:
    using Entries = std::initializer_list<std::pair<QString, QString>>;

    void OpenRegistry(const QString &category)
    {
        clerk.Expect("Impostazione filtro").Then([&] { ChooseWholeCategory(clerk, category); });
        clerk.Open("Dati anagrafici");
    }

    void AddPerson(const QStringList &fields) { Add("frAnaSubject", fields); }

    /// Types into the first fields of a new row, one after the other.
    void Add(const QString &frame, const QStringList &fields)
    {
        clerk.Focus(frame);
        clerk.Trigger(frame + "/xacInsert");
        for (const QString &text : fields) {
            clerk.TypeHere(text);
            clerk.Key("Tab");
        }
        clerk.Key("Ctrl+S");
    }

    void Insert(const QString &frame, Entries entries)
    {
        clerk.Trigger(frame + "/xacInsert");
        for (const auto &[edit, text] : entries)
            clerk.Type(frame + '/' + edit, text);
        clerk.Key("Ctrl+S");
    }

    void AddToTable(const QString &command, Entries entries)
    {
        clerk.Open(command);
        Insert("frqrsSimpleTab", entries);
    }

    /// Takes what a wizard proposes.
    void Finish(const QString &question)
    {
        if (clerk.IsVisible("buNext"))
            clerk.Click("buNext");
        clerk.Expect(question).Press("Sì");
        clerk.Click("buOk");
    }

    /// Packs the documentation's example, as a release would.
    void DeliverDelta()
    {
        const QString name = folder.filePath("DSQL_JX_040000-040001");
        ASSERT_TRUE(
            QFile::copy(QCoreApplication::applicationDirPath() + "/../test-files/example-delta.xml", name + ".XML"));
        ASSERT_EQ(QProcess::execute("zip", {"-qjm", "-P", "segreta", name + ".ZIP", name + ".XML"}), 0);
        qputenv("JAL_ARCHIVE_PASSWORD", "segreta");
    }

    QString YearText(int offset)
    {
        return Stored("SELECT sAnsAnnoDesc FROM VAns_AnniScolast WHERE iAnsId = :id", {{"id", firstYear + offset}})
            .toString();
    }

    QStringList Assignments(int yearOffset)
    {
        return StoredRows(R"(
            SELECT sClsDesc, sMatLDesc, sCmpLDesc
            FROM TAnsSesDwg session
            JOIN TClsSes USING (iAnsSesDwgId) JOIN VCls_Classi USING (iClsId)
            JOIN TClsSesMat USING (iClsSesId) JOIN TMatRma USING (iMatRmaId) JOIN TMat_Materie USING (iMatId)
            JOIN TClsMatCmp USING (iClsSesMatId) JOIN TCmpSca USING (iCmpScaId) JOIN TCmp_Componenti USING (iCmpId)
            WHERE session.iAnsId = :year
            ORDER BY 1, 2)",
                          {{"year", firstYear + yearOffset}});
    }

    const int firstYear = xgvmGlobalVar.AsInteger(ZYUP_AnsId);
    MainWindow window;
    Clerk clerk{window};
};

TEST_F(FirstSchoolYear, GoesFromAnEmptyDatabaseIntoTheNextYear)
{
    EnterFamily();
    EnterTeacher();
    EnterSubjectsAndPlan();
    EnterClasses();
    AppointTeacher("TEDESCO");
    ConfigureScale();
    ConfigureSession();
    AssignComponents();
    RollIntoNextYear();
    AlignDatabase();
    GoOnWorking();
}
