#include "classes/data_sets.h"

#include "platform/controls/widgets.h"

TdmqrlDataSets *dmqrlDataSets = nullptr;

TdmqrlDataSets::TdmqrlDataSets()
{
    setObjectName("dmqrlDataSets");
    SetSQLConnection(qqoZyGlobConn);
}

void TdmqrlDataSets::SetSQLConnection(TZySQLConnection *connection)
{
    SQLConnection = connection;
    for (TZyDataSet *dataSet : Descendants<TZyDataSet>(this))
        dataSet->SetDBConnection(connection);
    SetCommandTest();
}

void TdmqrlDataSets::SetCommandTest()
{
    SetUpSubjects();
    SetUpPlans();
    SetUpClasses();
    SetUpCouncils();
    SetUpSpecialisations();
    SetUpTracks();
    SetUpSchoolYears();
}
