#include "sessions/scales/levels.h"

#include "platform/controls/widgets.h"
#include "sessions/data_sets.h"
#include "sessions/refusals.h"
#include "sessions/scales/scale_frames.h"

namespace {

const auto levelsSql = "SELECT iLivId, sLivLDesc, sLivSDesc FROM TLiv_Livelli WHERE ##WHERE##";
const auto orderSql = "UPDATE TScaLiv SET iScaLivOrd = :iScaLivOrd WHERE iScaLivId = :iScaLivId";
const auto marksSql = "SELECT FIRST 1 1 FROM TVot_Voti WHERE iScaLivId = :iScaLivId";
const auto openMarksSql = "SELECT iPrpId, sPrpLDesc, sPrpSDesc FROM TPrp_Proposti WHERE ##WHERE##";

const std::vector<TZyFieldItem> descriptions{{1, "Descr. Lunga"}, {2, "Descr. Breve"}};

} // namespace

TfrqrsScaLiv::TfrqrsScaLiv(QWidget *parent) : TfrZyOrdGrid(parent, "Livelli")
{
    SetDataSet(dmqrsDataSets->xqcScaLiv);
    SetQueryOrder(orderSql, "iScaLivId", "iScaLivOrd");
    SetColumns({{"iScaLivOrd", "Ordine", 38},
                {"sLivLDesc", "Livello Descr. Lunga", 105},
                {"sLivSDesc", "Livello Descr. Breve", 105},
                {"iScaLivValore", "Valore", 35},
                {"iScaLivSufficiente", "Sufficiente (Si/NO)", 95},
                {"iScaLivInMedia", "In media (Si/No)", 85}});

    auto page = DetailPage();
    auto *xdliLivello = page.Lookup(
        "xdliLivello", "Livello", {.list = levelsSql, .key = "iLivId", .shows = "sLivLDesc", .columns = descriptions});
    RefuseChoiceWhen(*xdliLivello, *DataSet(), marksSql, "Il livello ha dei voti e non può essere sostituito.");
    page.Number("xdeiValore", "Valore", "iScaLivValore");
    page.Check("xdciSufficiente", "Sufficiente", "iScaLivSufficiente");
    page.Check("xdciInMedia", "In media", "iScaLivInMedia");
}

TfrqrsPrpScaLiv::TfrqrsPrpScaLiv(QWidget *parent) : TfrZyDBRWGrid(parent, "Livelli proposti")
{
    SetDataSet(dmqrsDataSets->xqcPrpScaLiv);
    SetColumns({{"sPrpLDesc", "Proposto Descr. Lunga", 120},
                {"sPrpSDesc", "Proposto Descr. Breve", 120},
                {"fPrpScaLivValore", "Valore", 50}});

    auto page = DetailPage();
    page.Lookup("xdliProposto", "Livello proposto",
                {.list = openMarksSql, .key = "iPrpId", .shows = "sPrpSDesc", .columns = descriptions});
    page.Number("xdeiValore", "Valore", "fPrpScaLivValore");
}

TfmqrsScaLivPrp::TfmqrsScaLivPrp(QWidget *parent) : TfmZyChildDB(parent, "Associazione Scale - Livelli")
{
    auto *scales = Named<TfrqrsScaleRO>("frqrsSca_Scale", this);
    auto *levels = Named<TfrqrsScaLiv>("frqrsScaLiv", this);
    auto *openMarks = Named<TfrqrsPrpScaLiv>("frqrsPrpScaLiv", this);
    levels->FollowMaster(*scales->xdsMain, "iScaId");
    openMarks->FollowMaster(*levels->xdsMain, "iScaLivId");
    auto *panel = Named<QWidget>("Panel1", this); // it holds the levels alone
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(levels);
    Body()->addWidget(Split(Qt::Vertical, {{scales, 1}, {panel, 2}, {openMarks, 1}}));
    openMarks->hide(); // the clerk edits them for a whole scale, in "Scale - Voti aperti"
}

void TfmqrsScaLivPrp::FormShow()
{
    TfmZyChildDB::FormShow();
    dmqrsDataSets->xqcScaleRO->Open();
}
