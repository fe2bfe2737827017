#include "tests/office/office_test.h"
#include "tests/support/commit_relay.h"

using namespace example;

namespace {

/// A clerk whose connection passes through a relay that can lose the answer of one of a job's commits.
class LostJobCommit : public OfficeTest
{
protected:
    /// The keys of the subject rows and component rows of a class, in every session.
    QStringList AssignedTo(int iClsId)
    {
        return StoredRows(R"(
            SELECT assessed.iClsSesMatId, assigned.iClsMatCmpId
            FROM TClsSes cls
            JOIN TClsSesMat assessed ON assessed.iClsSesId = cls.iClsSesId
            LEFT JOIN TClsMatCmp assigned ON assigned.iClsSesMatId = assessed.iClsSesMatId
            WHERE cls.iClsId = :class
            ORDER BY 1, 2)",
                          {{"class", iClsId}});
    }

    CommitRelay relay{server.Port()};
    Desk desk{relay.Routed(maria)};
    Clerk &clerk = desk.clerk;
};

} // namespace

// The copy of a class's assignments adds only what is missing, and may add nothing: what shows that it took place is a
// row that its own transaction added.
TEST_F(LostJobCommit, AClassWhoseCopiedAssignmentsLostTheirAnswerIsToldCopiedAndTheOthersFollow)
{
    clerk.Open("Classi - Materie - Componenti");
    const QString startingYear = clerk.Text("cbAnniScolastici");
    clerk.Expect("Duplicazione Classi/Materie/Componenti").Then([&] {
        clerk.Click("buNext");
        clerk.Expect("Confermi la duplicazione ?").Then([&] {
            relay.Lose(CommitRelay::Loss::Answer);
            clerk.Click("Sì");
        });
        clerk.Expect("Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, ma il "
                     "salvataggio è avvenuto.");
        clerk.Expect("Classi non duplicate perchè non presenti nel nuovo anno scolastico");
        clerk.Click("buOk");
    });
    clerk.Click("sbCloneClsMatCmp");
    ASSERT_EQ(relay.Lost(), 1);

    const QStringList copied = AssignedTo(nextYear::class1A);
    EXPECT_EQ(copied.size(), 18);
    clerk.Choose("cbAnniScolastici", startingYear);
    clerk.Expect("Duplicazione Classi/Materie/Componenti").Then([&] {
        clerk.Click("buNext");
        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Expect("Classi non duplicate perchè non presenti nel nuovo anno scolastico");
        clerk.Click("buOk");
    });
    clerk.Click("sbCloneClsMatCmp");
    EXPECT_EQ(AssignedTo(nextYear::class1A), copied);
}
