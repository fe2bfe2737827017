#include "tests/sessions/sessions_test.h"

#include "sessions/assignment/assignment_window.h"
#include "tests/support/progress_watch.h"

#include <QTreeWidget>

using namespace example;

class Assignments : public SessionsTest
{
protected:
    void Open() { clerk.Open("Classi - Materie - Componenti"); }

    void SelectOnly(const QString &list, const QStringList &rows)
    {
        for (const QString &row : rows)
            clerk.Select(list, row, row == rows.first() ? Qt::NoModifier : Qt::ControlModifier);
    }

    /// The node reached through these labels; the root for none.
    QTreeWidgetItem &Node(const QStringList &path)
    {
        QTreeWidgetItem *node = clerk.Find<QTreeWidget>("tvMatCmp").invisibleRootItem();
        for (const QString &label : path) {
            const qsizetype child = Labels(*node).indexOf(label);
            if (child < 0)
                throw std::runtime_error("no node " + label.toStdString());
            node = node->child(static_cast<int>(child));
        }
        return *node;
    }

    static QStringList Labels(const QTreeWidgetItem &parent)
    {
        QStringList labels;
        for (int child = 0; child < parent.childCount(); ++child)
            labels << parent.child(child)->text(0);
        return labels;
    }

    void DeleteNode(const QStringList &path, const QString &answer = "Sì")
    {
        const QString what = QStringList{"classe", "materia", "componente"}[path.size() - 1];
        QTreeWidgetItem &node = Node(path);
        node.treeWidget()->setCurrentItem(&node);
        clerk.Expect(QString("Cancellare l'associazione della %1 %2?").arg(what, path.last())).Press(answer);
        clerk.Trigger("acDelNode");
    }

    /// The numbers of a class's subject rows and component rows, among those valid for its school year.
    QString Assigned(int iClsId)
    {
        return StoredRows(R"(
            SELECT COUNT(DISTINCT iClsSesMatId), COUNT(iClsMatCmpId)
            FROM TCls_Classi
            JOIN TClsSes USING (iClsId, dStart, dEnd)
            JOIN TClsSesMat USING (iClsSesId, dStart, dEnd)
            LEFT JOIN TClsMatCmp USING (iClsSesMatId, dStart, dEnd)
            WHERE iClsId = :id)",
                          {{"id", iClsId}})
            .first();
    }

    QStringList EveryKey()
    {
        return StoredRows(R"(
            SELECT iClsSesId, iClsSesMatId, iClsMatCmpId
            FROM TClsSes LEFT JOIN TClsSesMat USING (iClsSesId) LEFT JOIN TClsMatCmp USING (iClsSesMatId)
            ORDER BY 1, 2, 3)");
    }

    void JoinFirstSession(int iClsId)
    {
        Sql("INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId) VALUES (:class, :session, :class)",
            {{"class", iClsId}, {"session", session::first}});
    }

    void Duplicate(std::function<void()> steps)
    {
        clerk.Expect("Duplicazione Classi/Materie/Componenti").Then(std::move(steps));
        clerk.Click("sbCloneClsMatCmp");
    }
};

TEST_F(Assignments, OfferTheSubjectsThatEverySelectedClassHas)
{
    JoinFirstSession(thisYear::class1C); // mathematics in two plans
    JoinFirstSession(thisYear::class2C); // no plan
    Open();
    SelectOnly("lvClsSes", {"1C"});
    EXPECT_EQ(clerk.Rows("lvMatCls").size(), 10);
    SelectOnly("lvClsSes", {"1C", "2C"});
    EXPECT_THAT(clerk.Rows("lvMatCls"), IsEmpty());

    int loads = 0;
    const QObject counter;
    QObject::connect(&clerk.Find<QTreeWidget>("lvClsSes"), &QTreeWidget::itemSelectionChanged, &counter,
                     [&] { ++loads; });
    clerk.Key("Ctrl+I");
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(clerk.Rows("lvMatCls"),
                ElementsAre("INGLESE", "ITALIANO", "MATEMATICA", "SCIENZE MOTORIE", "SCIENZE NATURALI", "STORIA"));
}

