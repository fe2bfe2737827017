#include "tests/office/office_test.h"
#include "tests/support/commit_relay.h"

#include <QTreeWidget>

using namespace example;
using testing::ElementsAre;

// The saves that a clerk starts outside a list's Ctrl+S, each a write of its own or a run of them: a duplication, a
// move, a deletion, a job over the list, an address action, a wizard, the additional fields saved alone. When the
// answer of the first commit is lost, the database is asked whether it took place; and when it cannot be asked, the
// clerk repeats the action once the server is back, and it is not made again.

namespace {

const QString savedAfterAll = "Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, ma il "
                              "salvataggio è avvenuto.";
const QString notKnownYet = "non si può ancora sapere se il salvataggio sia avvenuto";
const QString notRepeated = "Il collegamento con il database si era interrotto mentre l'elemento veniva salvato, ma il "
                            "salvataggio era avvenuto: non è stato ripetuto.";

class LostActionCommit;

/// An action that saves by itself: the window to open, the action, and what the database holds of what it makes.
struct Action
{
    const char *name;
    std::function<void(LostActionCommit &)> open;
    /// Does the action `times` times in a row, with `before(time)` ahead of each; in a wizard, each is a confirmation
    /// of the same wizard.
    std::function<void(LostActionCommit &, int times, const std::function<void(int)> &before)> act;
    std::function<QStringList(LostActionCommit &)> made;
    /// What it holds after the action was done once.
    QStringList once;
};

enum class Server {
    Reachable, ///< when the answer is lost
    Away,      ///< when the answer is lost, and back before she repeats the action
};

class LostActionCommit : public OfficeTest, public testing::WithParamInterface<std::tuple<Action, Server>>
{
public:
    using OfficeTest::Count;
    using OfficeTest::Sql;
    using OfficeTest::StoredRows;

    /// The action's own steps, done as many times as asked. Only the last time is expected to end as it does when
    /// nothing is lost: the others stop at the lost answer.
    static auto Repeated(std::function<void(LostActionCommit &, bool ends)> steps)
    {
        return [steps](LostActionCommit &test, int times, const std::function<void(int)> &before) {
            for (int time = 0; time < times; ++time) {
                before(time);
                steps(test, time == times - 1);
            }
        };
    }
    static auto Repeated(std::function<void(LostActionCommit &)> steps)
    {
        return Repeated([steps](LostActionCommit &test, bool) { steps(test); });
    }

    /// A wizard opened once, whose last page is confirmed `times` times; then left if it is still open.
    static auto Wizard(const QString &title, const QString &start, std::function<void(LostActionCommit &)> choose,
                       const QString &confirmation)
    {
        return [=](LostActionCommit &test, int times, const std::function<void(int)> &before) {
            Clerk &clerk = test.clerk;
            clerk.Expect(title).Then([&, times] {
                choose(test);
                for (int time = 0; time < times; ++time) {
                    before(time);
                    clerk.Expect(confirmation).Press("Sì");
                    clerk.Click("buOk");
                    if (!clerk.Front().isVisible() || clerk.Front().windowTitle() != title)
                        break;
                }
                if (clerk.Front().windowTitle() == title)
                    clerk.Click("buCancel");
            });
            clerk.Trigger(start);
        };
    }

    void Tick(const QString &list, const QString &row)
    {
        clerk.Select(list, row);
        clerk.Key("Space");
    }

    /// Answers a search that the next step opens by typing into it.
    void Search(const QString &caption, const QString &text)
    {
        clerk.Expect(caption).Then([this, text] {
            clerk.TypeHere(text);
            clerk.Key("Return");
        });
    }

    void ShowAddressesOf(int pupil)
    {
        desk.OpenRegistry(pupils);
        desk.GoTo(pupil);
        desk.Enter("frAnaAbt");
    }

