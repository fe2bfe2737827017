#include "addon/schools/school_search.h"

#include "addon/context/context_values.h"
#include "addon/schools/schools.h"
#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

namespace {

const auto provincesSql = "SELECT iProId, sProDesc FROM TPro_Province WHERE dEnd IS NULL ORDER BY sProDesc";

const auto mainSiteProvinceSql = R"(
    SELECT place.iProId
    FROM VSed_Sedi site
    LEFT JOIN TComCap point ON point.iComCapId = site.iComCapId
    LEFT JOIN TSrpc place ON place.iSrpcId = point.iSrpcId
    WHERE site.dEnd_Sed IS NULL AND site.iDwgId = :iDwgId AND site.lDwgSedMain = 1)";

} // namespace

TfmZyuSearchSchool::TfmZyuSearchSchool(QWidget *parent)
    : TfmZySearch(parent), cbProvince(new TZyComboBox(this, "cbProvince")),
      ckScuoleAttive(Named<QCheckBox>("ckScuoleAttive", "&Scuole attive", this))
{
    AddLabelled(FilterRow(), "&Provincia", cbProvince)->setObjectName("laProvincia");
    FilterRow()->addStretch();
    cbProvince->OnChange.Add(this, [this] { SetProvinciaId(*cbProvince->SelectedId()); });

    ButtonRow()->insertWidget(ButtonRow()->indexOf(buEditTab) + 1, ckScuoleAttive);
    ckScuoleAttive->setChecked(true);
    Connect(ckScuoleAttive, &QCheckBox::toggled, this, [this] { ckScuoleAttiveClick(); });

    buEditTab->setText("&Modifica/Nuova");
    EditorFormClass = "TfmZyuSchools";
    OnEditTab.Add(this, &TfmZyuSearchSchool::SchoolsEditTab);
}

void TfmZyuSearchSchool::FormCreate()
{
    TfmZySearch::FormCreate();
    LoadEnumValues(*qqoZyGlobConn, *cbProvince, provincesSql);
}

void TfmZyuSearchSchool::SetProvinciaId(int id)
{
    if (id == province)
        return;
    province = id > 0 ? id : GetDefaultProvinciaId(CurrentAggregateiDwgId());
    if (cbProvince->SelectId(province))
        RefreshProvince(province);
}

void TfmZyuSearchSchool::FormShow()
{
    TfmZySearch::FormShow();
    const bool knowsEnds = GetDataSet().HasField("dEnd");
    ckScuoleAttive->setVisible(knowsEnds);
    if (knowsEnds) {
        GetDataSet().SetFilter("dEnd = null");
        ckScuoleAttiveClick();
        LocateStartKey();
    }
}

void TfmZyuSearchSchool::FormActivate()
{
    TfmZySearch::FormActivate();
    GetDataSet().PacketRecords = -1;
    // Without a province to start from the search must still open, for the clerk to choose one.
    Guarded([this] { SetProvinciaId(GetDataSet().AsInteger("iProId")); });
}

void TfmZyuSearchSchool::grSearchDrawColumnCell(GridCell &cell)
{
    if (GetDataSet().HasField("dEnd") && !cell.row["dEnd"].isNull())
        cell.color = Qt::darkGray;
}

int TfmZyuSearchSchool::GetDefaultProvinciaId(int iDwgId)
{
    const QVariant found = SelectValue(*qqoZyGlobConn, mainSiteProvinceSql, {{"iDwgId", iDwgId}});
    if (found.isNull())
        throw EZyException("La provincia della sede principale non è nota: sceglierne una dall'elenco.");
    return ToInteger(found);
}

void TfmZyuSearchSchool::RefreshProvince(int id)
{
    GetDataSet().Reopen({{"iProId", id}});
    LocateStartKey();
}

void TfmZyuSearchSchool::ckScuoleAttiveClick()
{
    GetDataSet().SetFiltered(ckScuoleAttive->isChecked());
}

void TfmZyuSearchSchool::SchoolsEditTab(TfmZyVuota &editor)
{
    const WaitCursor hourglass;
    dynamic_cast<TfmZyuSchools &>(editor).OpenListing(GetDataSet().AsInteger("iScuId"));
}
