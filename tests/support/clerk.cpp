#include "tests/support/clerk.h"

#include "platform/controls/idle.h"
#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"

#include <QtTest/QTest>
#include <QtWidgets>

#include <gtest/gtest.h>

namespace {

[[noreturn]] void Fail(const QString &reason)
{
    throw std::runtime_error("the clerk: " + reason.toStdString());
}

QString WithoutAccelerator(QString caption)
{
    return caption.remove('&');
}

QString EverythingSaidBy(const QDialog &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const QTextEdit *memo : dialog.findChildren<QTextEdit *>())
        texts << memo->toPlainText();
    for (const QPlainTextEdit *memo : dialog.findChildren<QPlainTextEdit *>())
        texts << memo->toPlainText();
    return texts.join('\n');
}

void FetchAllRows(QAbstractItemModel &model)
{
    while (model.canFetchMore({}))
        model.fetchMore({});
}

QString RowText(const QAbstractItemModel &model, int row, const QTableView *grid)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (!grid || !grid->isColumnHidden(column))
            cells << model.index(row, column).data().toString();
    }
    return cells.join('|');
}

} // namespace

void Clerk::Expectation::Press(const QString &caption)
{
    button = caption;
}

Clerk::Clerk(QMainWindow &window) : window(window)
{
    qApp->installEventFilter(this);
}

Clerk::~Clerk()
{
    for (const Expectation &expectation : expectations)
        ADD_FAILURE() << "no dialog said: " << expectation.text.toStdString();
}

Clerk::Expectation &Clerk::Expect(const QString &text)
{
    Expectation &expectation = expectations.emplace_back();
    expectation.text = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    return expectation;
}

void Clerk::Open(const QString &caption)
{
    Settle();
    auto *command = window.findChild<QAction *>(caption);
    if (!command || !command->isEnabled())
        Fail("no command " + caption);
    command->trigger();
    Settle();
}

void Clerk::CloseForm()
{
    Settle();
    Front().parentWidget()->close();
    Settle();
}

void Clerk::Trigger(const QString &name)
{
    auto &action = Find<QAction>(name);
    if (auto *frame = Enclosing<TfrZyVuoto>(&action); frame && !frame->isAncestorOf(&FocusWidget())) {
        Reveal(frame);
        frame->FocusFirstControl();
        Settle();
    }
    if (!action.isEnabled())
        Fail(name + " is disabled");
    action.trigger();
    Settle();
}

void Clerk::Click(const QString &name)
{
    Settle();
    const auto captioned = Front().findChildren<QAbstractButton *>();
    const auto found = std::ranges::find_if(captioned, [&](const QAbstractButton *each) {
        return each->isVisible() && WithoutAccelerator(each->text()) == WithoutAccelerator(name);
    });
    QAbstractButton &button = found != captioned.end() ? **found : Find<QAbstractButton>(name);
    if (button.focusPolicy() & Qt::ClickFocus)
        Reveal(&button);
    if (!CanFocus(&button))
        Fail(name + " is hidden or disabled");
    button.click();
    Settle();
}

void Clerk::Focus(const QString &name)
{
    QWidget &control = Find(name);
    Reveal(&control);
    Settle();
    if (!CanFocus(&control))
        Fail(name + " is hidden or disabled");
}

void Clerk::Type(const QString &name, const QString &text)
{
    Focus(name);
    auto &edit = Find<QLineEdit>(name);
    if (edit.isReadOnly())
        Fail(name + " is read-only");
    edit.selectAll();
    if (text.isEmpty())
        Key("Del");
    else
        TypeHere(text);
}

void Clerk::TypeHere(const QString &text)
{
    Settle();
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, character == ' ' ? Qt::Key_Space : Qt::Key_unknown, {},
                        QString::fromUcs4(&character, 1));
        QApplication::sendEvent(&FocusWidget(), &press);
    }
    if (QWidget *proposals = QApplication::activePopupWidget())
        proposals->close();
    Settle();
}

void Clerk::Paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Key("Ctrl+V");
}

void Clerk::Key(const QString &keys)
{
    for (const QString &key : keys.split(", ")) {
        Settle();
        const QKeyCombination combination = QKeySequence(key)[0];
        QWidget *popup = QApplication::activePopupWidget();
        QWidget *target = !popup ? &FocusWidget() : popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
    Settle();
}

void Clerk::Choose(const QString &name, const QString &item)
{
    Focus(name);
    auto &list = Find<QComboBox>(name);
    const int index = list.findText(item);
    if (index < 0)
        Fail(name + " has no item " + item + " among: " + Rows(name).join(", "));
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    Settle();
}

void Clerk::Pick(const QString &lookup, const QString &text)
{
    Focus(lookup);
    Expectation &search = expectations.emplace_front();
    search.Then([this, text] {
        Type("edSearch", text);
        Click("buOk");
    });
    Key("F8");
}

void Clerk::Select(const QString &name, const QString &text, Qt::KeyboardModifiers modifiers)
{
    Focus(name);
    auto &view = Find<QAbstractItemView>(name);
    const QStringList rows = Rows(name);
    const auto found = std::ranges::find_if(rows, [&](const QString &row) { return row.contains(text); });
    if (found == rows.end())
        Fail(name + " has no row " + text + " among:\n" + rows.mid(0, 40).join('\n'));

    QModelIndex cell = view.model()->index(static_cast<int>(found - rows.begin()), 0);
    while (view.visualRect(cell).isEmpty() && cell.siblingAtColumn(cell.column() + 1).isValid())
        cell = cell.siblingAtColumn(cell.column() + 1);
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(cell).center());
    Settle();
}

