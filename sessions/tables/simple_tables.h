#pragma once

#include "platform/forms/simple_table.h"

enum TqrsTabType { ttLivelli, ttProposti, ttComponenti, ttScale, ttSessFinale, ttSessioni };

/// The window of each of the module's lookup tables.
class TfmqrsSimpleTabEdit : public SimpleTableForm
{
public:
    explicit TfmqrsSimpleTabEdit(QWidget *parent) : SimpleTableForm(parent, "frqrsSimpleTab") {}
};

/// Makes the frame the editor of that table. Once only.
void ExecSimpleTable(TfrZySimpleTabEdit &frame, TqrsTabType type);
