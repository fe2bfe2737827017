#include "database/example_school.h"
#include "platform/controls/idle.h"
#include "platform/controls/widgets.h"
#include "platform/forms/child_form.h"
#include "platform/forms/ordered_grid.h"
#include "tests/support/window_test.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using testing::ElementsAre;

namespace {

class ScaleFrame : public TfrZyDBRWGrid
{
public:
    explicit ScaleFrame(QWidget *parent) : TfrZyDBRWGrid(parent, "Scale")
    {
        SetColumns({{"sScaDesc", "Scala"}});
        DetailPage().Text("xdeScale", "Scala", "sScaDesc");
    }
};

class LevelFrame : public TfrZyOrdGrid
{
public:
    explicit LevelFrame(QWidget *parent) : TfrZyOrdGrid(parent, "Livelli")
    {
        SetColumns({{"iScaLivOrd", "Ordine"}, {"iScaLivValore", "Valore"}});
        SetQueryOrder("UPDATE TScaLiv SET iScaLivOrd = :iScaLivOrd WHERE iScaLivId = :iScaLivId", "iScaLivId",
                      "iScaLivOrd");
        auto page = DetailPage();
        page.Lookup("xdlLevel", "Livello",
                    {.list = "SELECT iLivId, sLivLDesc FROM TLiv_Livelli", .key = "iLivId", .shows = "sLivLDesc"});
        page.Number("xdeValue", "Valore", "iScaLivValore");
        page.Date("xdeDeleted", "Cancellato il", "dDelete");
        page.Check("xdcPass", "Sufficiente", "iScaLivSufficiente");
    }
};

/// A master above its ordered detail: the shape of most windows.
class ScaleForm : public TfmZyChildDB
{
public:
    explicit ScaleForm(QWidget *parent) : TfmZyChildDB(parent, "Scale")
    {
        auto *master = Named<ScaleFrame>("scales", this);
        auto *detail = Named<LevelFrame>("levels", this);
        Body()->addWidget(Split(Qt::Vertical, {{master, 1}, {detail, 1}}));
        scales->AutoBuildSQL = levels->AutoBuildSQL = true;
        master->SetDataSet(scales);
        detail->SetDataSet(levels);
        detail->FollowMaster(*master->xdsMain, "iScaId");
        scales->Open();
    }

    TZyQueryCollection *scales = new TZyQueryCollection(this, "xqcScales", "SELECT * FROM TSca_Scale ORDER BY iScaId");
    TZyQueryCollection *levels =
        new TZyQueryCollection(this, "xqcLevels", "SELECT * FROM TScaLiv WHERE iScaId = :iScaId ORDER BY iScaLivOrd");
};

/// A dialog with a body of two edits, under the buttons that every dialog has.
class TwoEdits : public TfmZyDialog
{
public:
    explicit TwoEdits(QWidget *parent) : TfmZyDialog(parent, "Due campi")
    {
        for (const char *name : {"edFirst", "edSecond"}) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(name);
            Body()->addWidget(edit);
        }
    }
};

class Frames : public WindowTest
{
protected:
    Frames()
    {
        Sql("UPDATE TScaLiv SET iScaLivValore = 10 * iScaLivOrd WHERE iScaId = :id", inWords);
        TfmZyChildGen::ShowAsChild(CreateForm<ScaleForm>(&window));
        clerk.Select("scales/grFrame", "GIUDIZI");
    }

    QStringList StoredLevels()
    {
        return StoredRows("SELECT iScaLivOrd, iScaLivValore FROM TScaLiv WHERE iScaId = :id ORDER BY 1", inWords);
    }

    const TZyFieldValue inWords{{"id", example::scale::inWords}};
};

} // namespace

