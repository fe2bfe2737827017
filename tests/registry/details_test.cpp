#include "tests/registry/details_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace example::person;

using Details = DetailsTest;

TEST_F(Details, PhonesAndEmailAddressesAreKeptWithTheirServices)
{
    const struct
    {
        QString frame, services, edit, table, column;
        QStringList offered;
    } kinds[] = {
        {"frAnaTel",
         "frAnaTelTip",
         "xdeTelefono",
         "TTel_Telefono",
         "sTelTelefono",
         {"CHIAMATE DI EMERGENZA|EMERGENZE", "COMUNICAZIONI DELLA SCUOLA|COMUNICAZIONI"}},
        {"frAnaEMail",
         "frAnaEmlTip",
         "xdeEMail",
         "TEml_Email",
         "sEmlEmail",
         {"COMUNICAZIONI DELLA SCUOLA|COMUNICAZIONI", "INVIO DELLE CIRCOLARI|CIRCOLARI"}},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.frame.toStdString());
        const auto stored = [&](int subject) {
            return StoredRows(QString("SELECT %1 FROM %2 WHERE iAnaId = %3").arg(kind.column, kind.table).arg(subject));
        };
        const auto contacts = [&] { return clerk.Rows(kind.frame + "/grFrame"); };
        const QStringList brothers = stored(son);
        ShowDetail(afi_CAG_Alunni, son, kind.frame);
        GoTo(daughter);
        EXPECT_THAT(contacts(), IsEmpty());

        clerk.Key("Ins");
        clerk.TypeHere("111");
        EXPECT_FALSE(clerk.IsEnabled(kind.services + "/xacInsert"));
        clerk.Key("Ctrl+S");

        clerk.Trigger(kind.services + "/xacInsert");
        clerk.Expect("Categorie / Servizi disponibili").Then([&] {
            EXPECT_EQ(clerk.Rows("grSearch"), kind.offered);
            clerk.Select("grSearch", kind.offered.last());
            clerk.Key("Return");
        });
        clerk.Key("F8, Ctrl+S");
        EXPECT_THAT(contacts(), ElementsAre(HasText(kind.offered.last().section('|', 1))));
        clerk.Type("xdlServizio", kind.offered.first().section('|', 0, 0));
        clerk.Key("Ctrl+S");
        EXPECT_THAT(contacts(), ElementsAre(HasText(kind.offered.first().section('|', 1))));
        DeleteRow();
        EXPECT_THAT(clerk.Rows(kind.services + "/grFrame"), IsEmpty());

        clerk.Type(kind.edit, "222");
        clerk.Key("Ctrl+S");
        EXPECT_THAT(stored(daughter), ElementsAre("222"));
        DeleteRow();
        EXPECT_THAT(stored(daughter), IsEmpty());
        EXPECT_EQ(stored(son), brothers);
        clerk.CloseForm();
    }
}

TEST_F(Details, CategoriesAreAddedAndRemovedSaveTheFiltersOwn)
{
    const auto add = [&](const QString &category) {
        clerk.Key("Ins");
        clerk.TypeHere(category);
        clerk.Key("Ctrl+S");
    };
    const auto stored = [&] {
        return StoredRows("SELECT iCagId FROM TAnaCag WHERE iAnaId = :id ORDER BY 1", {{"id", daughter}});
    };
    ShowDetail(afi_CAG_Alunni, daughter, "frAnaCAg");
    add("eda");
    clerk.Expect("Categoria anagrafica ALUNNI già presente!");
    add("alunno");
    EXPECT_THAT(stored(), ElementsAre("1", "6"));

    clerk.Select("grFrame", "ALUNNO");
    clerk.Expect("usata per definire il filtro");
    DeleteRow();
    clerk.Select("grFrame", "EDA");
    DeleteRow();
    EXPECT_THAT(stored(), ElementsAre("1"));
}

TEST_F(Details, CitizenshipsAreAddedChangedAndDeleted)
{
    const auto stored = [&] {
        return StoredRows("SELECT sStaLDesc FROM TAnaCitt JOIN TSta_Stati USING (iStaId) WHERE iAnaId = :id ORDER BY 1",
                          {{"id", bornAbroad}});
    };
    ShowDetail(afi_CAG_Alunni, bornAbroad, "frQreAnaCitt");
    clerk.Key("Ins");
    clerk.TypeHere("francia");
    clerk.Key("Ctrl+S, F2");
    clerk.TypeHere("italiana");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(stored(), ElementsAre("ITALIA", "ROMANIA"));
    DeleteRow();
    EXPECT_THAT(stored(), ElementsAre("ROMANIA"));
}

TEST_F(Details, AdditionalFieldsFollowTheSubjectAndAreSavedToItAlone)
{
    ShowDetail(afi_CAG_Alunni, son, "frAnaCA");
    EXPECT_EQ(clerk.Text("xdeCampo1"), "ESCE ALLE 13");
    GoTo(daughter);
    EXPECT_EQ(clerk.Text("xdeCampo1"), "");
    clerk.Type("xdeCampo1", "Entra alle 9");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(StoredRows("SELECT iAnaId, sXValTesto FROM TXVal_ValoriCA WHERE iXDefId = 1 ORDER BY 1"),
                ElementsAre("1000021|ESCE ALLE 13", "1000022|Entra alle 9"));
}

TEST_F(Details, OfABeneficiaryAreOnlyShown)
{
    Sql("INSERT INTO TTel_Telefono (iTelId, iAnaId, sTelTelefono) VALUES (1, :id, '111')", {{"id", beneficiary}});
    ShowDetail(afi_CAG_ben, beneficiary, "frAnaTel");
    EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre("111|FISSO||"));
    for (const char *action : {"frAnaTel/xacEdit", "frAnaTelTip/xacInsert"})
        EXPECT_FALSE(clerk.IsEnabled(action)) << action;
    clerk.Focus("frAnaAbt");
    EXPECT_FALSE(clerk.IsEnabled("acGetAddress"));
    clerk.Focus("xdeCampo1");
    EXPECT_TRUE(clerk.Find<QLineEdit>("xdeCampo1").isReadOnly());
}
