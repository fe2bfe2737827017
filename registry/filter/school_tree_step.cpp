#include "registry/filter/school_tree_step.h"

#include "platform/controls/appearance.h"
#include "platform/controls/widgets.h"
#include "registry/data/query_support.h"
#include "registry/diagnostics/debug_info.h"
#include "registry/filter/filter_queries.h"

namespace {

const auto yearsSql = R"(
    SELECT iAnsId, sAnsAnnoDesc
    FROM VAns_AnniScolast
    WHERE dAnsZyrosInizio <= CURRENT_DATE + 1000
    ORDER BY iAnsValore DESC)";

const auto yearSql = "SELECT iAnsValore, dAnsZyrosInizio FROM TAns_AnniScolast WHERE iAnsId = :iAnsId";

/// A key and a label for each level. An aggregate has no iDowId of its own, and nothing is shown under it but its
/// institutes.
const auto treeSql = R"(
    SELECT (SELECT MIN(iDwgId) FROM TDwg_DataOwnerGrp WHERE iDowId IS NULL AND iDowId_p = dow.iDowId_p),
           (SELECT MIN(sDowSDesc) FROM VDow_DataOwner WHERE iDowId IS NULL AND iDowId_p = dow.iDowId_p),
           IIF(dow.iDowId IS NULL, NULL, dow.iDwgId), dow.sDowSDesc,
           sed.iDwgSedId, sed.sSedMecCod || ' - ' || sed.sSedNomSDesc AS sSede,
           cls.iClsId, cls.sClsDesc
    FROM VDow_DataOwner dow
    LEFT JOIN VSed_Sedi sed ON sed.iDwgId = dow.iDwgId
    LEFT JOIN VCls_Classi cls ON cls.iDwgSedId = sed.iDwgSedId
    LEFT JOIN TAns_AnniScolast ans ON ans.dAnsZyrosInizio = cls.dStart_Cls
    WHERE ans.iAnsId = :iAnsId OR ans.iAnsId IS NULL
    ORDER BY dow.sDowSDesc, sSede, cls.iClsOrdine, cls.sClsDesc)";

/// A node's kind is its depth.
enum TNType { ntIMain, ntISub, ntSed, ntCla };

struct Level
{
    QString keyColumn;
    QString label;
    QString image;
};

const Level levels[] = {
    {"IDWGID_MASTER", "Istituto", "network-workgroup"},
    {"IDWGID", "Istituto", "view-bank"},
    {"IDWGSEDID", "Sede", "go-home"},
    {"ICLSID", classLabel, "system-users"},
};

TNType KindOf(const QTreeWidgetItem &node)
{
    return node.parent() ? static_cast<TNType>(KindOf(*node.parent()) + 1) : ntIMain;
}

QString ConditionOf(const QTreeWidgetItem *node, const QString &yearStart)
{
    switch (node ? KindOf(*node) : ntIMain) {
    case ntISub:
        return AnaFilters[byYearAndInstitute].arg(yearStart).arg(NodeId(*node));
    case ntSed:
        return AnaFilters[byYearAndSite].arg(yearStart).arg(NodeId(*node));
    case ntCla:
        return AnaFilters[byClass].arg(NodeId(*node));
    default:
        return AnaFilters[bySchoolYear].arg(yearStart);
    }
}

} // namespace

SchoolTreeStep::SchoolTreeStep(TZySQLConnection &connection)
    : FilterStep("tsTreeISC"), connection(connection), cbAS(new TZyComboBox(this, "cbAS")),
      tvISeCla(Named<QTreeWidget>("tvISeCla", this))
{
    auto *row = new QHBoxLayout;
    AddLabelled(row, "Scelta di: anno scolastico, istituto, sede e classe", cbAS);
    row->insertStretch(1);
    column->addLayout(row);
    column->addWidget(tvISeCla, 1);
    tvISeCla->setHeaderHidden(true);
    cbAS->OnChange.Add(this, &SchoolTreeStep::LoadISeClaTree);
    OnDiagnosticClick(tvISeCla->viewport(), [this] { ShowNodeInfo(); });
}

void SchoolTreeStep::StepEnter(const FilterDraft &)
{
    LoadEnumValues(connection, *cbAS, yearsSql);
    cbAS->SelectId(xgvmGlobalVar.GetValues(ZYUP_AnsId).toInt());
    LoadISeClaTree();
    SelectContextInstitute();
}

void SchoolTreeStep::StepExit(FilterDraft &draft) const
{
    const auto year = SelectRow(connection, yearSql, {{"iAnsId", cbAS->SelectedId().value_or(-1)}});
    if (!year)
        throw EZyException("Scegliere l'anno scolastico.");
    draft.iASStart = ToInteger((*year)["iAnsValore"]);
    draft.DisplaySet(schoolYearLabel, cbAS->currentText());

    const QTreeWidgetItem *node = tvISeCla->selectedItems().value(0);
    draft.conditions << ConditionOf(node, Date2Param((*year)["dAnsZyrosInizio"].toDate()));
    draft.iClsId = node && KindOf(*node) == ntCla ? NodeId(*node) : -1;
    if (node)
        draft.DisplaySet(levels[KindOf(*node)].label, node->text(0));
}

void SchoolTreeStep::LoadISeClaTree()
{
    QList<QIcon> images;
    for (const Level &level : levels)
        images << StockImage(level.image);
    BuildTree(*tvISeCla, SelectRows(connection, treeSql, {{"iAnsId", cbAS->SelectedId().value_or(-1)}}), images);
    tvISeCla->expandToDepth(ntISub);
}

void SchoolTreeStep::SelectContextInstitute()
{
    const int institute = xgvmGlobalVar.GetValues(ZYUP_DwgId).toInt();
    for (QTreeWidgetItemIterator node(tvISeCla); *node; ++node) {
        if (KindOf(**node) <= ntISub && NodeId(**node) == institute)
            return tvISeCla->setCurrentItem(*node);
    }
}

void SchoolTreeStep::ShowNodeInfo() const
{
    if (const QTreeWidgetItem *node = tvISeCla->currentItem())
        ZyMessageBox(QString("Nome=%1   Value=%2").arg(levels[KindOf(*node)].keyColumn).arg(NodeId(*node)),
                     mbInformation);
}
