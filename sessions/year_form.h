#pragma once

#include "addon/selectors/selector_forms.h"

/// The base of the module's windows that work on one school year.
class TfmqrsCmbAnsBase : public TfmZyuFAnnoScol
{
public:
    using TfmZyuFAnnoScol::TfmZyuFAnnoScol;
};