    QStringList AddressesOf(int subject)
    {
        return StoredRows(R"(
            SELECT sLocSDesc, sAbtIndirizzo
            FROM TAnaAbt JOIN TAbtLoc USING (iAnaAbtId) JOIN TLoc_Locazioni USING (iLocId) JOIN TAbt_Abitaz USING (iAbtId)
            WHERE iAnaId = :iAnaId
            ORDER BY iLocId)",
                          {{"iAnaId", subject}});
    }

    /// The numbers of a class's subject rows and component rows.
    QString Assigned(int iClsId)
    {
        return StoredRows(R"(
            SELECT COUNT(DISTINCT iClsSesMatId), COUNT(iClsMatCmpId)
            FROM TClsSes
            JOIN TClsSesMat USING (iClsSesId)
            LEFT JOIN TClsMatCmp USING (iClsSesMatId)
            WHERE iClsId = :id)",
                          {{"id", iClsId}})
            .first();
    }

    /// Makes the node of the assignments' tree reached through these labels the current one.
    void SelectNode(const QStringList &path)
    {
        QTreeWidgetItem *node = clerk.Find<QTreeWidget>("tvMatCmp").invisibleRootItem();
        for (const QString &label : path) {
            QTreeWidgetItem *child = nullptr;
            for (int index = 0; index < node->childCount() && !child; ++index) {
                if (node->child(index)->text(0) == label)
                    child = node->child(index);
            }
            if (!child)
                throw std::runtime_error("no node " + label.toStdString());
            node = child;
        }
        node->treeWidget()->setCurrentItem(node);
    }

    /// Deletes the row of the list that has the focus, confirming.
    void DeleteRow()
    {
        clerk.Expect("Confermi la cancellazione").Press("Sì");
        clerk.Key("Ctrl+Del");
    }

    CommitRelay relay{server.Port()};
    Desk desk{relay.Routed(maria)};
    Clerk &clerk = desk.clerk;
    int subjectsAtFirst = Count("TAna_Anagrafiche");
};

const QString lyceumClassesSql = R"(
    SELECT iClsOrdine || ':' || sAcsSDesc || sSezLDesc FROM VCls_Classi
    WHERE iDwgId = :institute AND sClsAnnoScol = (SELECT sClsAnnoScol FROM VCls_Classi WHERE iClsId = :of)
    ORDER BY iClsOrdine)";

