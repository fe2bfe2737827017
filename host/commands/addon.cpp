#include "host/commands/commands.h"
#include "host/main_window.h"

void OfferAddOn(MainWindow &window)
{
    LoadedModule &addOn = window.Load("zyuVAddOn60-1_14");
    window.AddModuleMenu("Ser&vizi", addOn.CreateDataModule("TdmqrmActivations"));
}
