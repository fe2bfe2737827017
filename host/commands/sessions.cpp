#include "host/commands/commands.h"
#include "host/main_window.h"
#include "host/switches.h"
#include "sessions/activations.h"
#include "sessions/data_sets.h"

void OfferSessions(MainWindow &window)
{
    const Switches switches = Switches::Read();
    LoadedModule &sessions = window.Load("qrsVCfgSess60-1_17");
    static_cast<TdmqrsDataSets &>(sessions.CreateDataModule("TdmqrsDataSets")).SetInsAutoCmpSca(switches.singleScale);
    auto &activations = static_cast<TdmQrsActivations &>(sessions.CreateDataModule("TdmQrsActivations"));
    activations.ShowClsSesData = switches.showClassSessionData;
    window.AddModuleMenu("Sess&ioni", activations);
}
