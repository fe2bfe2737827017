#include "classes/councils/councils_window.h"

#include "classes/data_sets.h"
#include "platform/controls/widgets.h"

QPointer<TfmqrlCMD> fmqrlCMD;

TfrqrlCMDClassi::TfrqrlCMDClassi(QWidget *parent) : TfrZyDBROGrid(parent, "Classi")
{
    SetDataSet(dmqrlDataSets->xqcCMDClassi);
    SetColumns({{"iClsOrdine", "Ordine", 52},
                {"sAcsSDesc", "Anno", 38},
                {"sSezLDesc", "Sezione", 44},
                {"sIndLDesc", "Indirizzo", 183},
                {"sSedMecCod", "Sede"}});
}

TfrqrlCMDMaterie::TfrqrlCMDMaterie(QWidget *parent) : TfrZyDBROGrid(parent, "Materie")
{
    SetDataSet(dmqrlDataSets->xqcCMDMaterie);
    SetColumns({{"sMatLDesc", "Materie", 370}, {"sMatCodUser", "Codice", 50}});
}

TfmqrlCMD::TfmqrlCMD(QWidget *parent)
    : YearWindow(parent, "Classi Materie Docenti"), frqrlCMDClassi(Named<TfrqrlCMDClassi>("frqrlCMDClassi", this)),
      frqrlCMDMaterie(Named<TfrqrlCMDMaterie>("frqrlCMDMaterie", this)),
      frqrlCMDDocenti(Named<TfrqrlCMDDocenti>("frqrlCMDDocenti", this))
{
    frqrlCMDMaterie->FollowMaster(*frqrlCMDClassi->xdsMain, "iClsId");
    frqrlCMDDocenti->FollowMaster(*frqrlCMDMaterie->xdsMain, "iMatId");
    // Another class may begin with the same subject, and its teachers must be read all the same.
    frqrlCMDMaterie->DataSet()->AfterOpen.Add(this, [this] {
        frqrlCMDDocenti->DataSet()->Close();
        frqrlCMDDocenti->DataSet()->Params.Add("iClsId", frqrlCMDClassi->DataSet()->Value("iClsId"));
    });

    QSplitter *details = Split(Qt::Horizontal, {{frqrlCMDMaterie, 1}, {frqrlCMDDocenti, 1}});
    Body()->addWidget(Split(Qt::Vertical, {{frqrlCMDClassi, 1}, {details, 1}}), 1);
}

void TfmqrlCMD::ShowClasses(int iAnsId, int iDwgId)
{
    // First, so that an institute without an aggregate does not seem to have the classes of the one before.
    frqrlCMDClassi->DataSet()->Close();
    frqrlCMDDocenti->SetDataOwnerAnnoScol(iDwgId);
    frqrlCMDDocenti->DataSet()->Params.Add("iAnsId", iAnsId);
    frqrlCMDClassi->DataSet()->Reopen({{"iAnsId", iAnsId}, {"iDwgId", iDwgId}});
}
