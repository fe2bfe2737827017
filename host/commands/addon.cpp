#include "addon/communications/settings_window.h"
#include "addon/context/parameters.h"
#include "host/commands/commands.h"
#include "host/main_window.h"
#include "host/work_context.h"
#include "platform/controls/messages.h"
#include "platform/forms/search_form.h"

namespace {

const auto schoolsSql = R"(
    SELECT scu.iScuId, scu.sScuLDesc, scu.sScuMecCod, com.sComDesc, place.iProId, scu.dEnd
    FROM TScu_Scuole scu
    JOIN TComCap point ON point.iComCapId = scu.iComCapId
    JOIN TSrpc place ON place.iSrpcId = point.iSrpcId
    LEFT JOIN TCom_Comuni com ON com.iComId = place.iComId
    WHERE place.iProId = :iProId)";

void EditParameters(MainWindow &window, TdmZyuParams &parameters)
{
    // An open window would go on showing the former institute and year, and save under the new ones.
    Workspace &workspace = Workspace::Instance();
    if (!workspace.Forms().empty() &&
        !(Confirm("Per cambiare i parametri vanno chiuse le finestre aperte.\nChiuderle?") && workspace.CloseAll()))
        return;
    if (!parameters.xpmZyuParams->Execute(&window))
        return;
    RememberContext();
    window.ShowContext();
}

void SearchSchools(MainWindow &window)
{
    const auto search = CreateFormByName<TfmZySearch>("TfmZyuSearchSchool", &window);
    search->setWindowTitle("Ricerca scuole");
    search->SetSize(650, 400);
    search->SetCommandText(schoolsSql);
    search->SetFields({{1, "Nome"}, {2, "Codice", 95}, {3, "Comune", 200}});
    search->ShowModal();
}

void EditCommunications(MainWindow &window)
{
    const auto form = CreateFormByName("TfmxComm", &window);
    static_cast<TfmxComm &>(*form).SetCfgTypes({cctProxy, cctMail});
    form->ShowModal();
}

} // namespace

QMenu *OfferAddOn(MainWindow &window)
{
    LoadedModule &addOn = window.Load("zyuVAddOn60-1_14");
    addOn.CreateDataModule("TdmZyuRptCA");
    auto &parameters = static_cast<TdmZyuParams &>(addOn.CreateDataModule("TdmZyuParams"));
    window.AddCommand(window.ProgramMenu(), "Parametri", [&] { EditParameters(window, parameters); });
    window.AddCommand(window.ProgramMenu(), "Comunicazioni", [&] { EditCommunications(window); });
    QMenu *menu = window.AddModuleMenu("Ser&vizi", addOn.CreateDataModule("TdmqrmActivations"));
    window.AddCommand(menu, "Scuole", [&] { SearchSchools(window); });
    return menu;
}
