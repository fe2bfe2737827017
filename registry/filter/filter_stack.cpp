// The part of TdmModAnaDB that keeps the window's filters.

#include "registry/activations.h"
#include "registry/data/query_support.h"
#include "registry/data/registry_data.h"
#include "registry/filter/filter_wizard.h"

QString TAnaFilterStruct::GetMainQuery() const
{
    return DeleteDblSpaces(Filtro.SQLSelect + ' ' + Filtro.SQLWhere);
}

void TdmModAnaDB::AnaFilterPush(const TAnaFilter &filter)
{
    const bool open = xqcAnaBase->Active();
    if (!filters.empty() && open)
        filters.back().StoredPK = xqcAnaBase->AsInteger("iAnaId");
    filters.push_back({.Filtro = filter, .StackIndex = AnaFilterCount()});
    try {
        AssegnaVariableSql(open);
    } catch (const EZyException &) {
        // A filter whose subjects cannot be read must not stay in force.
        filters.pop_back();
        AssegnaVariableSql(open);
        throw;
    }
}

int TdmModAnaDB::AnaFilterPull()
{
    if (!filters.empty())
        filters.pop_back();
    AssegnaVariableSql(xqcAnaBase->Active());
    return AnaFilterCount() - 1;
}

const TAnaFilterStruct *TdmModAnaDB::GetAnaFilter() const
{
    return filters.empty() ? nullptr : &filters.back();
}

TAnaFilter TdmModAnaDB::GetAnaFilter_Filtro() const
{
    return filters.empty() ? TAnaFilter() : filters.back().Filtro;
}

void TdmModAnaDB::SetAnaFilter_Filtro(const TAnaFilter &filter)
{
    if (!filters.empty())
        filters.back().Filtro = filter;
}

void TdmModAnaDB::AnaFilter_SaveDetailActivePage(int index)
{
    TAnaFilter filter = GetAnaFilter_Filtro();
    filter.DetailActivePage = index;
    SetAnaFilter_Filtro(filter);
}

void TdmModAnaDB::RequireCategory() const
{
    if (Categoria() == afi_CAG_None)
        throw EZyException("#QRE-W200\nNon è stata definita una Categoria Anagrafica");
}

void TdmModAnaDB::AnaFilterDlgShow(TAnaFilterCAGs categories, const SpecificsByCategory &specifics)
{
    if (!HasConnection())
        throw SilentAbort();
    // A window that is being launched is still hidden, and could not carry a dialog.
    QWidget *parent = Window();
    while (parent && !parent->isVisible())
        parent = parent->parentWidget();

    const auto wizard = CreateForm<TfmAnaFilter>(parent, Connection(), categories, specifics);
    wizard->HelpContext = dmModAnaAtt->GetFilterDialogHelpContext(wizard->HelpCag());
    if (wizard->ShowModal() != mrOk)
        throw SilentAbort();
    AnaFilterPush(wizard->Filtro);
}