TEST_F(Frames, AskAboutAnUnsavedDetailBeforeItsMasterMovesOrTheWindowCloses)
{
    clerk.Type("xdeValue", "11");
    clerk.Expect("modifiche non salvate").Press("Annulla");
    clerk.Select("scales/grFrame", "DECIMALE");
    EXPECT_EQ(clerk.CurrentRow("scales/grFrame"), "GIUDIZI");
    EXPECT_EQ(clerk.Text("xdeValue"), "11");

    clerk.Expect("modifiche non salvate").Press("Sì");
    clerk.Select("scales/grFrame", "DECIMALE");
    EXPECT_EQ(clerk.Rows("levels/grFrame").size(), 10);
    EXPECT_THAT(StoredLevels(), ElementsAre("1|11", "2|20", "3|30"));

    clerk.Select("scales/grFrame", "GIUDIZI");
    clerk.Type("xdeValue", "12");
    clerk.Expect("modifiche non salvate").Press("Annulla");
    clerk.CloseForm();
    EXPECT_EQ(workspace->Forms().size(), 1U);
    clerk.Expect("modifiche non salvate").Press("No");
    clerk.CloseForm();
    EXPECT_TRUE(workspace->Forms().empty());
    EXPECT_EQ(StoredLevels().first(), "1|11");
}

TEST_F(Frames, KeepTheirFocusBehindAnotherTabAndComeForwardToAsk)
{
    clerk.Type("xdeValue", "11");
    TfmZyChildGen *first = workspace->Forms().front();
    TfmZyChildGen::ShowAsChild(CreateForm<ScaleForm>(&window));
    clerk.Settle();

    clerk.Expect("modifiche non salvate").Press("Annulla");
    first->parentWidget()->close();
    clerk.Settle();
    EXPECT_EQ(&clerk.Front(), first);
    EXPECT_EQ(clerk.Focused(), "xdeValue");
}

// A detail's row may go with its master's, which F5 in the detail then takes from the master's list; and a refusal met
// from another frame is given in its own, where F5 works.
TEST_F(Frames, ReadTheirMasterAgainAtF5WhenAnotherHasDeletedItsRow)
{
    const TZyFieldValue scale{{"id", 7}};
    Sql("INSERT INTO TSca_Scale (iScaId, sScaDesc) VALUES (:id, 'PROVVISORIA')", scale);
    Sql("INSERT INTO TScaLiv (iScaLivId, iScaId, iLivId, iScaLivOrd) SELECT :id, :id, MIN(iLivId), 1 FROM TLiv_Livelli",
        scale);
    clerk.Key("F5");
    clerk.Select("scales/grFrame", "PROVVISORIA");
    clerk.Type("xdeValue", "11");
    Sql("DELETE FROM TScaLiv WHERE iScaId = :id", scale);
    Sql("DELETE FROM TSca_Scale WHERE iScaId = :id", scale);

    clerk.Focus("scales/grFrame");
    clerk.Expect("modifiche non salvate").Press("Sì");
    clerk.Expect("L'elemento è stato cancellato da un altro utente: premere F5 per rileggere l'elenco.");
    clerk.Key("F5");

    // Her F5 is now the detail's.
    clerk.Expect("L'elemento è stato cancellato da un altro utente.");
    clerk.Key("F5");
    EXPECT_THAT(clerk.Rows("scales/grFrame"), testing::Not(testing::Contains(HasText("PROVVISORIA"))));
    EXPECT_THAT(clerk.Rows("levels/grFrame"), testing::Not(testing::IsEmpty()));
}

TEST_F(Frames, TakeNoDetailWhileTheMasterIsNotStored)
{
    clerk.Trigger("scales/xacInsert");
    EXPECT_FALSE(clerk.IsEnabled("levels/xacInsert"));
    EXPECT_THAT(clerk.Rows("levels/grFrame"), ElementsAre());
    clerk.Key("Esc");
    EXPECT_TRUE(clerk.IsEnabled("levels/xacInsert"));
}

TEST_F(Frames, KeepTheOrderDense)
{
    clerk.Key("F11, Alt+Down, Alt+Down");
    EXPECT_THAT(StoredLevels(), ElementsAre("1|20", "2|30", "3|10"));
    EXPECT_EQ(clerk.CurrentRow("grFrame"), "3|10");

    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Key("Ctrl+Home, Ctrl+Del");
    EXPECT_THAT(StoredLevels(), ElementsAre("1|30", "2|10"));
}

