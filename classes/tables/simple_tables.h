#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/simple_table.h"

enum TqrlTabType { ttOreSett, ttAreeDisc, ttAnniCorso, ttSezioni, ttSperim, ttDiplomi, ttClasDebiti };

/// The window of one of the module's lookup tables; the command that opens it says which.
class TfmqrlSimpleTabEdit : public TfmZyChildDB
{
public:
    explicit TfmqrlSimpleTabEdit(QWidget *parent);

    TfrZySimpleTabEdit *const frqrlSimpleTab;
};

/// Has the frame edit that table.
void ExecSimpleTable(TfrZySimpleTabEdit &frame, TqrlTabType kind);
