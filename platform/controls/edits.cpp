#include "platform/controls/edits.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCompleter>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

class CapitalsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        // Character by character, so that the text keeps its length and the caret its place.
        for (QChar &character : text)
            character = character.toUpper();
        return Acceptable;
    }
};

class PatternValidator : public QRegularExpressionValidator
{
public:
    PatternValidator(const QString &pattern, QLineEdit &edit)
        : QRegularExpressionValidator(QRegularExpression(pattern), &edit), former(edit.validator())
    {
    }

    State validate(QString &text, int &position) const override
    {
        if (former)
            former->validate(text, position);
        return QRegularExpressionValidator::validate(text, position);
    }

private:
    QPointer<const QValidator> former;
};

QString AtMostCharacters(int count)
{
    return QString("Al più %1 caratteri.").arg(count);
}

void LimitTyping(QLineEdit &edit, const QString &pattern, const QString &refusal)
{
    edit.setValidator(new PatternValidator(pattern, edit));
    Connect(&edit, &QLineEdit::inputRejected, &edit, [&edit, refusal] { ShowRefusal(edit, refusal); });
}

bool IsEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// A cell copied from a spreadsheet ends with a line break, which a one-line edit would keep without showing it.
QString OnOneLine(QString text)
{
    static const QRegularExpression atTheEnds(R"(\A[\v\p{Cc}]+|[\v\p{Cc}]+\z)");
    static const QRegularExpression inside(R"([\v\p{Cc}]+)");
    return text.remove(atTheEnds).replace(inside, " ");
}

} // namespace

void SetUpperCase(QLineEdit &edit, bool on)
{
    delete edit.validator();
    edit.setValidator(on ? new CapitalsValidator(&edit) : nullptr);
}

void ShowRefusal(QLineEdit &edit, const QString &refusal)
{
    // After the key's other effects, since a list of proposals that opens would take the tip away.
    QTimer::singleShot(
        0, &edit, [&edit, refusal] { QToolTip::showText(edit.mapToGlobal(edit.rect().bottomLeft()), refusal, &edit); });
}

void LimitToCharacters(QLineEdit &edit, int count)
{
    LimitTyping(edit, QString(".{0,%1}").arg(count), AtMostCharacters(count));
}

void LimitToDigits(QLineEdit &edit, int count)
{
    LimitTyping(edit, QString("[0-9]{0,%1}").arg(count), QString("Solo cifre, al più %1.").arg(count));
}

TZyCustomDBEdit::TZyCustomDBEdit(QWidget *parent, const QString &name) : QLineEdit(parent), FieldEditor(this)
{
    setObjectName(name);
    SetWidth(300);
    Connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    Connect(this, &QLineEdit::inputRejected, this, [this] {
        overflowed = text() != textBeforeEdit;
        ShowRefusal(*this, AtMostCharacters(maxLength()));
    });
}

void TZyCustomDBEdit::SetWidth(int pixels)
{
    preferredWidth = Scaled(pixels);
    setMaximumWidth(preferredWidth);
    updateGeometry();
}

QSize TZyCustomDBEdit::sizeHint() const
{
    return {preferredWidth, QLineEdit::sizeHint().height()};
}

void TZyCustomDBEdit::SetGreyed()
{
    greyed = true;
    QPalette colors = palette();
    colors.setColor(QPalette::Text, QColor(0x43, 0x4e, 0x54));
    setPalette(colors);
    PaintGround();
}

void TZyCustomDBEdit::SetWritable(bool writable)
{
    if (isReadOnly() != writable)
        return;
    setReadOnly(!writable);
    if (pickAction)
        pickAction->setEnabled(writable);
    PaintGround();
}

void TZyCustomDBEdit::PaintGround()
{
    const QPalette::ColorRole ground = isReadOnly() ? QPalette::Window : greyed ? QPalette::Button : QPalette::Base;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, QApplication::palette().color(ground));
    setPalette(colors);
}

void TZyCustomDBEdit::AddPickButton(const QString &image, const QString &hint)
{
    pickAction = addAction(StockImage(image), TrailingPosition);
    pickAction->setToolTip(hint + " (F8)");
    Connect(pickAction, &QAction::triggered, this, [this] {
        setFocus();
        Pick();
    });
}

void TZyCustomDBEdit::ShowText(const QString &value)
{
    textBeforeEdit = value;
    if (text() == value)
        return;
    setText(value);
    setCursorPosition(0);
}

void TZyCustomDBEdit::keyPressEvent(QKeyEvent *event)
{
    if (IsEnter(*event))
        focusNextChild();
    else if (event->key() == Qt::Key_F8 && pickAction)
        pickAction->trigger();
    else if (event->modifiers() == Qt::AltModifier)
        event->ignore(); // an accelerator that nothing answered to, which Qt would type as its letter
    else if (event->matches(QKeySequence::Paste) && !isReadOnly())
        insert(OnOneLine(QApplication::clipboard()->text())); // before a line break counts towards the length
    else
        QLineEdit::keyPressEvent(event);
}

void TZyCustomDBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        return;
    // No message in the middle of a click. The text stays as typed, and the save will refuse it.
    try {
        StoreTyped();
    } catch (const std::exception &) { // NOLINT(bugprone-empty-catch): the save raises it again
    }
}

