#include "classes/councils/teachers_frame.h"

#include "addon/context/context_values.h"
#include "classes/data_sets.h"

namespace {

constexpr int noCoTaughtSubject = 0;

/// Kind 1 is the teaching staff. The search reads iStabPerID to leave out those who are no longer active.
/// Every staff row is of category 3; saying so lets one teacher be found without reading the others.
const auto staffSql = R"(
    SELECT TAna.iAnaId, TAna.sAnaCognome || ' ' || TAna.sAnaNome AS sAnaCognomeNome, cag.sAnaCagCode, per.iStabPerID
    FROM TAnaPer_Personale per
    JOIN TAnaCag cag ON cag.iAnaCagId = per.iAnaCagId AND cag.iCagId = 3
    JOIN TAna_Anagrafiche TAna ON TAna.iAnaId = cag.iAnaId
    WHERE ##WHERE## AND per.iDwgId = :iDwgId AND per.iDctId = 1)";

const auto subjectsSql = "SELECT TMat.iMatID, TMat.sMatLDesc FROM TMat_Materie TMat WHERE ##WHERE##";

} // namespace

TfrqrlCMDDocenti::TfrqrlCMDDocenti(QWidget *parent) : TfrZyDBRWGrid(parent, "Docenti")
{
    SetDataSet(dmqrlDataSets->xqcCMDDocenti);
    SetColumns({{"sAnaCognome", "Cognome", 117}, {"sAnaNome", "Nome", 149}});

    auto page = DetailPage();
    xdliAnaId = page.Lookup("xdliAnaId", "Docente",
                            {.list = staffSql,
                             .key = "iAnaId",
                             .shows = "sAnaCognomeNome",
                             .columns = {{1, "Cognome Nome"}, {2, "Codice", 80}},
                             .searchForm = "TfmZyuSearchPersonale"});
    page.Number("xdeiClsMatAnaOre", "Ore insegnate", "iClsMatAnaOre");
    page.Check("xdclClsMatAnaCoord", "Coordinatore", "lClsMatAnaCoord");
    xdclClsMatAnaComp = page.Check("xdclClsMatAnaComp", {}, "lClsMatAnaComp");
    xdliMatID_I = page.Lookup("xdliMatID_I", "Materia",
                              {.list = subjectsSql,
                               .key = "iMatID",
                               .shows = "sMatLDesc",
                               .field = "iMatID_I",
                               .columns = {{.Column = 1, .Title = "Materia", .Room = 140}}});

    auto *acCompresenza = new TZyAction(this, "acCompresenza", {"Compresenza"}, [this] { acCompresenzaUpdate(); });
    acCompresenza->Bind(xdclClsMatAnaComp);
    xdclClsMatAnaComp->OnDisplay.Add(this, &TfrqrlCMDDocenti::acCompresenzaUpdate);
    acCompresenzaUpdate();
}

void TfrqrlCMDDocenti::SetDataOwnerAnnoScol(int iDwgId)
{
    xdliAnaId->SetListParams({{"iDwgId", AggregateiDwgId(iDwgId)}});
}

void TfrqrlCMDDocenti::xacPostExecute()
{
    if (!xdclClsMatAnaComp->isChecked())
        xdliMatID_I->SetKey(noCoTaughtSubject);
    TfrZyDBRWGrid::xacPostExecute();
}

void TfrqrlCMDDocenti::acCompresenzaUpdate()
{
    xdliMatID_I->setVisible(xdclClsMatAnaComp->isChecked());
}
