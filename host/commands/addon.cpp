#include "addon/context/parameters.h"
#include "host/commands/commands.h"
#include "host/main_window.h"
#include "host/work_context.h"
#include "platform/controls/messages.h"

namespace {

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

} // namespace

void OfferAddOn(MainWindow &window)
{
    LoadedModule &addOn = window.Load("zyuVAddOn60-1_14");
    auto &parameters = static_cast<TdmZyuParams &>(addOn.CreateDataModule("TdmZyuParams"));
    window.AddCommand(window.ProgramMenu(), "Parametri", [&] { EditParameters(window, parameters); });
    window.AddModuleMenu("Ser&vizi", addOn.CreateDataModule("TdmqrmActivations"));
}
