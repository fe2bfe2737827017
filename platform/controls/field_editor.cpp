#include "platform/controls/field_editor.h"

#include "platform/controls/widgets.h"

void FieldEditor::Bind(TZyDataSource *newSource, const QString &newField)
{
    source = newSource;
    field = newField.section('.', -1);
    Reload();

    source->OnDataChange.Add(widget, [this] { Reload(); });
    source->OnAccessChange.Add(widget, [this] { RefreshAccess(); });
    source->AfterStateChange.Add(widget, [this] {
        entered = false;
        RefreshAccess();
    });
    source->OnUpdateRecord.Add(widget, [this] { Validate(); });
    source->OnListEdited.Add(widget, [this](QStringList &names) {
        // One that is switched off edits nothing, and must not bring its stale value into the save.
        if (!widget->testAttribute(Qt::WA_ForceDisabled))
            names << field;
    });
    source->OnNewRecord.Add(widget, [this] {
        if (!defaultValue.isNull())
            SetValue(defaultValue);
    });
    source->OnFieldChange.Add(widget, [this](const QString &name) {
        if (!IsOwnField(name))
            return;
        Reload();
        OnChange();
    });
    source->OnFieldAtFault.Add(widget, [this](const QString &name) {
        if (IsOwnField(name) && !readOnly)
            Reveal(widget);
    });
}

const TField *FieldEditor::GetField() const
{
    if (!source || !source->Active())
        return nullptr;
    const FieldList &fields = DataSet()->Fields();
    return &fields[fields.IndexOf(field)];
}

QVariant FieldEditor::Value() const
{
    return DataSet() ? DataSet()->Value(field) : QVariant();
}

void FieldEditor::SetValue(const QVariant &value)
{
    if (!BeginEdit())
        return;
    DataSet()->SetValue(field, value);
    if (typed) // the value was the field's own already, so no change has redrawn the control
        Reload();
}

void FieldEditor::StoreTyped()
{
    if (typed)
        SetValue(Parse());
}

void FieldEditor::SetReadOnly(bool value)
{
    readOnly = value;
    RefreshAccess();
}

void FieldEditor::Require(const QString &message)
{
    Require([message] { throw EZyException(message); });
}

void FieldEditor::Require(std::function<void()> refuse)
{
    required = true;
    OnValidate.Add(widget, [this, refuse = std::move(refuse)](bool &, QString &) {
        if (IsBlank())
            refuse();
    });
}

bool FieldEditor::BeginEdit()
{
    if (!source)
        return false;
    source->Edit();
    return source->IsEditing();
}

void FieldEditor::MarkTyped()
{
    typed = true;
    entered = true;
    DataSet()->MarkModified();
}

void FieldEditor::Validate()
{
    if (!source || !source->IsEditing() || readOnly || widget->isHidden())
        return;
    try {
        StoreTyped();
        // A check that refuses an empty value is for the clerk who empties the edit, not for a field that she never
        // touched: leaving it with Tab is no attempt to leave it so, no more than saving the row.
        if (accepted && (!IsBlank() || (!required && !entered)))
            return;
        bool valid = true;
        QString message;
        OnValidate(valid, message);
        if (!valid)
            throw EZyException(message);
        accepted = true;
    } catch (...) {
        Reveal(widget);
        throw;
    }
}

void FieldEditor::Reload()
{
    typed = false;
    accepted = !source || Value() == (source->Active() ? DataSet()->OldValue(field) : QVariant());
    Display(Value());
    RefreshAccess();
    OnDisplay();
}

bool FieldEditor::IsOwnField(const QString &name) const
{
    return SameName(name, field);
}

bool FieldEditor::IsBlank() const
{
    return DisplayText(Value()).trimmed().isEmpty();
}

void FieldEditor::RefreshAccess()
{
    SetWritable(Writable());
}
