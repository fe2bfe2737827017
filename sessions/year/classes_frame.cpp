#include "sessions/year/classes_frame.h"

#include "sessions/activations.h"
#include "sessions/data_sets.h"
#include "sessions/refusals.h"
#include "sessions/year/add_classes_wizard.h"
#include "sessions/year/session_types.h"

namespace {

/// Credits begin in this course year, with band 1; each later year has the next band.
constexpr int firstYearWithCredits = 3;

const auto classesSql = R"(
    SELECT cls.iClsId, cls.iClsOrdine, cls.sClsDesc, sed.sSedMecCod
    FROM TAns_AnniScolast ans
    JOIN VCls_Classi cls ON cls.dStart_Cls BETWEEN ans.dAnsZyrosInizio AND ans.dAnsZyrosFine
    JOIN VSed_Sedi sed ON sed.iDwgSedId = cls.iDwgSedId
    WHERE ##WHERE## AND ans.iAnsId = :iAnsId AND cls.iDwgId = :iDwgId)";

const auto presentSql = "SELECT 1 FROM TClsSes WHERE iAnsSesDwgId = :iAnsSesDwgId AND iClsId = :iClsId";

const QString marksSql = R"(
    SELECT FIRST 1 1
    FROM TClsSesMat assessed
    JOIN TClsMatCmp assigned ON assigned.iClsSesMatId = assessed.iClsSesMatId
    WHERE assessed.iClsSesId = :iClsSesId AND )" +
                         assignedHasMarks;

const auto bandsSql = "SELECT iTbnId, sTbnDesc FROM TTbn_TipoBanda WHERE ##WHERE## ORDER BY iTbnId";

} // namespace

TfrqrsClsSes::TfrqrsClsSes(QWidget *parent) : TfrZyDBRWGrid(parent, "Classi")
{
    SetDataSet(dmqrsDataSets->xqcClsSes);
    SetColumns({{"sClsDesc", "Classe", 400}});

    auto page = DetailPage();
    xdliClassi = page.Lookup("xdliClassi", "Classe",
                             {.list = classesSql,
                              .key = "iClsId",
                              .shows = "sClsDesc",
                              .columns = {{1, "Ordine"},
                                          {.Column = 2, .Title = "Classe", .Indexed = false},
                                          {.Column = 3, .Title = "Codice Mecc.", .Indexed = false}}});
    RefuseChoiceWhen(*xdliClassi, *DataSet(), marksSql,
                     "La classe ha dei voti o delle tassonomie in questa sessione e non può essere sostituita.");
    RefuseChoiceWhen(*xdliClassi, *DataSet(), presentSql, "La classe è già associata a questa sessione.");
    xdliClassi->OnChangeFKValue.Add(this, &TfrqrsClsSes::ProposeFlags);
    CreateFlags(page.Group("paDati"));

    AddSeparator();
    auto *aAddCls = AddAction("aAddCls", {"Aggiungi classi ...", "Aggiunge classi in automatico", "CLASSISMALL"},
                              [this] { AddClasses(); });
    aAddCls->setIconText(aAddCls->text()); // or the button would drop the dots
    aAddCls->EnabledWhen([this] { return !xdsMain->IsEditing() && xdsMain->CanInsert(); });
}

void TfrqrsClsSes::SetAnsId(int iAnsId)
{
    xdliClassi->SetListParams({{"iAnsId", iAnsId}, {"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)}});
}

void TfrqrsClsSes::CreateFlags(PageBuilder paDati)
{
    xdbcVot = paDati.Check("xdbcVot", "Voti", "iClsSesVot");
    xdbcVtp = paDati.Beside().Check("xdbcVtp", "Voti proposti", "iClsSesVtp");
    xdbcTas = paDati.Beside().Check("xdbcTas", "Tassonomie", "iClsSesTas");
    xdbcAss = paDati.Check("xdbcAss", "Assenze", "iClsSesAss");
    xdbcAiu = paDati.Beside().Check("xdbcAiu", "Aiuti", "iClsSesAiu");
    xdbcNot = paDati.Beside().Check("xdbcNot", "Note", "iClsSesNot");
    xdbcEsi = paDati.Check("xdbcEsi", "Esito finale", "iClsSesEsi");
    xdbcGdz = paDati.Beside().Check("xdbcGdz", "Giudizio finale", "iClsSesGdz");
    xdbcCre = paDati.Beside().Check("xdbcCre", "Crediti", "iClsSesCre");
    xdliTbnId =
        paDati.Beside().Lookup("xdliTbnId", "Banda credito", {.list = bandsSql, .key = "iTbnId", .shows = "sTbnDesc"});
    LabelOf(xdliTbnId)->setObjectName("laiTbnId");
    xdbcComp = paDati.Check("xdbcComp", "Competenze", "iClsSesComp");
    xdbcComp->hide();

    // A hidden edit is not validated: the band is required with credits, and only of a clerk who can choose it.
    const bool flagsShown = dmQrsActivations->ShowClsSesData;
    xdliTbnId->Require("Campo Obbligatorio");
    xdbcCre->OnDisplay.Add(this, [this, flagsShown] { xdliTbnId->setVisible(flagsShown && xdbcCre->isChecked()); });
    paDati.Panel()->setVisible(flagsShown);
}

void TfrqrsClsSes::ProposeFlags()
{
    if (xdliClassi->Key() == -1 || xdsMain->Mode() != EditMode::Inserting)
        return;
    for (TZyDBCheckBox *flag : {xdbcVot, xdbcAss})
        flag->SetChecked(true);
    for (TZyDBCheckBox *flag : {xdbcVtp, xdbcTas, xdbcAiu, xdbcNot, xdbcComp})
        flag->SetChecked(false);

    const int type = dmqrsDataSets->xqcAnsSesDwg->AsInteger("iSfiId");
    if (type != finalSession && type != deferredFinalSession) {
        for (TZyDBCheckBox *flag : {xdbcCre, xdbcEsi, xdbcGdz})
            flag->SetChecked(false);
        return;
    }

    const int band = TdmqrsDataSets::RetAnnoCorso(xdliClassi->Key()) - firstYearWithCredits + 1;
    xdbcEsi->SetChecked(true);
    xdbcCre->SetChecked(band > 0);
    if (band > 0)
        xdliTbnId->SetKey(band);
}

void TfrqrsClsSes::AddClasses()
{
    Form().SettleEdits(); // the wizard reads the session, which may be in edit
    CreateForm<TfmqrsWizClsSes>(this)->ShowModal();
    DataSet()->Refresh();
}
