#include "host/commands/registry.h"

#include "host/commands/commands.h"
#include "host/main_window.h"
#include "host/switches.h"
#include "registry/activations.h"
#include "registry/switches.h"

namespace {

constexpr TAnaFilterCAGs everyCategory = editableCategories | TAnaFilterCAGs{afi_CAG_ben};

struct DetailTab
{
    QString frameClass;
    QString caption;
    TAnaFilterCAGs categories;
};

/// In the order of the tabs.
const DetailTab detailTabs[] = {
    {"TfrAnaAbt", "Indirizzi", everyCategory},       {"TfrAnaGpt", "Genitori / Tutori", {afi_CAG_Alunni, afi_CAG_Eda}},
    {"TfrQreAnaFigliRO", "Figli", {afi_CAG_Tutori}}, {"TfrAnaTel", "Telefoni", everyCategory},
    {"TfrAnaEMail", "E-Mail", everyCategory},        {"TfrQreAnaCitt", "Cittadinanze", everyCategory},
    {"TfrAnaCAg", "Categorie", everyCategory},       {"TfrAnaCA", "Campi aggiuntivi", everyCategory},
};

void ConfigureCategory(TAnaFilterCAG category, QStringList &frames, QStringList &names, TCfgDenyActions &denyActions)
{
    for (const DetailTab &tab : detailTabs) {
        if (tab.categories.Has(category)) {
            frames << tab.frameClass;
            names << tab.caption;
        }
    }
    if (category == afi_CAG_Alunni)
        denyActions = {deaDenyHideBarCodeSearch};
}

} // namespace

void ConfigureRegistry(TdmModAnaAtt &activations)
{
    const Switches switches = Switches::Read();
    xgvmGlobalVar.SetValues(PQRE_ONLYALPHA_NAMES, switches.onlyAlphabeticNames ? "SI" : "NO");
    xgvmGlobalVar.SetValues(PQRE_LOWCASE_NAMES, switches.lowerCaseNames ? "SI" : "NO");

    activations.Connessione = qqoZyGlobConn;
    activations.CategorieAmmesse(everyCategory);
    activations.FilterDialogSpecificsDef(afi_CAG_Personale, {afdlgFltAnf});
    activations.OnCfgAnaCateg = ConfigureCategory;
}

void OfferRegistry(MainWindow &window)
{
    QObject &activations = window.Load("qreVBase60-1_27").CreateDataModule("TdmModAnaAtt");
    ConfigureRegistry(static_cast<TdmModAnaAtt &>(activations));
    window.AddModuleMenu("Ana&grafe", activations);
}
