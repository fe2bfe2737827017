#include "classes/specialisations/specialisation_search.h"

#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

namespace {

const auto schoolTypesSql = R"(
    SELECT DISTINCT 1 iSpzTipScuId, TSpz.sSpzTipoScuola
    FROM TSpz_SpecSper TSpz
    ORDER BY TSpz.sSpzTipoScuola)";

const auto ministryCodeSql = "SELECT sSedMecCod FROM VSed_Sedi WHERE iDwgId = :iDwgId AND dEnd_Sed IS NULL";

} // namespace

TfmQrlSearchSper::TfmQrlSearchSper(QWidget *parent)
    : TfmZySearch(parent), cbSchoolType(new TZyComboBox(this, "cbSchoolType")),
      ckTutti(Named<QCheckBox>("ckTutti", "Visualizza specializzazioni predefinite", this))
{
    AddLabelled(FilterRow(), "Tipo scuola", cbSchoolType);
    FilterRow()->addStretch();
    Body()->addWidget(ckTutti);
    GetDataSet().PacketRecords = -1;
    cbSchoolType->OnChange.Add(this, [this] { SetSchoolTypeCod(cbSchoolType->currentText()); });
    Connect(ckTutti, &QCheckBox::clicked, this, [this] { RefreschSperimentazioni(); });
}

void TfmQrlSearchSper::FormCreate()
{
    TfmZySearch::FormCreate();
    LoadEnumValues(*qqoZyGlobConn, *cbSchoolType, schoolTypesSql);
}

void TfmQrlSearchSper::SetSchoolTypeCod(const QString &code)
{
    if (code == schoolType && !code.isEmpty())
        return;
    const QString wanted = code.isEmpty() ? GetDefaultSchoolType(xgvmGlobalVar.AsInteger(ZYUP_DwgId)) : code;
    cbSchoolType->setCurrentIndex(std::max(cbSchoolType->findText(wanted), 0));
    schoolType = cbSchoolType->currentText();
    RefreshSperimentaz();
}

QString TfmQrlSearchSper::GetDefaultSchoolType(int iDwgId)
{
    return SelectValue(*qqoZyGlobConn, ministryCodeSql, {{"iDwgId", iDwgId}}).toString().mid(2, 2);
}

void TfmQrlSearchSper::FormActivate()
{
    TfmZySearch::FormActivate();
    if (schoolType.isEmpty())
        SetSchoolTypeCod(GetDataSet().AsString("sSpzTipoScuola"));
}

void TfmQrlSearchSper::RefreshSperimentaz()
{
    SetParams({{"sSpzTipoScuola", schoolType}, {"iLocked", BoolToInt(ckTutti->isChecked())}});
}

void TfmQrlSearchSper::RefreschSperimentazioni()
{
    SetParams({{"iLocked", BoolToInt(ckTutti->isChecked())}});
}
