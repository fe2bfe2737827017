#include "platform/forms/parameter_editor.h"

#include "platform/forms/detail_page.h"

namespace {

class ParameterDialog : public TfmZyDialog
{
public:
    explicit ParameterDialog(QWidget *parent) : TfmZyDialog(parent, "Parametri") { Body()->addWidget(panel); }

    FieldPanel *const panel = new FieldPanel(this);
};

} // namespace

TZyParamManager::TZyParamManager(QObject *owner, const QString &name, std::vector<TZyXMLParam> params)
    : QObject(owner), params(std::move(params))
{
    setObjectName(name);
}

bool TZyParamManager::Execute(QWidget *parent)
{
    const auto dialog = CreateForm<ParameterDialog>(parent);
    std::vector<TZyComboBox *> lists;
    for (TZyXMLParam &param : params) {
        param.Value = xgvmGlobalVar.GetValues(param.Name).toString();
        lists.push_back(
            PageBuilder(dialog->panel, nullptr).Add(param.Caption, new TZyComboBox(dialog->panel, param.Name)));
    }
    const auto raiseForEach = [&](const auto &event) {
        for (size_t index = 0; index < params.size(); ++index)
            event(*lists[index], params[index]);
    };
    raiseForEach(AfterCreateCtrl);
    raiseForEach(OnFillListParam);
    raiseForEach(OnReadParam);
    lists.front()->setFocus();
    if (dialog->ShowModal() != mrOk)
        return false;

    raiseForEach(OnWriteParam);
    for (const TZyXMLParam &param : params)
        xgvmGlobalVar.SetValues(param.Name, param.Value);
    return true;
}