QString Clerk::Text(const QString &name)
{
    const QWidget &control = Find(name);
    for (const char *property : {"currentText", "plainText", "text"}) {
        if (control.property(property).isValid())
            return control.property(property).toString();
    }
    Fail(name + " shows no text");
}

QStringList Clerk::Rows(const QString &name)
{
    QWidget &view = Find(name);
    const auto *list = dynamic_cast<QComboBox *>(&view);
    QAbstractItemModel &model = list ? *list->model() : *dynamic_cast<QAbstractItemView &>(view).model();
    FetchAllRows(model);
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << RowText(model, row, dynamic_cast<QTableView *>(&view));
    return rows;
}

QString Clerk::CurrentRow(const QString &name)
{
    auto &view = Find<QAbstractItemView>(name);
    return RowText(*view.model(), view.currentIndex().row(), dynamic_cast<QTableView *>(&view));
}

bool Clerk::IsEnabled(const QString &name)
{
    return Find<QObject>(name).property("enabled").toBool();
}

bool Clerk::IsVisible(const QString &name)
{
    return Find<QObject>(name).property("visible").toBool();
}

QString Clerk::Focused()
{
    Settle();
    return FocusWidget().objectName();
}

QWidget &Clerk::Front()
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return *dialog;
    const auto *workspace = window.findChild<QMdiArea *>();
    const QMdiSubWindow *tab = workspace ? workspace->currentSubWindow() : nullptr;
    return tab ? *tab->widget() : window;
}

void Clerk::Settle()
{
    // A few rounds, since idle work may lead to more of it, as when a wizard skips several steps.
    for (int round = 0; round < 6; ++round) {
        // With no window manager, nobody else gives the focus back after a dialog.
        if (QWidget *front = Front().window(); QApplication::activeWindow() != front)
            front->activateWindow();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunIdleWork();
    }
}

void Clerk::Wait(int milliseconds)
{
    QTest::qWait(milliseconds);
    Settle();
}

void Clerk::Screenshot(const QString &path)
{
    Settle();
    Front().window()->grab().save(path);
}

bool Clerk::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = event->type() == QEvent::Show && !event->spontaneous() ? dynamic_cast<QDialog *>(watched) : nullptr;
    if (dialog && dialog->isWindow() && dialog->isModal() && !dynamic_cast<QProgressDialog *>(dialog))
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    return false;
}

QObject &Clerk::FindObject(const QString &path, const std::function<bool(QObject *)> &suits)
{
    Settle();
    const QObject *scope = &Front();
    const QStringList names = path.split('/');
    for (const QString &name : names.first(names.size() - 1)) {
        scope = scope->findChild<QObject *>(name);
        if (!scope)
            Fail("nothing is named " + name + " in " + Front().windowTitle());
    }

    const auto nearestIn = [&](const QObject *container) -> QObject * {
        QList<QObject *> found = container->findChildren<QObject *>(names.last());
        found.removeIf([&](QObject *each) { return !suits(each); });
        // A frame's own action or grid, rather than that of a frame inside it.
        const auto depth = [](const QObject *each) {
            int frames = 0;
            for (; each; each = each->parent())
                frames += dynamic_cast<const TfrZyVuoto *>(each) ? 1 : 0;
            return frames;
        };
        return found.isEmpty() ? nullptr : *std::ranges::min_element(found, {}, depth);
    };
    for (auto *frame = Enclosing<TfrZyVuoto>(&FocusWidget()); names.size() == 1 && Front().isAncestorOf(frame);
         frame = Enclosing<TfrZyVuoto>(frame->parent())) {
        if (QObject *near = nearestIn(frame))
            return *near;
    }
    if (QObject *found = nearestIn(scope))
        return *found;
    Fail("nothing suitable is named " + path + " in " + Front().windowTitle());
}

QWidget &Clerk::FocusWidget()
{
    QWidget *focus = Front().window()->focusWidget();
    return focus ? *focus : Front();
}

void Clerk::Answer(QDialog &dialog)
{
    const QString said = EverythingSaidBy(dialog);
    try {
        // An announcement without a text stands for a search form, whatever its title.
        const auto found = std::ranges::find_if(expectations, [&](const Expectation &each) {
            return each.text.isEmpty() ? !dynamic_cast<QMessageBox *>(&dialog) : said.contains(each.text);
        });
        Expectation expectation;
        if (found != expectations.end()) {
            expectation = *found;
            expectations.erase(found);
        } else if (otherSteps) {
            expectation.Then([&] { otherSteps(dialog); });
        } else {
            Fail("did not expect this dialog");
        }
        if (expectation.steps)
            expectation.steps();
        else
            Click(expectation.button);
        if (dialog.isVisible())
            Fail("left this dialog open");
    } catch (const std::exception &error) {
        ADD_FAILURE() << error.what() << ":\n" << said.toStdString();
        dialog.QDialog::done(QDialog::Rejected);
    }
}
