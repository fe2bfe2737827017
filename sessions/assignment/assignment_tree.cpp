#include "sessions/assignment/assignment_tree.h"

#include "platform/controls/action.h"
#include "platform/controls/appearance.h"
#include "platform/controls/lists.h"
#include "platform/controls/messages.h"
#include "platform/controls/widgets.h"
#include "platform/data/door.h"
#include "sessions/assignment/assignments.h"
#include "sessions/data_sets.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

// A subject shows only while it is in one of the class's plans, and in the place that the plan gives it.
// Each "+ 0" keeps the optimiser from beginning anywhere but at the session: see docs/performance.md.
const auto treeSql = R"(
    SELECT TClsSes.iClsSesId, cls.sClsDesc,
           mat.iMatId, mat.sMatLDesc,
           TCmpSca.iCmpScaId, cmp.sCmpLDesc || IIF(:singleScale = 1, '', '-' || sca.sScaDesc) AS sComponente
    FROM TClsSes
    JOIN VCls_Classi cls ON cls.iClsId = TClsSes.iClsId + 0
    JOIN TClsSesMat assessed ON assessed.iClsSesId = TClsSes.iClsSesId + 0
    JOIN TMatRma rma ON rma.iMatRmaId = assessed.iMatRmaId + 0
    JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId
    JOIN TClsPst ON TClsPst.iClsId = TClsSes.iClsId + 0
    JOIN TMatRmaPst item ON item.iPstId = TClsPst.iPstId + 0 AND item.iMatRmaId = assessed.iMatRmaId + 0
    JOIN TClsMatCmp assigned ON assigned.iClsSesMatId = assessed.iClsSesMatId + 0
    JOIN TCmpSca ON TCmpSca.iCmpScaId = assigned.iCmpScaId + 0
    JOIN TCmp_Componenti cmp ON cmp.iCmpId = TCmpSca.iCmpId
    JOIN TSca_Scale sca ON sca.iScaId = TCmpSca.iScaId
    WHERE TClsSes.iAnsSesDwgId = :iAnsSesDwgId
    ORDER BY cls.iClsOrdine, item.iMatRmaPstOrdine, TCmpSca.iScaId, TCmpSca.iCmpScaOrdine)";

const char *const levelNames[] = {"classe", "materia", "componente"};

void SetBranchExpanded(QTreeWidgetItem &node, bool expanded)
{
    node.setExpanded(expanded);
    for (int child = 0; child < node.childCount(); ++child)
        SetBranchExpanded(*node.child(child), expanded);
}

} // namespace

AssignmentTree::AssignmentTree(QWidget *parent, const QString &name) : QTreeWidget(parent)
{
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    CreateActions();

    pmTree = Named<QMenu>("pmTree", this);
    pmTree->addAction(acDelNode);
}

void AssignmentTree::ShowSession(int iAnsSesDwgId)
{
    session = iAnsSesDwgId;
    Rebuild();
}

void AssignmentTree::Rebuild()
{
    const TZyFieldValue params{{"iAnsSesDwgId", session}, {"singleScale", BoolToInt(dmqrsDataSets->InsAutoCmpSca)}};
    BuildTree(*this, ::SelectRows(*qqoZyGlobConn, treeSql, params), LevelImages());
}

QList<QIcon> AssignmentTree::LevelImages()
{
    return {StockImage("PALLINOROSSO"), StockImage("PALLINO"), StockImage("PALLINOGRIGIO")};
}

void AssignmentTree::contextMenuEvent(QContextMenuEvent *event)
{
    pmTree->popup(event->globalPos());
}

void AssignmentTree::CreateActions()
{
    const auto selected = [this] { return selectedItems().value(0); };

    auto *aExpNodo = new TZyAction(this, "aExpNodo", {"&Espandi nodo", "Espande il nodo selezionato", "EXPANDNODE"},
                                   [selected] { SetBranchExpanded(*selected(), true); });
    aExpNodo->EnabledWhen(
        [selected] { return selected() && !selected()->isExpanded() && selected()->childCount() > 0; });
    auto *aCollNode =
        new TZyAction(this, "aCollNode", {"&Comprimi nodo", "Comprime il nodo selezionato", "COLLAPSENODE"},
                      [selected] { SetBranchExpanded(*selected(), false); });
    aCollNode->EnabledWhen(
        [selected] { return selected() && selected()->isExpanded() && selected()->childCount() > 0; });

    new TZyAction(this, "aExpTree", {"Espandi al&bero", "Espande l'intero albero", "EXPANDALL"},
                  [this] { expandAll(); });
    new TZyAction(this, "aCollTree", {"Comprimi &albero", "Comprime l'intero albero", "COLLAPSEALL"},
                  [this] { collapseAll(); });
    new TZyAction(this, "aRefrTree", {"Aggiorna albero", "Aggiorna il contenuto dell'albero", "REFRTREE", "F5"},
                  [this] { Rebuild(); });

    acDelNode = new TZyAction(this, "acDelNode", {.caption = "Cancella nodo", .shortcut = "Ctrl+Del"},
                              [this] { DeleteNode(); });
    acDelNode->EnabledWhen([selected] { return selected() != nullptr; });
}

void AssignmentTree::DeleteNode()
{
    const QTreeWidgetItem &node = *selectedItems().first();
    const QList<int> path = NodePath(node);
    const QString question =
        QString("Cancellare l'associazione della %1 %2?").arg(levelNames[path.size() - 1], node.text(0));
    if (ZyMessageDlg(question, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != mrYes)
        return;
    Tell(DelNodes(this, path));
    Rebuild();
}
