#pragma once

#include "platform/forms/simple_table.h"

enum TqrlTabType { ttOreSett, ttAreeDisc, ttAnniCorso, ttSezioni, ttSperim, ttDiplomi, ttClasDebiti };

/// The window of each of the module's lookup tables.
class TfmqrlSimpleTabEdit : public SimpleTableForm
{
public:
    explicit TfmqrlSimpleTabEdit(QWidget *parent) : SimpleTableForm(parent, "frqrlSimpleTab") {}
};

/// Makes the frame the editor of that table. Once only.
void ExecSimpleTable(TfrZySimpleTabEdit &frame, TqrlTabType kind);
