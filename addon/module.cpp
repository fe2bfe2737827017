#include "platform/launch/module.h"
#include "addon/communications/settings_window.h"
#include "addon/context/parameters.h"
#include "addon/reports/additional_field_reports.h"
#include "addon/reports/report_selectors.h"
#include "addon/schools/school_search.h"
#include "addon/schools/schools.h"
#include "addon/signatories/activations.h"
#include "addon/signatories/qualifications.h"
#include "addon/signatories/signatories.h"
#include "addon/staff/staff_search.h"

namespace {
using Classes =
    ClassList<TdmZyuParams, TdmZyuRptCA, TfmZyuSelRptAnnoScol, TfmZyuSelRptASDwg, TfmZyuSearchPersonale,
              TdmqrmActivations, TfmqrmQualifiche, TfmqrmFirme, TfmZyuSchools, TfmZyuSearchSchool, TfmxComm>;
}

void Initialize()
{
    qrmFileHelp = "Firme.chm";
    Classes::Register();
}

void Finalize()
{
    Classes::Unregister();
    qrmFileHelp.clear();
}