const Action actions[] = {
    {
        "PlanDuplicated",
        [](LostActionCommit &test) {
            test.Sql("INSERT INTO TYUsr_Diritti (sYUsrLogin, iDiritto) VALUES ('MARIA', 448)");
            test.clerk.Open("Piani Studio");
            test.clerk.Select("frqrlPianiStudio/grFrame", "SCIENTIFICO BIENNIO");
        },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.clerk.Expect("Confermi la duplicazione ?").Press("Sì");
            test.clerk.Trigger("acClonePst");
        }),
        [](LostActionCommit &test) {
            return test.StoredRows("SELECT sPstLDesc FROM TPst_PianiStudio WHERE sPstLDesc LIKE '%(COPIA)'");
        },
        {"SCIENTIFICO BIENNIO (COPIA)"},
    },
    {
        "ClassesDuplicated",
        [](LostActionCommit &test) { test.clerk.Open("Classi"); },
        LostActionCommit::Wizard(
            "Duplicazione Classi", "obClassiClone",
            [](LostActionCommit &test) {
                test.clerk.Trigger("obSelectInvert");
                test.Tick("clSelectClassi", "2B LIN");
                test.Tick("clSelectClassi", "1C SCI");
                test.clerk.Click("buNext");
            },
            "Confermi la duplicazione ?"),
        [](LostActionCommit &test) {
            return test.StoredRows(lyceumClassesSql, {{"institute", institute::lyceum}, {"of", nextYear::class1A}});
        },
        {"1:1A", "2:2B", "3:1C"},
    },
    {
        "ClassMovedDown",
        [](LostActionCommit &test) {
            test.clerk.Open("Classi");
            test.clerk.Select("frqrlClassi/grFrame", "|1|B|");
        },
        LostActionCommit::Repeated([](LostActionCommit &test) { test.clerk.Key("Alt+Down"); }),
        [](LostActionCommit &test) {
            return test.StoredRows(lyceumClassesSql, {{"institute", institute::lyceum}, {"of", thisYear::class1A}});
        },
        {"1:1A", "2:2A", "3:3A", "4:4A", "5:5A", "6:2B", "7:1B", "8:3B", "9:1C", "10:2C"},
    },
    {
        "PlanSubjectDeleted",
        [](LostActionCommit &test) {
            test.clerk.Open("Piani Studio");
            test.clerk.Select("frqrlPianiStudio/grFrame", "LABORATORIO MUSICALE");
            test.clerk.Select("frqrlPianiMaterie/grFrame", "STORIA");
        },
        LostActionCommit::Repeated([](LostActionCommit &test) { test.DeleteRow(); }),
        [](LostActionCommit &test) {
            return test.StoredRows(R"(
                SELECT item.iMatRmaPstOrdine || ':' || mat.sMatLDesc
                FROM TMatRmaPst item
                JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId
                JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId
                WHERE item.iPstId = :plan
                ORDER BY item.iMatRmaPstOrdine)",
                                   {{"plan", plan::unused}});
        },
        {"1:MUSICA", "2:STORIA DELL'ARTE"},
    },
    {
        "SubjectDeleted",
        [](LostActionCommit &test) {
            test.desk.OpenRegistry(pupils);
            test.desk.GoTo(person::neverEnrolled);
        },
        LostActionCommit::Repeated([](LostActionCommit &test) { test.DeleteRow(); }),
        [](LostActionCommit &test) {
            // Hers, and how many subjects have gone: a retry made again would take the next one.
            return QStringList{
                QString::number(test.Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::neverEnrolled}})),
                QString::number(test.subjectsAtFirst - test.Count("TAna_Anagrafiche"))};
        },
        {"0", "1"},
    },
    {
        "AdditionalFieldSaved",
        [](LostActionCommit &test) {
            test.desk.OpenRegistry(pupils);
            test.desk.GoTo(person::son);
            test.desk.Enter("frAnaCA");
        },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.clerk.Type("frAnaCA/xdeCampo1", "Entra alle 9");
            test.desk.Save();
        }),
        [](LostActionCommit &test) {
            return test.StoredRows("SELECT sXValTesto FROM TXVal_ValoriCA WHERE iAnaId = :id AND iXDefId = 1",
                                   {{"id", person::son}});
        },
        {"Entra alle 9"},
    },
    {
        "MissingFiscalCodesComputed",
        [](LostActionCommit &test) { test.desk.OpenRegistry(pupils); },
        LostActionCommit::Repeated([](LostActionCommit &test, bool ends) {
            test.clerk.Expect("CATEGORIA=ALUNNI").Press("Sì");
            if (ends)
                test.clerk.Expect("Vuoi esportare").Press("No");
            test.clerk.Trigger("frAnaSubject/acCFCompute");
        }),
        [](LostActionCommit &test) {
            return test.StoredRows("SELECT iAnaId, LEFT(sAnaCodFiscale, 6) FROM TAna_Anagrafiche "
                                   "WHERE iAnaId IN (:one, :other) ORDER BY 1",
                                   {{"one", person::withoutFiscalCode}, {"other", person::alsoWithoutFiscalCode}});
        },
        {"1000029|FOXVEA", "1000030|SPSGFR"},
    },
    {
        "AddressExtendedToAnotherType",
        [](LostActionCommit &test) { test.ShowAddressesOf(person::son); },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.Search("Nuova tipologia di indirizzo", "dom");
            test.clerk.Trigger("acSameAddress");
        }),
        [](LostActionCommit &test) { return test.AddressesOf(person::son); },
        {"RESIDENZA|VIA VECCHIA 1", "DOMICILIO|VIA VECCHIA 1"},
    },
    {
        "AddressShared",
        [](LostActionCommit &test) { test.ShowAddressesOf(person::son); },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.Search("da associare al presente indirizzo", "popescu");
            test.clerk.Trigger("acSharedAddress");
        }),
        [](LostActionCommit &test) { return test.AddressesOf(person::bornAbroad); },
        {"RESIDENZA|VIA VECCHIA 1"},
    },
    {
        "AddressTaken",
        [](LostActionCommit &test) { test.ShowAddressesOf(person::withoutFiscalCode); },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.Search("Tipo di indirizzo da acquisire", "residenza");
            test.Search("da cui acquisire l'indirizzo", "d'amico");
            test.clerk.Trigger("acGetAddress");
        }),
        [](LostActionCommit &test) { return test.AddressesOf(person::withoutFiscalCode); },
        {"RESIDENZA|VIA DEL BORGO 15"},
    },
    {
        // The mother, no longer a parent in the registry, is made one again on the way to her record.
        "ParentsRecordOpened",
        [](LostActionCommit &test) {
            test.Sql("DELETE FROM TAnaCag WHERE iAnaId = :id", {{"id", person::mother}});
            test.desk.OpenRegistry(pupils);
            test.desk.GoTo(person::daughter);
            test.desk.Enter("frAnaGpt");
        },
        LostActionCommit::Repeated([](LostActionCommit &test, bool ends) {
            test.clerk.Select("frAnaGpt/grFrame", "BIANCHI");
            test.clerk.Key("Ctrl+Shift+A");
            if (ends)
                EXPECT_THAT(test.clerk.Rows("frAnaSubject/grFrame"), ElementsAre(HasText("BIANCHI|LAURA")));
        }),
        [](LostActionCommit &test) {
            return test.StoredRows("SELECT iCagId FROM TAnaCag WHERE iAnaId = :id", {{"id", person::mother}});
        },
        {"2"},
    },
    {
        "ClassesAddedToASession",
        [](LostActionCommit &test) {
            test.clerk.Open("Anno - Sessioni - Classi");
            test.clerk.Select("frqrsAnsSesDwg/grFrame", "SECONDO");
        },
        LostActionCommit::Wizard(
            "Seleziona le classi da associare", "aAddCls",
            [](LostActionCommit &test) {
                test.Tick("clClsSes", "1A");
                test.Tick("clClsSes", "2C");
                // The page of the flags, where the school shows it, keeps those proposed.
                if (test.clerk.IsVisible("buNext"))
                    test.clerk.Click("buNext");
            },
            "Confermi l'associazione della/e classe/i selezionate?"),
        [](LostActionCommit &test) {
            return test.StoredRows("SELECT iClsId FROM TClsSes WHERE iAnsSesDwgId = :id ORDER BY 1",
                                   {{"id", session::final}});
        },
        {QString::number(thisYear::class1A), QString::number(thisYear::class2C)},
    },
    {
        "AssignmentsApplied",
        [](LostActionCommit &test) {
            test.clerk.Open("Classi - Materie - Componenti");
            test.clerk.Select("lvClsSes", "4A");
            test.clerk.Select("lvMatCls", "INGLESE");
            test.clerk.Select("lvCmpSca", "SCRITTO");
            test.clerk.Select("lvCmpSca", "ORALE", Qt::ControlModifier);
        },
        LostActionCommit::Repeated([](LostActionCommit &test) { test.clerk.Click("Applica >>"); }),
        [](LostActionCommit &test) { return QStringList{test.Assigned(thisYear::class4A)}; },
        {"1|2"},
    },
    {
        "AssignmentRemoved",
        [](LostActionCommit &test) { test.clerk.Open("Classi - Materie - Componenti"); },
        LostActionCommit::Repeated([](LostActionCommit &test) {
            test.SelectNode({"2A SCIENTIFICO", "INGLESE"});
            test.clerk.Expect("Cancellare l'associazione della materia INGLESE?").Press("Sì");
            test.clerk.Trigger("acDelNode");
        }),
        [](LostActionCommit &test) { return QStringList{test.Assigned(thisYear::class2A)}; },
        {"8|16"},
    },
};

} // namespace

