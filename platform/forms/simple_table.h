#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/data_frames.h"

/// One column that the simple-table editor shows and edits.
struct TZySimpleTabProp
{
    enum class Type { Number = 0, Text = 4 };

    QString FieldName;
    QString Caption;
    Type DataType = Type::Text;
    int Width = 0; ///< 0 for no limit
    /// Called with the column's edit. A text edit starts out turning what is typed into capitals.
    std::function<void(TZyCustomDBEdit &)> OnCtrlCreate;
};

/// Edits a lookup table from nothing but its SELECT and a list of columns.
class TfrZySimpleTabEdit : public TfrZyDBRWGrid
{
public:
    explicit TfrZySimpleTabEdit(QWidget *parent);

    /// Builds the grid and an edit for each column, named "xde" and the field's name, and opens the table.
    void Execute(const QString &commandText, const std::vector<TZySimpleTabProp> &props);

    /// It writes its own statements, until told otherwise.
    TZyQueryCollection *const xqcTab;
};

/// The window of a module's lookup tables. The command that opens it says which: see `OpenSimpleTableWith`.
class SimpleTableForm : public TfmZyChildDB
{
public:
    SimpleTableForm(QWidget *parent, const QString &frameName);

    TfrZySimpleTabEdit *const frame;
};
