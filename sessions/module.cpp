#include "platform/launch/module.h"
#include "sessions/activations.h"
#include "sessions/assignment/assignment_window.h"
#include "sessions/data_sets.h"
#include "sessions/scales/components.h"
#include "sessions/scales/levels.h"
#include "sessions/scales/open_marks.h"
#include "sessions/tables/simple_tables.h"
#include "sessions/year/sessions_window.h"

namespace {
using Classes = ClassList<TdmqrsDataSets, TdmQrsActivations, TfmqrsSimpleTabEdit, TfmqrsScaCmp, TfmqrsScaLivPrp,
                          TfmqrsScaPrp, TfmqrsAnsSesDwg, TfmqrsClsMatCmp>;
}

void Initialize()
{
    qrsFileHelp = "ConfiguraSessioni.chm";
    Classes::Register();
}

void Finalize()
{
    Classes::Unregister();
    qrsFileHelp.clear();
}
