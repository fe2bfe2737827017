#include "classes/reports/report_data_sets.h"

#include "classes/plans/weekly_total.h"
#include "platform/data/report_data_set.h"

TdmqrlRptDataSets *dmqrlRptDataSets = nullptr;

namespace {

struct ReportQuery
{
    const char *dataSet; ///< the name that the templates use
    const char *query;
    QString sql;
};

// Category 3 is the staff.
const ReportQuery reportQueries[] = {
    {"frdMaterie", "qquMaterie", R"(
        SELECT mat.sMatLDesc, mat.sMatSDesc, mat.sMatCodMin,
               main.sMatLDesc AS sMatLDesc_p, main.sMatSDesc AS sMatSDesc_p, main.sMatCodMin AS sMatCodMin_p,
               adi.sAdiLDesc, adi.sAdiSDesc
        FROM TMatRma rma
        JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId
        LEFT JOIN TMat_Materie main ON main.iMatId = rma.iMatId_p
        LEFT JOIN TAdi_AreeDiscip adi ON adi.iAdiId = mat.iAdiId
        WHERE rma.dDelete IS NULL
        ORDER BY mat.sMatLDesc)"},
    {"frdPainiStudio", "qquPianiStudio", "SELECT pst.iPstId, pst.sPstLDesc, pst.sPstSDesc, " + WeeklyTotalColumn() + R"(
        FROM TPst_PianiStudio pst
        WHERE pst.dDelete IS NULL
        ORDER BY pst.sPstLDesc)"},
    {"frdMateriePst", "qquMateriePst", R"(
        SELECT item.iMatRmaPstOrdine, item.iMatRmaPstnInseg, item.sMatLDesc, item.sMatSDesc, item.sMatCodMin,
               item.sMatLDesc_p, item.sMatSDesc_p, item.sMatCodMin_p, item.sAdiLDesc, item.sAdiSDesc, item.sCmaDesc,
               item.sOanLDesc, item.iOanSettimanali, item.iOanAnnuali,
               tst.sTstLDesc, tst.sTstSDesc, ust.sUstLDesc, ust.sUstSDesc
        FROM VMatPst item
        LEFT JOIN TTstUst room ON room.iTstUstId = item.iTstUstId
        LEFT JOIN TTst_TipoStanza tst ON tst.iTstId = room.iTstId
        LEFT JOIN TUst_UsoStanza ust ON ust.iUstId = room.iUstId
        WHERE item.iPstId = :iPstId
        ORDER BY item.iMatRmaPstOrdine)"},
    {"frdClassi", "qquClassi", R"(
        SELECT cls.iClsId, cls.iClsOrdine, cls.sAcsLDesc, cls.sAcsSDesc, cls.iAcsAnnoCorso, cls.sSezLDesc,
               cls.sSezSDesc, cls.sIndLDesc, cls.sIndSDesc, cls.sIndCodMin, cls.sIndCod, cls.sSpeDesc, cls.sSpeCod,
               sed.sSedMecCod, cls.sClsAnnoScol,
               cls.sClsDesc AS sClsSDesc, cls.sClsDesc || ' ' || sed.sSedMecCod AS sClsLDesc
        FROM VCls_Classi cls
        JOIN VSed_Sedi sed ON sed.iDwgSedId = cls.iDwgSedId
        WHERE cls.iDwgId = :iDwgId
        ORDER BY cls.sClsAnnoScol, cls.iClsOrdine)"},
    {"frdClassiPst", "qquClassiPst", "SELECT pst.iPstId, pst.sPstLDesc, pst.sPstSDesc, " + WeeklyTotalColumn() + R"(
        FROM TClsPst followed
        JOIN TPst_PianiStudio pst ON pst.iPstId = followed.iPstId
        WHERE followed.iClsId = :iClsId AND followed.dDelete IS NULL
        ORDER BY pst.sPstLDesc)"},
    {"frdOreSettimanali", "qquOreSettimanali", R"(
        SELECT sOanLDesc, sOanSDesc, iOanSettimanali, iOanAnnuali
        FROM TOan_OreAn
        WHERE dDelete IS NULL
        ORDER BY iOanSettimanali)"},
    {"frdAreeDisciplinari", "qquAreeDisciplinari",
     "SELECT sAdiLDesc, sAdiSDesc FROM TAdi_AreeDiscip WHERE dDelete IS NULL ORDER BY sAdiLDesc"},
    {"frdAnniCorso", "qquAnniCorso",
     "SELECT sAcsLDesc, sAcsSDesc, iAcsAnnoCorso FROM TAcs_AnniCorso WHERE dDelete IS NULL ORDER BY sAcsSDesc"},
    {"frdSezioni", "qquSezioni",
     "SELECT sSezLDesc, sSezSDesc FROM TSez_Sezioni WHERE dDelete IS NULL ORDER BY sSezLDesc"},
    {"frdSperimentazioni", "qquSperimentazioni",
     "SELECT sSpeDesc, sSpeCod FROM TSpe_Sperimentaz WHERE dDelete IS NULL ORDER BY sSpeDesc"},
    {"frdIndirizzi", "qquIndirizzi", R"(
        SELECT ind.sIndLDesc, ind.sIndSDesc, ind.sIndCodMin, ind.sIndCod, spe.sSpeDesc, spe.sSpeCod
        FROM TInd_Indirizzo ind
        LEFT JOIN TSpe_Sperimentaz spe ON spe.iSpeId = ind.iSpeId
        WHERE ind.dDelete IS NULL
        ORDER BY ind.sIndLDesc)"},
    {"frdClsMat", "qquClsMat", R"(
        SELECT DISTINCT mat.sMatLDesc, mat.iMatId
        FROM TClsMatAna post
        JOIN TMat_Materie mat ON mat.iMatId = post.iMatId AND mat.dDelete IS NULL
        WHERE post.iClsId = :iClsId
        ORDER BY mat.sMatLDesc)"},
    {"frdClsMatAna", "qquClsMatAna", R"(
        SELECT ana.sAnaNome, ana.sAnaCognome
        FROM TClsMatAna post
        JOIN TAna_Anagrafiche ana ON ana.iAnaId = post.iAnaId AND ana.dDelete IS NULL
        JOIN TAnaCag cag ON cag.iAnaId = ana.iAnaId AND cag.iCagId = 3
        WHERE post.iMatId = :iMatId AND post.iClsId = :iClsId
        ORDER BY ana.sAnaCognome)"},
    {"frdAna", "qquAna", R"(
        SELECT ana.sAnaNome, ana.sAnaCognome, ana.iAnaId
        FROM TAna_Anagrafiche ana
        JOIN TAnaCag cag ON cag.iAnaId = ana.iAnaId AND cag.iCagId = 3
        ORDER BY ana.sAnaCognome)"},
    {"frdAnaCls", "qquAnaCls", R"(
        SELECT DISTINCT cls.iClsId, cls.sClsDesc
        FROM TClsMatAna post
        JOIN VCls_Classi cls ON cls.iClsId = post.iClsId
        WHERE post.iAnaId = :iAnaId AND post.dDelete IS NULL
        ORDER BY cls.sClsDesc)"},
    {"frdAnaClsMat", "qquAnaClsMat", R"(
        SELECT mat.sMatLDesc, post.iClsId
        FROM TClsMatAna post
        JOIN TMat_Materie mat ON mat.iMatId = post.iMatId AND mat.dDelete IS NULL
        WHERE post.iAnaId = :iAnaId AND post.iClsId = :iClsId
        ORDER BY mat.sMatLDesc)"},
};

/// When the master moves to a row, its details are reopened in this order on that row's key.
struct Chain
{
    const char *master;
    const char *key;
    QStringList details;
    QVariant keyWithoutRow;
};

const Chain chains[] = {
    {"qquPianiStudio", "iPstId", {"qquMateriePst"}},
    {"qquClassi", "iClsId", {"qquClassiPst", "qquClsMat", "qquClsMatAna"}},
    {"qquClassiPst", "iPstId", {"qquMateriePst"}},
    {"qquClsMat", "iMatId", {"qquClsMatAna"}, 0},
    {"qquAna", "iAnaId", {"qquAnaCls", "qquAnaClsMat"}},
    {"qquAnaCls", "iClsId", {"qquAnaClsMat"}, 0},
};

} // namespace

TdmqrlRptDataSets::TdmqrlRptDataSets()
{
    SetSQLTest();
    ChainDetails();
}

void TdmqrlRptDataSets::SetSQLTest()
{
    for (const auto &[dataSet, query, sql] : reportQueries)
        new ReportDataSet(this, dataSet, new TZyDataSet(this, query, sql));

    TZyDataSet &qquClassi = Query("qquClassi");
    qquClassi.BeforeOpen.Add(this,
                             [&qquClassi] { qquClassi.Params.Add("iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)); });
}

void TdmqrlRptDataSets::ChainDetails()
{
    for (const Chain &chain : chains) {
        Query(chain.master).AfterScroll.Add(this, [this, &chain] {
            const TZyDataSet &master = Query(chain.master);
            const QVariant key = master.IsEmpty() ? chain.keyWithoutRow : master.Value(chain.key);
            for (const QString &detail : chain.details)
                Query(detail).Reopen({{chain.key, key}});
        });
    }
}

TZyDataSet &TdmqrlRptDataSets::Query(const QString &name) const
{
    return dynamic_cast<TZyDataSet &>(*findChild<QObject *>(name));
}