bool TZyCustomDBEdit::focusNextPrevChild(bool next)
{
    // Going back from a field that is still empty is no attempt to leave it so.
    const bool refused = (next || HasTyped()) && !Guarded([this] { Validate(); });
    return refused || QLineEdit::focusNextPrevChild(next);
}

void TZyCustomDBEdit::Edited()
{
    // Qt has cut a paste that was too long. Half a text must not pass for the whole.
    if (std::exchange(overflowed, false))
        return setText(textBeforeEdit);

    const QString typedText = OnOneLine(text());
    if (!Guarded([this] { BeginEdit(); }) || !DataSet() || !DataSet()->IsEditing())
        return Reload();
    if (text() != typedText)
        setText(typedText);
    textBeforeEdit = typedText;
    MarkTyped();
    TextTyped();
}

void TZyDBEdit::Display(const QVariant &value)
{
    const QString shown = DisplayText(value);
    const TField *column = GetField();
    const int limit = column && column->size > 0 ? column->size : std::numeric_limits<short>::max();
    // A stored text that is longer in Qt's reckoning is shown whole all the same.
    if (const int wanted = std::max(limit, static_cast<int>(shown.size())); wanted != maxLength())
        setMaxLength(wanted);
    ShowText(shown);
}

QVariant TZyDBEdit::Parse()
{
    return text().isEmpty() ? QVariant() : text();
}

TZyDBNumericEdit::TZyDBNumericEdit(QWidget *parent, const QString &name) : TZyCustomDBEdit(parent, name)
{
    SetWidth(70);
    setAlignment(Qt::AlignRight);
}

QVariant TZyDBNumericEdit::Parse()
{
    const QString digits = text().trimmed();
    if (digits.isEmpty())
        return {};
    return GetField()->type == TField::Type::Number ? QVariant(ToNumber(digits)) : QVariant(ToInteger(digits));
}

TZyDBDateEdit::TZyDBDateEdit(QWidget *parent, const QString &name) : TZyCustomDBEdit(parent, name)
{
    SetWidth(100);
    setMinimumWidth(maximumWidth());
    setPlaceholderText("gg/mm/aaaa");
    AddPickButton("view-calendar-day", "Calendario");
}

void TZyDBDateEdit::Display(const QVariant &value)
{
    ShowText(value.isNull() ? QString() : DisplayText(value.toDate()));
}

QVariant TZyDBDateEdit::Parse()
{
    const QString typedText = text().trimmed();
    if (typedText.isEmpty())
        return {};
    for (const char *format : {"d/M/yyyy", "ddMMyyyy", "d-M-yyyy", "d.M.yyyy"}) {
        if (const QDate date = QDate::fromString(typedText, format); date.isValid() && date.year() > 0)
            return date;
    }
    throw EZyException(QString("«%1» non è una data valida (gg/mm/aaaa).").arg(typedText.left(60)));
}

void TZyDBDateEdit::Pick()
{
    auto *calendar = new QCalendarWidget(this);
    calendar->setWindowFlag(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    // A popup has no border, so its background shows around it as one.
    calendar->setBackgroundRole(QPalette::Mid);
    calendar->layout()->setContentsMargins(1, 1, 1, 1);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (!Value().isNull())
        calendar->setSelectedDate(Value().toDate());
    const auto choose = [this, calendar] {
        calendar->close();
        SetValue(calendar->selectedDate());
    };
    Connect(calendar, &QCalendarWidget::clicked, this, choose);
    Connect(calendar, &QCalendarWidget::activated, this, choose);

    const QSize size = calendar->sizeHint().grownBy(calendar->layout()->contentsMargins());
    QPoint corner = mapToGlobal(rect().bottomLeft());
    if (corner.y() + size.height() > screen()->availableGeometry().bottom())
        corner.ry() -= height() + size.height();
    calendar->setGeometry({corner, size});
    calendar->show();
    calendar->setFocus();
}

TZyDBFreeLookupEdit::TZyDBFreeLookupEdit(QWidget *parent, const QString &name)
    : TZyDBEdit(parent, name), pickList(new QStringListModel(this))
{
    auto *proposals = new QCompleter(pickList, this);
    proposals->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(proposals);
    for (const auto signal :
         {qOverload<const QString &>(&QCompleter::activated), qOverload<const QString &>(&QCompleter::highlighted)})
        connect(proposals, signal, this, [this](const QString &value) { Guarded([&] { SetNewValue(value); }); });
    OnDisplay.Add(this, [this, proposals] {
        // A shortcut has saved or cancelled the row under the open list.
        if (!DataSet() || !DataSet()->IsEditing())
            proposals->popup()->hide();
    });
    AddPickButton("edit-find", "Cerca");
}

void TZyDBFreeLookupEdit::SetPickList(const QStringList &values)
{
    pickList->setStringList(values);
}

TZyDBCheckBox::TZyDBCheckBox(QWidget *parent, const QString &name, const QString &caption)
    : QCheckBox(caption, parent), FieldEditor(this)
{
    setObjectName(name);
    SetDefaultValue(0);
}

void TZyDBCheckBox::nextCheckState()
{
    if (Writable())
        Guarded([this] { SetChecked(!isChecked()); });
}

void TZyDBCheckBox::keyPressEvent(QKeyEvent *event)
{
    if (IsEnter(*event))
        focusNextChild();
    else
        QCheckBox::keyPressEvent(event);
}