TEST_F(Frames, RefuseWhatAnEditCannotTakeAndKeepTheFocusThere)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"xdeValue", "sei", "non è un numero intero"},
        {"xdeDeleted", "31/02/2020", "non è una data valida"},
        {"xdeDeleted", "1/2/20", "non è una data valida"},
        {"xdlLevel", "%", "Nessun elemento corrisponde"},
    };
    for (const auto &[edit, text, refusal] : cases) {
        clerk.Type(edit, text);
        for (const char *key : {"Tab", "Ctrl+S"}) {
            clerk.Expect(refusal);
            clerk.Key(key);
            EXPECT_EQ(clerk.Focused(), edit);
            EXPECT_EQ(clerk.Text(edit), text);
        }
        clerk.Key("Esc");
    }

    clerk.Type("xdeScale", "PRIMA");
    QApplication::clipboard()->setText(QString(10000, 'x'));
    clerk.Key("Ctrl+V");
    EXPECT_EQ(clerk.Text("xdeScale"), "PRIMA");
}

TEST_F(Frames, StoreWhatTheEditsPick)
{
    clerk.Type("xdlLevel", "non class");
    clerk.Key("Return");
    EXPECT_EQ(clerk.Text("xdlLevel"), "NON CLASSIFICATO");
    clerk.Type("xdeDeleted", "1.2.2020");
    clerk.Key("Tab, Space, Shift+Tab, F8, Right, Return, Ctrl+S");

    EXPECT_THAT(
        StoredRows(
            R"(SELECT sLivLDesc, CAST(s.dDelete AS DATE), iScaLivSufficiente FROM TScaLiv s JOIN TLiv_Livelli USING (iLivId)
                              WHERE iScaId = :id AND iScaLivOrd = 1)",
            inWords),
        ElementsAre("NON CLASSIFICATO|02/02/2020|1"));
}

TEST_F(Frames, TakeAPastedTextAsOneLine)
{
    clerk.Type("xdeScale", "A");
    QApplication::clipboard()->setText("DUE\r\nRIGHE\n");
    clerk.Key("Ctrl+V");
    clerk.Find<QLineEdit>("xdeScale").paste(); // as the context menu does
    clerk.Key("Ctrl+S");
    EXPECT_EQ(Stored("SELECT sScaDesc FROM TSca_Scale WHERE iScaId = :id", inWords), "ADUE RIGHEDUE RIGHE");
}

TEST_F(Frames, TypeNothingForAnAcceleratorThatIsNotInUse)
{
    clerk.Focus("xdeScale");
    QTest::keyClick(window.focusWidget(), 'z', Qt::AltModifier);
    EXPECT_EQ(clerk.Text("xdeScale"), "GIUDIZI");
}

TEST_F(Frames, CloseOnlyTheCalendarOnEsc)
{
    clerk.Type("xdeValue", "11");
    clerk.Focus("xdeDeleted");
    clerk.Key("F8, Esc");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(clerk.Text("xdeValue"), "11");
}

TEST_F(Frames, KeepTheChoiceAmongRowsThatReadAlike)
{
    Sql("UPDATE TLiv_Livelli SET sLivLDesc = 'UGUALE'");
    clerk.Key("F11, Ctrl+End");
    const auto &lookup = clerk.Find<TZyDBLookupEdit>("xdlLevel");
    const int chosen = lookup.Key();
    clerk.Focus("xdlLevel");
    clerk.Key("End, X, Backspace, Tab");
    EXPECT_EQ(lookup.Key(), chosen);
}

TEST_F(Frames, ShowTheNewRowEverywhereAlsoWhenOneEditCannot)
{
    clerk.Find<TZyDBLookupEdit>("xdlLevel").OnDisplay.Add(&clerk, [] { throw SilentAbort(); });
    clerk.Key("F11, Down");
    EXPECT_EQ(clerk.Text("xdeValue"), "20");
}

