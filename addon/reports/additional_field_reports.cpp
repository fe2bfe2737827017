#include "addon/reports/additional_field_reports.h"

#include "platform/data/report_data_set.h"

TdmZyuRptCA *dmZyuRptCA = nullptr;

TdmZyuRptCA::TdmZyuRptCA()
{
    auto *qquTabelleCA = new TZyDataSet(this, "qquTabelleCA", R"(
        SELECT TXTab.iXTabId, TXTab.sXTabNome, TXDef.sXDefSDesc
        FROM TXDefTab
        JOIN TXTab_Tabelle TXTab ON TXTab.iXTabId = TXDefTab.iXTabId
        JOIN TXDef_DefCA TXDef ON TXDef.iXDefId = TXDefTab.iXDefId)");
    auto *qquValTabCA =
        new TZyDataSet(this, "qquValTabCA", "SELECT iXTvlId, sXTvlDesc FROM TXTvl_ValoriTab WHERE iXTabId = :iXTabId");
    qquTabelleCA->AfterScroll.Add(this, [=] { qquValTabCA->Reopen({{"iXTabId", qquTabelleCA->Value("iXTabId")}}); });

    new ReportDataSet(this, "frdTabelleCA", qquTabelleCA);
    new ReportDataSet(this, "frdValTabCA", qquValTabCA);
}
