#pragma once

#include "platform/forms/form.h"

class TdmModAnaDB;

/// Shows who else has the current address, and asks whether its change or deletion concerns them too.
class TfmAbtSharedDialog : public TfmZyDialog
{
public:
    TfmAbtSharedDialog(QWidget *parent, const TdmModAnaDB &db);

    /// Asks about the subjects that `TdmAuxAbt::ISAbtCondivisa` has just found.
    static ModalResult EseguiDialogScelta(const TdmModAnaDB &db);
};