TEST_F(Frames, GoToTheRowThatWasClickedAlsoWhenASaveMovesIt)
{
    clerk.Find<TZyDBGrid>("levels/grFrame").SetColumns({{"iScaLivValore", "Valore"}});
    clerk.Find<TZyDBGrid>("levels/grFrame").SetIndex(0);
    clerk.Type("xdeValue", "99");
    clerk.Expect("modifiche non salvate").Press("Sì");
    clerk.Select("levels/grFrame", "30");
    EXPECT_EQ(clerk.Text("xdeValue"), "30");
    EXPECT_EQ(clerk.CurrentRow("levels/grFrame"), "30");
}

TEST_F(Frames, NarrowAndSortASearchWithoutPlaceholders)
{
    clerk.Focus("xdlLevel");
    clerk.Expect("Livello").Then([&] {
        clerk.TypeHere("\u200Bd\u3164");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("DIECI", "DUE"));
        clerk.TypeHere("'");
        EXPECT_FALSE(clerk.IsEnabled("buOk"));
        clerk.Key("Backspace, Down, Return");
    });
    clerk.Key("F8");
    EXPECT_EQ(clerk.Text("xdlLevel"), "DUE");
}

TEST_F(Frames, ObeyKeysThatWereTypedAhead)
{
    clerk.Focus("xdeScale");
    for (const char *name : {"prima", "seconda"}) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Insert);
        QTest::keyClicks(window.focusWidget(), name);
        QTest::keyClick(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(Count("TSca_Scale WHERE sScaDesc IN ('GIUDIZI', 'prima', 'seconda')"), 3);
}

TEST_F(Frames, FindARowAsTheClerkTypesInTheGrid)
{
    clerk.TypeHere("deci");
    EXPECT_EQ(clerk.CurrentRow("grFrame"), "DECIMALE");

    // Rows in an order of their own are found too, in any column; a click on a title leaves their order.
    clerk.Select("scales/grFrame", "GIUDIZI");
    clerk.Focus("levels/grFrame");
    clerk.TypeHere("30");
    EXPECT_EQ(clerk.CurrentRow("levels/grFrame"), "3|30");
    const QStringList ordered = clerk.Rows("levels/grFrame");
    QHeaderView &titles = *clerk.Find<QTableView>("levels/grFrame").horizontalHeader();
    QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, {titles.sectionViewportPosition(1) + 5, 5});
    QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, {titles.sectionViewportPosition(1) + 5, 5});
    EXPECT_EQ(clerk.Rows("levels/grFrame"), ordered);
}

TEST_F(Frames, TurnAnExceptionIntoOneMessageAndAnAbortIntoNone)
{
    auto &scales = clerk.Find<TZyQueryCollection>("xqcScales");
    {
        const QObject owner;
        scales.BeforeOpen.Add(&owner, [] { throw SilentAbort(); });
        clerk.Key("F5");
    }
    QObject owner;
    scales.BeforeOpen.Add(&owner, [] { throw std::logic_error("broken"); });
    clerk.Expect("Errore imprevisto");
    clerk.Key("F5");

    clerk.Expect("sempre");
    OnIdle(&owner, [] { throw EZyException("Fallisce sempre."); });
    clerk.Wait(50);
    EXPECT_EQ(clerk.CurrentRow("grFrame"), "GIUDIZI");
}

TEST_F(Frames, ADialogIsTabbedThroughItsBodyBeforeItsButtons)
{
    TwoEdits dialog(&window);
    clerk.Expect("Due campi").Then([&] {
        clerk.Settle();
        QStringList order;
        for (int step = 0; step < 4; ++step) {
            order << QApplication::focusWidget()->objectName();
            clerk.Key("Tab");
        }
        EXPECT_THAT(order, ElementsAre("edFirst", "edSecond", "buOk", "buCancel"));
        EXPECT_TRUE(dialog.buOk->isDefault());
        clerk.Click("Annulla");
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
}