TEST_P(LostActionCommit, IsToldWhetherItTookPlaceAndIsNeverMadeTwice)
{
    const auto &[action, reach] = GetParam();
    action.open(*this);
    const QStringList before = action.made(*this);
    ASSERT_NE(before, action.once);

    if (reach == Server::Reachable) {
        action.act(*this, 1, [&](int) {
            relay.Lose(CommitRelay::Loss::Answer);
            clerk.Expect(savedAfterAll);
        });
        ASSERT_EQ(relay.Lost(), 1);
        EXPECT_EQ(action.made(*this), action.once);
        return;
    }

    action.act(*this, 2, [&](int time) {
        if (time == 0) {
            relay.StayAway(true);
            relay.Lose(CommitRelay::Loss::Answer);
            clerk.Expect(notKnownYet);
            return;
        }
        ASSERT_EQ(relay.Lost(), 1);
        EXPECT_NE(action.made(*this), before) << "the first commit took place";
        relay.StayAway(false);
        clerk.Expect(notRepeated);
    });
    EXPECT_EQ(action.made(*this), action.once);
}

INSTANTIATE_TEST_SUITE_P(Action, LostActionCommit,
                         testing::Combine(testing::ValuesIn(actions), testing::Values(Server::Reachable, Server::Away)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Server::Reachable ? "WhileReachable" : "WhileAway");
                         });

