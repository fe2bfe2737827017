#include "tests/classes/classes_test.h"

#include "platform/data/report_data_set.h"

using namespace example;
using testing::ElementsAre;

class Reports : public ClassesTest
{
protected:
    TZyDataSet &Opened(const QString &name)
    {
        TZyDataSet &dataSet = ReportDataSet::Find(reports, name);
        dataSet.Open();
        return dataSet;
    }

    /// Of a detail, which its master must have opened.
    QStringList Column(const QString &name, const QString &field)
    {
        QStringList texts;
        for (const Record &row : ReportDataSet::Find(reports, name).Rows())
            texts << DisplayText(row[field]);
        return texts;
    }

    const QObject &reports = module.CreateDataModule("TdmqrlRptDataSets");
};

TEST_F(Reports, ListTheLookupTables)
{
    Sql("UPDATE TMatRma SET iMatId_p = NULL WHERE iMatId = :id", {{"id", subject::law}});
    const std::pair<QString, TZyFieldValue> expected[] = {
        {"frdMaterie", {{"sMatLDesc", "CONVERSAZIONE FRANCESE"}, {"sMatLDesc_p", "FRANCESE"}, {"sAdiSDesc", "UMA"}}},
        {"frdMaterie", {{"sMatLDesc", "DIRITTO"}, {"sMatLDesc_p", {}}, {"sAdiLDesc", {}}}},
        {"frdOreSettimanali", {{"sOanLDesc", "2 ORE"}, {"iOanAnnuali", 66}}},
        {"frdAreeDisciplinari", {{"sAdiSDesc", "ESP"}}},
        {"frdAnniCorso", {{"sAcsLDesc", "TERZA"}, {"iAcsAnnoCorso", 3}}},
        {"frdSezioni", {{"sSezSDesc", "F"}}},
        {"frdSperimentazioni", {{"sSpeCod", "DD"}}},
        {"frdIndirizzi", {{"sIndLDesc", "LINGUISTICO"}, {"sSpeDesc", "DOPPIO DIPLOMA"}}},
    };
    for (const auto &[name, row] : expected)
        EXPECT_TRUE(Opened(name).Locate(row)) << name;
}

TEST_F(Reports, FollowAPlan)
{
    TZyDataSet &plans = Opened("frdPainiStudio");
    EXPECT_EQ(plans.Value("iPstTotOreSett"), 4);
    EXPECT_THAT(Column("frdMateriePst", "sMatLDesc"), ElementsAre("MUSICA", "STORIA", "STORIA DELL'ARTE"));

    plans.Locate({{"iPstId", plan::empty}});
    EXPECT_EQ(plans.Value("iPstTotOreSett"), QVariant());
    EXPECT_THAT(Column("frdMateriePst", "sMatLDesc"), ElementsAre());
}

TEST_F(Reports, FollowAClassOfTheContextInstitute)
{
    TZyDataSet &classes = Opened("frdClassi");
    EXPECT_FALSE(classes.Locate({{"iClsId", example::thisYear::middle1A}}));

    classes.Locate({{"iClsId", example::thisYear::class1B}});
    EXPECT_EQ(classes.Value("sClsLDesc"), "1B LINGUISTICO BOSS00102B");
    EXPECT_THAT(Column("frdClassiPst", "iPstTotOreSett"), ElementsAre("22"));
    EXPECT_THAT(Column("frdClsMatAna", "sAnaCognome"), ElementsAre("MARTIN"));
    Opened("frdClsMat").Next();
    EXPECT_THAT(Column("frdClsMatAna", "sAnaCognome"), ElementsAre("DE LUCA"));

    classes.Locate({{"iClsId", example::thisYear::class1C}});
    EXPECT_THAT(Column("frdMateriePst", "sMatLDesc"), ElementsAre("MATEMATICA", "INFORMATICA"));
    EXPECT_THAT(Column("frdClsMatAna", "sAnaCognome"), ElementsAre());
}

TEST_F(Reports, FollowATeacher)
{
    Opened("frdAna").Locate({{"iAnaId", person::mathsTeacher}});
    EXPECT_EQ(Column("frdAnaCls", "iClsId").count(QString::number(example::thisYear::class3A)), 1);

    Opened("frdAnaCls").Locate({{"iClsId", example::thisYear::class3A}});
    EXPECT_THAT(Column("frdAnaClsMat", "sMatLDesc"), ElementsAre("FISICA", "MATEMATICA"));
}
