#include "classes/subjects/subjects_window.h"

#include "classes/common/lookups.h"
#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"

namespace {

const auto mainSubjectsSql = "SELECT iMatId, sMatLDesc FROM TMat_Materie WHERE ##WHERE## AND dDelete IS NULL";
const auto debtHeadingsSql = "SELECT iCldId, sCldLDesc FROM TCld_Clas_Debiti WHERE ##WHERE##";

} // namespace

TfrqrlMaterie::TfrqrlMaterie(QWidget *parent) : TfrZyDBRWGrid(parent, "Materie")
{
    SetDataSet(dmqrlDataSets->xqcMaterie);
    SetColumns({{"sMatLDesc", "Descrizione", 440}, {"sMatSDesc", "Descrizione breve", 219}, {"sMatCodUser", "Codice"}});

    auto page = DetailPage();
    page.Text("xdesMatLDesc", "Descrizione", "sMatLDesc")->Require("La descrizione non può essere vuota");
    page.Text("xdesMatSDesc", "Descrizione breve", "sMatSDesc");
    page.Text("xdesMatCodMin", "Codice Ministeriale", "sMatCodMin")->SetWidth(120);
    page.Lookup("xdliMatId_p", "Materia principale",
                {.list = mainSubjectsSql, .key = "iMatId", .shows = "sMatLDesc", .field = "iMatId_p"});
    page.Lookup("xdliAdiId", "Area Disciplinare", DisciplineAreaLookup());
    page.Text("xdesMatCodZyros", "Codice QW", "sMatCodZyros")->SetWidth(120);
    page.Text("xdesMatCodUser", "Codice", "sMatCodUser")->SetWidth(120);
    auto *xdesMatLinguaStra = page.Text("xdesMatLinguaStra", "Lingua straniera", "sMatLinguaStra");
    xdesMatLinguaStra->SetWidth(120);
    xdesMatLinguaStra->SetUpperCase();
    page.Lookup("xdliCldId", "Classificazione debiti",
                {.list = debtHeadingsSql, .key = "iCldId", .shows = "sCldLDesc"});
}

void TfrqrlMaterie::xacDeleteExecute()
{
    if (MayDeleteSubject(DataSet()->AsInteger("iMatId")))
        TfrZyDBRWGrid::xacDeleteExecute();
}
