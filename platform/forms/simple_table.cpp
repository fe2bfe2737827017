#include "platform/forms/simple_table.h"

#include "platform/controls/widgets.h"

TfrZySimpleTabEdit::TfrZySimpleTabEdit(QWidget *parent)
    : TfrZyDBRWGrid(parent, {}), xqcTab(new TZyQueryCollection(this, "xqcTab"))
{
    SetContextBarVisible(false);
    xqcTab->AutoBuildSQL = true;
    SetDataSet(xqcTab);
}

void TfrZySimpleTabEdit::Execute(const QString &commandText, const std::vector<TZySimpleTabProp> &props)
{
    SetHint(Form().windowTitle());
    std::vector<GridColumn> columns;
    auto page = DetailPage();
    for (const TZySimpleTabProp &prop : props) {
        columns.push_back({prop.FieldName, prop.Caption, prop.Width});
        const QString name = "xde" + prop.FieldName;
        const bool text = prop.DataType == TZySimpleTabProp::Type::Text;
        TZyCustomDBEdit *edit = text ? static_cast<TZyCustomDBEdit *>(page.Text(name, prop.Caption, prop.FieldName))
                                     : page.Number(name, prop.Caption, prop.FieldName);
        edit->SetUpperCase(text);
        if (prop.OnCtrlCreate)
            prop.OnCtrlCreate(*edit);
    }
    SetColumns(std::move(columns));
    xqcTab->SetCommandText(commandText);
    xqcTab->Open();
}

SimpleTableForm::SimpleTableForm(QWidget *parent, const QString &frameName)
    : TfmZyChildDB(parent, {}), frame(Named<TfrZySimpleTabEdit>(frameName, this))
{
    Body()->addWidget(frame);
}