namespace {

class LostCounterCommit : public OfficeTest
{
protected:
    CommitRelay relay{server.Port()};
    Desk desk{relay.Routed(maria)};
    Clerk &clerk = desk.clerk;
};

} // namespace

// A registry code comes from a sequence, which moves on outside any transaction: a code whose answer is lost is used up
// whatever became of the commit, and the next draw skips it. Where the codes start again is set as soon as she asks,
// whatever becomes of the commit, and setting it again does no harm; nothing is left to settle when the server comes
// back.
TEST_F(LostCounterCommit, ARegistryCodeWhoseAnswerIsLostIsSkippedAndNoSubjectGetsTwo)
{
    desk.OpenRegistry(pupils);
    desk.StartSubject("PERDUTO", "ANNA");
    const QString lost = "Il collegamento con il database si è interrotto. Riprovare quando il server sarà di nuovo "
                         "raggiungibile.";
    const auto losing = [&](bool away, const QString &action) {
        relay.StayAway(away);
        relay.Lose(CommitRelay::Loss::Answer);
        clerk.Expect(lost);
        clerk.Trigger(action);
        relay.StayAway(false);
    };

    const auto pupilsReached = [&] { return Stored("SELECT GEN_ID(GANACAG_1, 0) FROM RDB$DATABASE").toInt(); };
    clerk.Type("xdeAnaCagCode", "5000");
    for (const bool away : {true, false}) {
        losing(away, "acCagcodeSet");
        EXPECT_EQ(pupilsReached(), 5000);
    }
    clerk.Trigger("acCagcodeSet");
    EXPECT_EQ(pupilsReached(), 5000);
    for (const bool away : {true, false}) {
        losing(away, "acCagcodeGet");
        EXPECT_EQ(clerk.Text("xdeAnaCagCode"), "0000005000");
    }
    ASSERT_EQ(relay.Lost(), 4);
    clerk.Trigger("acCagcodeGet");
    EXPECT_EQ(clerk.Text("xdeAnaCagCode"), "0000005003");
    desk.Save();
    EXPECT_EQ(StoredRows("SELECT sAnaCagCode FROM TAnaCag JOIN TAna_Anagrafiche USING (iAnaId) "
                         "WHERE sAnaCognome = 'PERDUTO'"),
              QStringList{"0000005003"});
}

