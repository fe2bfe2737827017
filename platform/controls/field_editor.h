#pragma once

#include "platform/data/data_source.h"

class QWidget;

/// What every data-aware control shares: it shows a field of its source's current row, starts the edit when the clerk
/// types, and has its value stored and validated when she tabs out of it and again before the row is saved. Both times
/// an empty value is judged only when the edit is required, or the clerk entered something into it, or it was not
/// empty when loaded: what she never touched is no attempt to leave it so.
class FieldEditor
{
public:
    virtual ~FieldEditor() = default;
    Q_DISABLE_COPY_MOVE(FieldEditor)

    /// Called once.
    void Bind(TZyDataSource *source, const QString &field);
    /// Null while the dataset is closed.
    const TField *GetField() const;

    /// What the field holds. Text that is still being typed may not be there yet: see `StoreTyped`.
    QVariant Value() const;
    /// Assigns the field as if the clerk had; a row that is being browsed goes into edit first, if it may.
    void SetValue(const QVariant &value);
    /// Turns what was typed into the field's value; raises when it cannot be one.
    void StoreTyped();

    /// The value that a new row starts with.
    void SetDefaultValue(const QVariant &value) { defaultValue = value; }
    void SetReadOnly(bool value);
    /// Refuses an empty value with this message.
    void Require(const QString &message);
    /// Refuses an empty value by calling this, which raises.
    void Require(std::function<void()> refuse);

    /// Clear the flag and give a message to refuse the value. A value that is not empty is judged once, and not at
    /// all when it is the one that was loaded, so a handler may ask the clerk a question.
    Event<bool &, QString &> OnValidate;
    Event<> OnChange;  ///< the field got another value during an edit
    Event<> OnDisplay; ///< the control shows a value anew: after a change, and on every other row

protected:
    explicit FieldEditor(QWidget *widget) : widget(widget) {}

    virtual void Display(const QVariant &value) = 0;
    /// The value that the control's content stands for.
    virtual QVariant Parse() = 0;
    virtual void SetWritable(bool writable) = 0;

    TZyQueryCollection *DataSet() const { return source ? source->DataSet() : nullptr; }
    bool Writable() const { return !readOnly && source && source->AcceptsTyping(); }
    /// Answers whether the row is in edit now.
    bool BeginEdit();
    /// The clerk changed the content, which is not yet the field's value.
    void MarkTyped();
    bool HasTyped() const { return typed; }
    /// When the clerk leaves the edit, and before the row is saved.
    void Validate();
    void Reload();

private:
    bool IsOwnField(const QString &name) const;
    bool IsBlank() const;
    void RefreshAccess();

    QWidget *widget;
    QPointer<TZyDataSource> source;
    QString field;
    QVariant defaultValue;
    bool readOnly = false;
    bool required = false;
    bool typed = false;
    /// The clerk typed into it during this edit of the row.
    bool entered = false;
    bool accepted = true;
};
