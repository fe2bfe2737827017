#include "platform/launch/module.h"
#include "classes/activations.h"
#include "classes/class_list/classes_window.h"
#include "classes/councils/councils_window.h"
#include "classes/plans/plans_window.h"
#include "classes/reports/report_data_sets.h"
#include "classes/school_years/school_years_window.h"
#include "classes/specialisations/specialisation_search.h"
#include "classes/specialisations/specialisations_window.h"
#include "classes/subjects/subjects_window.h"
#include "classes/tables/simple_tables.h"
#include "classes/tracks/tracks_window.h"

namespace {
using Classes =
    ClassList<TdmqrlActivations, TdmqrlRptDataSets, TfmqrlAnniScol, TfmqrlClassi, TfmqrlCMD, TfmqrlIndirizzi,
              TfmqrlMaterie, TfmqrlPianiStudio, TfmQrlSearchSper, TfmqrlSimpleTabEdit, TfmqrlSpecializzazioni>;
}

void Initialize()
{
    qrlFileHelp = "Classi.chm";
    Classes::Register();
}

void Finalize()
{
    Classes::Unregister();
    qrlFileHelp.clear();
}
