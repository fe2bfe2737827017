// The part of TfmAnaBase that gives the list of subjects the columns that suit the filter.

#include "registry/subject/subject_frame.h"
#include "registry/window/registry_window.h"

namespace {

struct ListColumn
{
    GridColumn column;
    QString sortFields; ///< empty for a column that does not sort
    bool searched = true;
    bool needsSchoolYear = false;
};

const ListColumn listColumns[] = {
    {{"sAnaCagCode", "Codice anagrafico", 100}, "sAnaCagCode"},
    {{"sAnaCognome", "Cognome", 120}, "sAnaCognomeNomeIdx"},
    {{"sAnaNome", "Nome", 100}, ""},
    {{"dAnaNascita", "Data di nascita", 90}, "dAnaNascita;sAnaCognomeNomeIdx", false},
    {{"sAnaCodFiscale", "Codice Fiscale", 130}, "sAnaCodFiscale"},
    {{"sSexSDesc", "Sesso", 40}, "sSexSDesc;sAnaCognomeNomeIdx", false},
    {{"sClsDesc", "Classe", 170}, "sClsDesc;sAnaCognomeNomeIdx", true, true},
    {{"sSedMecCod", "Sede", 90}, "sSedMecCod;sAnaCognomeNomeIdx", true, true},
};

} // namespace

void TfmAnaBase::MainFrame_AfterSetFilter()
{
    const TAnaFilter filter = dmModAnaDB->GetAnaFilter_Filtro();
    const bool bySchoolYear = filter.Categoria == afi_CAG_Alunni && !filter.DescribedValue(schoolYearLabel).isEmpty();
    std::vector<GridColumn> columns;
    std::vector<TZyColsIndexItem> index;
    for (const ListColumn &each : listColumns) {
        if (each.needsSchoolYear && !bySchoolYear)
            continue;
        if (!each.sortFields.isEmpty())
            index.push_back({static_cast<int>(columns.size()), each.sortFields, each.searched});
        columns.push_back(each.column);
    }
    frAnaSubject->SetColumns(std::move(columns));
    frAnaSubject->grFrame->SetColsIndex(std::move(index));
}
