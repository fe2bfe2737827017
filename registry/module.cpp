#include "platform/launch/module.h"
#include "registry/activations.h"
#include "registry/addresses/addresses_frame.h"
#include "registry/details/contacts.h"
#include "registry/details/plain_frames.h"
#include "registry/parents/parents_frame.h"
#include "registry/places/place_editor.h"
#include "registry/places/place_search.h"
#include "registry/places/postal_codes.h"
#include "registry/places/province_editor.h"
#include "registry/search/extra_lookup.h"
#include "registry/subject/subject_frame.h"
#include "registry/tables/categorised_table.h"
#include "registry/window/registry_window.h"

namespace {
using Window = ClassList<TdmModAnaAtt, TfmAnaBase, TfrAnaBase>;
using Details =
    ClassList<TfrAnaAbt, TfrAnaGpt, TfrQreAnaFigliRO, TfrAnaTel, TfrAnaEMail, TfrQreAnaCitt, TfrAnaCAg, TfrAnaCA>;
using Searches = ClassList<TfmQreSearch, TfmQreSearchLoco, TfmQreSearchFraCap>;
using Editors = ClassList<TfmQreComuniEsteri, TfmQreProvincie, TfmQreCapFrazioni, TfmQrePrfManager, TfmQreTstManager>;
} // namespace

void Initialize()
{
    Window::Register();
    Details::Register();
    Searches::Register();
    Editors::Register();
}

void Finalize()
{
    Editors::Unregister();
    Searches::Unregister();
    Details::Unregister();
    Window::Unregister();
}
