#include "host/commands/commands.h"
#include "host/main_window.h"

void OfferClasses(MainWindow &window)
{
    LoadedModule &classes = window.Load("qrlVClassi60-1_22");
    window.AddModuleMenu("&Classi", classes.CreateDataModule("TdmqrlActivations"));
}
