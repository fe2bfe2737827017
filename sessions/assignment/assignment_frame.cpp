#include "sessions/assignment/assignment_frame.h"

#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/messages.h"
#include "platform/controls/widgets.h"
#include "platform/data/door.h"
#include "sessions/assignment/assignment_tree.h"
#include "sessions/assignment/assignments.h"
#include "sessions/assignment/selection_list.h"
#include "sessions/assignment/session_lists.h"
#include "sessions/data_sets.h"

namespace {

// Classes are counted, not rows: one that has a subject in two plans must not stand in for one that lacks it.
const auto commonSubjectsSql = R"(
    SELECT item.iMatId, item.sMatLDesc
    FROM TClsSes
    JOIN TClsPst ON TClsPst.iClsId = TClsSes.iClsId + 0
    JOIN VMatPst item ON item.iPstId = TClsPst.iPstId + 0
    WHERE TClsSes.iClsSesId IN (%1)
    GROUP BY item.iMatId, item.sMatLDesc
    HAVING COUNT(DISTINCT TClsSes.iClsSesId) = :iClsCount
    ORDER BY item.sMatLDesc)";

// Without a scale, the components of all.
const auto componentsSql = R"(
    SELECT TCmpSca.iCmpScaId, cmp.sCmpLDesc, sca.sScaDesc
    FROM TCmpSca
    JOIN TCmp_Componenti cmp ON cmp.iCmpId = TCmpSca.iCmpId
    JOIN TSca_Scale sca ON sca.iScaId = TCmpSca.iScaId
    WHERE :iScaId IS NULL OR TCmpSca.iScaId = :iScaId
    ORDER BY TCmpSca.iScaId, TCmpSca.iCmpScaOrdine)";

/// Refuses a list in which nothing is selected.
QList<int> RequiredSelection(const SelectionList &list, const QString &refusal)
{
    QList<int> ids = list.SelectedIds();
    if (ids.isEmpty()) {
        ZyMessageDlg(refusal, QMessageBox::Critical);
        throw SilentAbort();
    }
    return ids;
}

/// A view under a bar of those of its actions that have an image. A new submenu of `tools` repeats the bar.
QWidget *UnderBar(QWidget *view, const QString &caption, QMenu *tools)
{
    auto *pane = new QWidget(view->parentWidget());
    auto *bar = new TZyToolBar(pane, caption, caption);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *action : view->actions()) {
        if (!action->icon().isNull())
            bar->addAction(action);
    }
    tools->addMenu(caption)->addActions(bar->actions());

    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(bar);
    column->addWidget(view);
    return pane;
}

} // namespace

TfrqrsClsMatCmp::TfrqrsClsMatCmp(QWidget *parent) : TfrZyBase(parent, "Classi - Materie - Componenti")
{
    SetContextBarVisible(false);
    xoaCustom->hide();

    const QList<QIcon> images = AssignmentTree::LevelImages();
    lvClsSes = new SelectionList(this, "ClsSes", "classi", {"Classi"}, images[0]);
    lvMatCls = new SelectionList(this, "MatCls", "materie", {"Materie della Classe/i selezionata/e"}, images[1]);
    lvCmpSca = new SelectionList(this, "CmpSca", "componenti", {"Componenti", "Scala"}, images[2]);
    lvCmpSca->SetStartingWidth(1, 130);
    buApply = Named<QPushButton>("buApply", "Applica >>", this);
    buApply->setAutoDefault(false); // or Enter in any list would press it
    tvMatCmp = new AssignmentTree(this, "tvMatCmp");
    LayOut();

    Connect(lvClsSes, &QTreeWidget::itemSelectionChanged, this, [this] { LoadMatCls(); });
    Connect(buApply, &QPushButton::clicked, this, [this] { Apply(); });
    LoadCmpSca();
}

void TfrqrsClsMatCmp::SetSelectediAnsSesDwgId(int value)
{
    const WaitCursor hourglass;
    LoadClsSes(value);
    tvMatCmp->ShowSession(value);
}

void TfrqrsClsMatCmp::LayOut()
{
    QMenu *tools = AddMenu("mmStrumenti", "S&trumenti");
    QWidget *classes = UnderBar(lvClsSes, "Barra delle classi", tools);
    QWidget *subjects = UnderBar(lvMatCls, "Barra delle materie", tools);
    QWidget *components = UnderBar(lvCmpSca, "Barra delle componenti", tools);
    components->layout()->addWidget(buApply);
    QWidget *tree = UnderBar(tvMatCmp, "Barra dell'albero", tools);
    tools->actions().last()->menu()->addMenu("Operazioni")->addAction(tvMatCmp->acDelNode);
    Body()->addWidget(Split(Qt::Horizontal, {{classes, 4}, {subjects, 5}, {components, 5}, {tree, 7}}), 1);
}

void TfrqrsClsMatCmp::LoadClsSes(int iAnsSesDwgId)
{
    lvClsSes->Fill(ClassesOfSession(iAnsSesDwgId));
}

void TfrqrsClsMatCmp::LoadMatCls()
{
    lvMatCls->clear();
    QStringList classes;
    for (const int id : lvClsSes->SelectedIds())
        classes << QString::number(id);
    if (classes.isEmpty())
        return;
    const QString sql = QString(commonSubjectsSql).arg(classes.join(", "));
    lvMatCls->Fill(SelectRows(*qqoZyGlobConn, sql, {{"iClsCount", classes.size()}}));
}

void TfrqrsClsMatCmp::LoadCmpSca()
{
    TZyFieldValue scope;
    if (dmqrsDataSets->InsAutoCmpSca) {
        scope.Add("iScaId", defaultScale);
        lvCmpSca->setColumnCount(1);
    }
    lvCmpSca->Fill(SelectRows(*qqoZyGlobConn, componentsSql, scope));
}

void TfrqrsClsMatCmp::Apply()
{
    const QList<int> classes = RequiredSelection(*lvClsSes, "Selezionare almeno una classe.");
    const QList<int> subjects = RequiredSelection(*lvMatCls, "Selezionare almeno una materia.");
    const QList<int> components = RequiredSelection(*lvCmpSca, "Selezionare almeno una componente.");

    RereadAfter(
        [&] {
            Progress progress("Associazione delle materie e delle componenti alle classi",
                              classes.size() * subjects.size() * components.size());
            const TZyFieldValue validity = TdmqrsDataSets::YearWindow(SelectediAnsId);
            for (const int iClsSesId : classes) {
                for (const int iMatId : subjects) {
                    for (const int iCmpScaId : components) {
                        const WriteOutcome outcome = InsClsSesMatCmp(this, {iClsSesId, iMatId, iCmpScaId}, validity);
                        Tell(outcome);
                        // An earlier write was settled instead, and the clerk was told to repeat what she needs.
                        if (!outcome.Done())
                            return;
                        progress.Step();
                    }
                }
            }
        },
        [this] { tvMatCmp->Rebuild(); });
}
