#include "classes/data_sets.h"

TdmqrlDataSets *dmqrlDataSets = nullptr;

TdmqrlDataSets::TdmqrlDataSets()
{
    setObjectName("dmqrlDataSets");
    SetUpSubjects();
    SetUpPlans();
    SetUpClasses();
    SetUpCouncils();
    SetUpSpecialisations();
    SetUpTracks();
    SetUpSchoolYears();
}