namespace {

/// A deletion whose answer is lost while the server is away, and the save of another row of the same list that
/// settles it once the server is back.
struct SettledDeletion;

class LostDeletionSettled : public LostCounterCommit, public testing::WithParamInterface<SettledDeletion>
{
public:
    using LostCounterCommit::clerk;
    using LostCounterCommit::desk;
    using LostCounterCommit::StoredRows;
};

struct SettledDeletion
{
    const char *name;
    std::function<void(LostDeletionSettled &)> open; ///< on the row to delete
    std::function<void(LostDeletionSettled &)> editAnother;
    const char *typed; ///< the edit that she types into
    /// The list and the database after her save.
    std::function<void(LostDeletionSettled &)> shown;
};

const SettledDeletion settledDeletions[] = {
    {
        "OrderedRow",
        [](LostDeletionSettled &test) {
            test.clerk.Open("Piani Studio");
            test.clerk.Select("frqrlPianiStudio/grFrame", "LABORATORIO MUSICALE");
            test.clerk.Select("frqrlPianiMaterie/grFrame", "STORIA");
        },
        [](LostDeletionSettled &test) {
            test.clerk.Select("frqrlPianiMaterie/grFrame", "MUSICA");
            test.clerk.Type("frqrlPianiMaterie/xdeiMatRmaPstnInseg", "3");
        },
        "xdeiMatRmaPstnInseg",
        [](LostDeletionSettled &test) {
            EXPECT_THAT(test.clerk.Rows("frqrlPianiMaterie/grFrame"),
                        ElementsAre(HasText("1|MUSICA|"), HasText("2|STORIA DELL'ARTE|")));
            EXPECT_EQ(test.StoredRows("SELECT iMatRmaPstOrdine, iMatRmaPstnInseg FROM TMatRmaPst "
                                      "WHERE iPstId = :plan ORDER BY 1",
                                      {{"plan", plan::unused}}),
                      QStringList({"1|3", "2|"}));
        },
    },
    {
        "Subject",
        [](LostDeletionSettled &test) {
            test.desk.OpenRegistry(pupils);
            test.desk.GoTo(person::neverEnrolled);
        },
        [](LostDeletionSettled &test) {
            test.desk.GoTo(person::son);
            test.clerk.Type("frAnaSubject/xdeNome", "MARCO ANTONIO");
        },
        "xdeNome",
        [](LostDeletionSettled &test) {
            EXPECT_THROW(test.desk.GoTo(person::neverEnrolled), std::runtime_error);
            EXPECT_EQ(
                test.StoredRows("SELECT sAnaNome FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::son}}),
                QStringList{"MARCO ANTONIO"});
        },
    },
};

} // namespace

// She is told of the deletion, what she typed stays, and after her save the list no longer shows the row that went,
// and shows the others as the deletion left them.
TEST_P(LostDeletionSettled, ByTheSaveOfAnotherRowLeavesTheListAfterThatSave)
{
    const SettledDeletion &deletion = GetParam();
    deletion.open(*this);
    relay.StayAway(true);
    relay.Lose(CommitRelay::Loss::Answer);
    clerk.Expect("non si può ancora sapere se il salvataggio sia avvenuto");
    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Key("Ctrl+Del");
    ASSERT_EQ(relay.Lost(), 1);
    relay.StayAway(false);

    deletion.editAnother(*this);
    const QString typed = clerk.Text(deletion.typed);
    clerk.Expect("Il collegamento con il database si era interrotto mentre un elemento veniva salvato: quel "
                 "salvataggio è avvenuto. Ora non è stato salvato altro: se serve, ripetere l'operazione.");
    desk.Save();
    EXPECT_EQ(clerk.Text(deletion.typed), typed);
    desk.Save();
    deletion.shown(*this);
}

INSTANTIATE_TEST_SUITE_P(Deletion, LostDeletionSettled, testing::ValuesIn(settledDeletions),
                         [](const auto &info) { return std::string(info.param.name); });
