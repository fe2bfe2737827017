#pragma once

#include "platform/controls/field_editor.h"

#include <QCheckBox>
#include <QLineEdit>

class QStringListModel;

/// Makes a line edit turn what is typed into capitals, or stop doing so.
void SetUpperCase(QLineEdit &edit, bool on = true);
/// Says under the edit why it did not take what was typed, without interrupting the clerk.
void ShowRefusal(QLineEdit &edit, const QString &refusal);
/// These two have a plain line edit refuse a key or a whole paste, and say why; Qt's own limit would cut in silence.
/// The edit goes on making capitals if it did so.
void LimitToCharacters(QLineEdit &edit, int count);
void LimitToDigits(QLineEdit &edit, int count);

/// A one-line edit of a field. Tab and Enter validate it and move on; a value that is refused keeps the focus.
class TZyCustomDBEdit : public QLineEdit, public FieldEditor
{
public:
    TZyCustomDBEdit(QWidget *parent, const QString &name);

    void SetUpperCase(bool on = true) { ::SetUpperCase(*this, on); }
    /// The width it has when there is room, in the units of `Scaled`.
    void SetWidth(int pixels);
    /// Drawn on the colour of a button, in the grey of an inactive caption: for the edits of a reference table,
    /// which the clerk changes seldom.
    void SetGreyed();

    QSize sizeHint() const override;

protected:
    void SetWritable(bool writable) override;
    /// After each change that the clerk makes to the text.
    virtual void TextTyped() {}
    /// Adds the button that, like F8, runs `Pick`.
    void AddPickButton(const QString &image, const QString &hint);
    virtual void Pick() {}
    void ShowText(const QString &value);

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Edited();
    void PaintGround();

    int preferredWidth = 0;
    QAction *pickAction = nullptr;
    QString textBeforeEdit;
    bool overflowed = false;
    bool greyed = false;
};

/// Edits a text. It takes no more characters than the column does, and stores NULL for no text.
class TZyDBEdit : public TZyCustomDBEdit
{
public:
    using TZyCustomDBEdit::TZyCustomDBEdit;

protected:
    void Display(const QVariant &value) override;
    QVariant Parse() override;
    void TextTyped() override { StoreTyped(); }
};

/// Edits a whole number or, when its column has decimals, one with a decimal comma.
class TZyDBNumericEdit : public TZyCustomDBEdit
{
public:
    TZyDBNumericEdit(QWidget *parent, const QString &name);

protected:
    void Display(const QVariant &value) override { ShowText(DisplayText(value)); }
    QVariant Parse() override;
};

/// Edits a date, typed as 31/12/2010 or 31122010. F8 opens a calendar.
class TZyDBDateEdit : public TZyCustomDBEdit
{
public:
    TZyDBDateEdit(QWidget *parent, const QString &name);

protected:
    void Display(const QVariant &value) override;
    QVariant Parse() override;
    void Pick() override;
};

/// Edits a free text, and proposes the values of a pick list as the clerk types.
class TZyDBFreeLookupEdit : public TZyDBEdit
{
public:
    TZyDBFreeLookupEdit(QWidget *parent, const QString &name);

    void SetPickList(const QStringList &values);
    void SetNewValue(const QString &value) { SetValue(value.isEmpty() ? QVariant() : value); }

    Event<> OnSearch; ///< F8, or the button

protected:
    void Pick() override { OnSearch(); }

private:
    QStringListModel *pickList;
};

/// Edits a flag stored as 0 or 1. A new row starts unticked unless `SetDefaultValue(1)` says otherwise.
class TZyDBCheckBox : public QCheckBox, public FieldEditor
{
public:
    TZyDBCheckBox(QWidget *parent, const QString &name, const QString &caption);

    void SetChecked(bool value) { SetValue(BoolToInt(value)); }

protected:
    void Display(const QVariant &value) override { setChecked(value.toInt() != 0); }
    QVariant Parse() override { return BoolToInt(isChecked()); }
    void SetWritable(bool) override {}

    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *event) override;
};