TEST_F(Assignments, AreAppliedOnlyWhereTheyAreMissing)
{
    Open();
    SelectOnly("lvClsSes", {"2A", "4A", "2B"});
    SelectOnly("lvMatCls", {"INGLESE", "ITALIANO"});
    SelectOnly("lvCmpSca", {"COMPORTAMENTO|GIUDIZI", "ORALE"});
    clerk.Click("Applica >>");

    EXPECT_EQ(Assigned(thisYear::class2A), "9|20"); // it had nine subjects, written and oral
    EXPECT_EQ(Assigned(thisYear::class4A), "2|4");
    EXPECT_EQ(Assigned(thisYear::class2B), "2|4");
    EXPECT_THAT(Labels(Node({"4A SCIENTIFICO"})), ElementsAre("ITALIANO", "INGLESE"));
    EXPECT_THAT(Labels(Node({"4A SCIENTIFICO", "INGLESE"})), ElementsAre("ORALE-DECIMALE", "COMPORTAMENTO-GIUDIZI"));

    const QStringList once = EveryKey();
    clerk.Click("Applica >>");
    EXPECT_EQ(EveryKey(), once);
}

TEST_F(Assignments, ShowHowFarTheyHaveGotAndTakeTheirProgressAwayAfterAnError)
{
    const int refused = Stored("SELECT iClsSesId FROM TClsSes WHERE iClsId = :id", {{"id", thisYear::class2B}}).toInt();
    Sql(QString("ALTER TABLE TClsSesMat ADD CONSTRAINT ckRefused CHECK (iClsSesId <> %1)").arg(refused));
    Open();
    SelectOnly("lvClsSes", {"4A", "2B"});
    SelectOnly("lvMatCls", {"INGLESE", "ITALIANO"});
    SelectOnly("lvCmpSca", {"SCRITTO", "ORALE"});
    ProgressWatch progress;
    QStringList shownWithTheError; // the tree, which the message covers
    clerk.Expect("Un valore non è ammesso nel suo campo.").Then([&] {
        const QTreeWidget &tree = *window.findChild<QTreeWidget *>("tvMatCmp");
        for (const QTreeWidgetItem *node : tree.findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            shownWithTheError << node->text(0);
        clerk.Click("OK");
    });
    clerk.Click("Applica >>");

    const QString what = "Associazione delle materie e delle componenti alle classi|";
    EXPECT_THAT(progress.seen, ElementsAre(what + "1 di 8", what + "2 di 8", what + "3 di 8", what + "4 di 8"));
    EXPECT_EQ(ProgressWatch::Left(), 0);
    EXPECT_EQ(Assigned(thisYear::class4A), "2|4");
    EXPECT_EQ(Assigned(thisYear::class2B), "0|0");
    EXPECT_THAT(shownWithTheError, testing::IsSupersetOf({"4A SCIENTIFICO", "ITALIANO", "INGLESE"}));
    EXPECT_THAT(Labels(Node({"4A SCIENTIFICO"})), ElementsAre("ITALIANO", "INGLESE"));
}

TEST_F(Assignments, NeedAClassASubjectAndAComponent)
{
    const QStringList before = EveryKey();
    Open();
    for (const auto &[action, what] :
         {std::pair("aCmpScaDelSel", "componente."), {"aMatClsDelSel", "materia."}, {"aClsSesDelSel", "classe."}}) {
        clerk.Trigger(action);
        clerk.Expect(QString("Selezionare almeno una ") + what);
        clerk.Click("buApply");
    }
    EXPECT_EQ(EveryKey(), before);
}

TEST_F(Assignments, ShowNothingWithoutClassesSessionsOrAYear)
{
    const auto expectNothing = [&] {
        for (const char *view : {"lvClsSes", "lvMatCls", "tvMatCmp"})
            EXPECT_THAT(clerk.Rows(view), IsEmpty()) << view;
        clerk.Expect("Selezionare almeno una classe.");
        clerk.Click("buApply");
    };
    Open();
    dynamic_cast<TfmqrsClsMatCmp &>(clerk.Front()).SetDefaultiAnsSesDwgId(session::final);
    EXPECT_EQ(clerk.Text("cbAnsSesDwg"), "SECONDO QUADRIMESTRE");
    expectNothing();

    clerk.Choose("cbAnsSesDwg", "PRIMO QUADRIMESTRE");
    EXPECT_EQ(clerk.Rows("lvClsSes").size(), 8);
    clerk.Choose("cbAnniScolastici", Year(+2));
    expectNothing();

    clerk.CloseForm();
    xgvmGlobalVar.SetValues(ZYUP_AnsId, 1); // before the institute began
    Open();
    expectNothing();
}

TEST_F(Assignments, NameNoScaleWhenThereIsOnlyOne)
{
    dmqrsDataSets->SetInsAutoCmpSca(true);
    Sql("UPDATE TCls_Classi SET iIndId = NULL WHERE iClsId = :id", {{"id", thisYear::class1A}});
    Open();
    EXPECT_THAT(clerk.Rows("lvCmpSca"), ElementsAre("SCRITTO", "ORALE", "PRATICO"));
    EXPECT_THAT(Labels(Node({"1A", "LATINO"})), ElementsAre("SCRITTO", "ORALE"));
}

TEST_F(Assignments, AreDeletedAtEachLevel)
{
    const QString second = "2A SCIENTIFICO";
    Open();
    clerk.Trigger("aExpTree");
    DeleteNode({second}, "No");
    DeleteNode({second, "LATINO", "ORALE-DECIMALE"});
    EXPECT_EQ(Assigned(thisYear::class2A), "9|17");
    EXPECT_TRUE(Node({second, "LATINO"}).isExpanded());
    DeleteNode({second, "LATINO", "SCRITTO-DECIMALE"});
    EXPECT_EQ(Assigned(thisYear::class2A), "8|16");
    DeleteNode({second, "STORIA"});
    EXPECT_EQ(Assigned(thisYear::class2A), "7|14");
    DeleteNode({second});
    EXPECT_EQ(Assigned(thisYear::class2A), "0|0");

    EXPECT_EQ(Assigned(thisYear::class1A), "9|18");
    EXPECT_EQ(Count("TClsSes WHERE iClsId = :id", {{"id", thisYear::class2A}}), 1);
    EXPECT_THAT(Labels(Node({})), ElementsAre("1A SCIENTIFICO", "3A SCIENTIFICO", "1B LINGUISTICO"));
}

TEST_F(Assignments, WithMarksOrTaxonomiesStayWhole)
{
    const QStringList before = EveryKey();
    const int marks = Count("TVot_Voti");
    Open();
    for (const QStringList &path : {QStringList{"3A SCIENTIFICO"},
                                    {"1A SCIENTIFICO", "STORIA"},
                                    {"1A SCIENTIFICO", "MATEMATICA", "SCRITTO-DECIMALE"}}) {
        clerk.Expect("L'elemento è in uso in altri dati e non può essere cancellato.");
        DeleteNode(path);
    }
    EXPECT_EQ(EveryKey(), before);
    EXPECT_EQ(Count("TVot_Voti"), marks);
}

TEST_F(Assignments, AreDuplicatedIntoNextYearOnceAndReportTheClassesThatAreNotThere)
{
    const auto duplicateTwoClasses = [&] {
        Duplicate([&] {
            clerk.Trigger("obSelectInvert");
            EXPECT_FALSE(clerk.IsEnabled("buNext"));
            for (const char *className : {"1A", "2A"}) {
                clerk.Select("clSelectClassi", className);
                clerk.Key("Space");
            }
            clerk.Click("buNext");
            EXPECT_EQ(clerk.Text("cbNewAnno"), Year(+1));

            const QStringList before = EveryKey();
            clerk.Expect("Confermi la duplicazione ?").Press("No");
            clerk.Click("buOk");
            EXPECT_EQ(EveryKey(), before);

            clerk.Expect("Confermi la duplicazione ?").Press("Sì");
            clerk.Expect("non presenti nel nuovo anno scolastico: \n\n2A SCIENTIFICO\n");
            clerk.Click("buOk");
        });
    };
    Open();
    duplicateTwoClasses();
    EXPECT_EQ(Assigned(nextYear::class1A), "9|18");
    EXPECT_EQ(clerk.Text("cbAnniScolastici"), Year(+1));
    EXPECT_THAT(Labels(Node({})), ElementsAre("1A SCIENTIFICO"));

    const QStringList once = EveryKey();
    clerk.Choose("cbAnniScolastici", Year(0));
    duplicateTwoClasses();
    EXPECT_EQ(EveryKey(), once);
}

TEST_F(Assignments, DuplicatedUpToAFailureAreShownInTheTargetSession)
{
    const TZyFieldValue nextYearOf2A{{"year", xgvmGlobalVar.AsInteger(ZYUP_AnsId) + 1}, {"class", thisYear::class2A}};
    Sql("EXECUTE PROCEDURE PQrl_CloneClasse(:year, :class)", nextYearOf2A);
    const int counterpart = Stored("SELECT iFoundClsId FROM PQrl_FindClasse(:year, :class)", nextYearOf2A).toInt();
    Sql(QString(R"(CREATE TRIGGER Fault FOR TClsSesMat BEFORE INSERT AS BEGIN
                       IF ((SELECT iClsId FROM TClsSes WHERE iClsSesId = NEW.iClsSesId) = %1) THEN
                           EXCEPTION EY_Contatore USING ('guasto');
                   END)")
            .arg(counterpart));
    Open();
    QStringList shownWithTheError; // the year and the tree, which the message covers
    Duplicate([&] {
        clerk.Trigger("obSelectInvert");
        for (const char *className : {"1A", "2A"}) {
            clerk.Select("clSelectClassi", className);
            clerk.Key("Space");
        }
        clerk.Click("buNext");
        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Expect("guasto").Then([&] {
            shownWithTheError << window.findChild<QComboBox *>("cbAnniScolastici")->currentText();
            const QTreeWidget &tree = *window.findChild<QTreeWidget *>("tvMatCmp");
            for (int node = 0; node < tree.topLevelItemCount(); ++node)
                shownWithTheError << tree.topLevelItem(node)->text(0);
            clerk.Click("OK");
        });
        clerk.Click("buOk");
        clerk.Click("buCancel");
    });

    EXPECT_EQ(Assigned(nextYear::class1A), "9|18");
    EXPECT_EQ(Assigned(counterpart), "0|0");
    EXPECT_EQ(shownWithTheError, QStringList({Year(+1), "1A SCIENTIFICO"}));
    EXPECT_EQ(clerk.Text("cbAnniScolastici"), Year(+1));
    EXPECT_THAT(Labels(Node({})), ElementsAre("1A SCIENTIFICO"));
}

TEST_F(Assignments, AreDuplicatedOnlyIntoASessionWhichTheWindowThenShows)
{
    Open();
    Duplicate([&] {
        EXPECT_FALSE(clerk.IsEnabled("buOk"));
        clerk.Click("buNext");
        clerk.Choose("cbNewAnno", Year(+2));
        EXPECT_THAT(clerk.Rows("cbNewSessione"), IsEmpty());
        EXPECT_FALSE(clerk.IsEnabled("buOk"));

        clerk.Choose("cbNewAnno", Year(0));
        clerk.Choose("cbNewSessione", "SECONDO QUADRIMESTRE");
        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Click("buOk");
    });
    EXPECT_EQ(clerk.Text("cbAnsSesDwg"), "SECONDO QUADRIMESTRE");
    EXPECT_EQ(Labels(Node({})).size(), 4);
}
