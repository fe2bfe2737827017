#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/simple_table.h"

enum TqrsTabType { ttLivelli, ttProposti, ttComponenti, ttScale, ttSessFinale, ttSessioni };

/// The window of each of the module's lookup tables.
class TfmqrsSimpleTabEdit : public TfmZyChildDB
{
public:
    explicit TfmqrsSimpleTabEdit(QWidget *parent);

    /// Makes the window the editor of that table. Once only.
    void ExecSimpleTable(TqrsTabType type);

private:
    TfrZySimpleTabEdit *frqrsSimpleTab;
};
