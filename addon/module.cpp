#include "platform/launch/module.h"
#include "addon/signatories/activations.h"
#include "addon/signatories/qualifications.h"
#include "addon/signatories/signatories.h"

namespace {
using Classes = ClassList<TdmqrmActivations, TfmqrmQualifiche, TfmqrmFirme>;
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
