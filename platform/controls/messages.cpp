#include "platform/controls/messages.h"

#include "platform/data/door.h"

#include "platform/controls/cursor.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <iostream>

QWidget *FrontWindow()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

namespace {

QString TitleFor(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question:
        return "Conferma";
    case QMessageBox::Warning:
        return "Attenzione";
    case QMessageBox::Critical:
        return "Errore";
    default:
        return "Informazione";
    }
}

MessageBox BoxFor(const QString &text, MessageFlags flags)
{
    switch (flags) {
    case mbStop:
        return {text, QMessageBox::Critical};
    case mbQuestion:
        return {text, QMessageBox::Question};
    case mbYesNo:
        return {text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case mbYesNoDefaultNo:
        return {text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case mbWarning:
        return {text, QMessageBox::Warning};
    default:
        return {text, QMessageBox::Information};
    }
}

/// A program without windows has nobody to answer: it says the text on stderr, and takes a question as refused.
ModalResult WithoutWindows(const QString &text, const MessageBox &message)
{
    std::cerr << "scuola: " << text.toStdString() << '\n';
    if (!message.detail.isEmpty())
        std::cerr << message.detail.toStdString() << '\n';
    return message.buttons.testFlag(QMessageBox::No) ? mrNo : mrOk;
}

} // namespace

ModalResult ShowMessageBox(const MessageBox &message)
{
    const QString text = QString(message.text).replace("\r\n", "\n").replace('\r', '\n');
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return WithoutWindows(text, message);

    const ScopedCursor pointer(Qt::ArrowCursor);
    QMessageBox box(message.icon, message.title.value_or(TitleFor(message.icon)), text, message.buttons, FrontWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(message.defaultButton);
    box.setDetailedText(message.detail);
    if (message.buttons == QMessageBox::Ok)
        box.setEscapeButton(QMessageBox::Ok);

    switch (box.exec()) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

ModalResult ZyMessageDlg(const QString &text, QMessageBox::Icon type, QMessageBox::StandardButtons buttons,
                         QMessageBox::StandardButton defaultButton)
{
    return ShowMessageBox({text, type, buttons, defaultButton});
}

ModalResult ZyMessageBox(const QString &text, MessageFlags flags)
{
    return ShowMessageBox(BoxFor(text, flags));
}

ModalResult ZyDocMessageBox(const QString &title, const QString &text, MessageFlags flags)
{
    MessageBox message = BoxFor(text, flags);
    message.title = title;
    return ShowMessageBox(message);
}

bool Confirm(const QString &question)
{
    return ZyMessageBox(question, mbYesNo) == mrYes;
}

void Warn(const QString &text)
{
    ZyMessageBox(text, mbWarning);
}

std::optional<QString> InputQuery(const QString &caption, const QString &prompt, const QString &proposed, bool secret)
{
    const ScopedCursor pointer(Qt::ArrowCursor);
    QInputDialog dialog(FrontWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.findChild<QLineEdit *>()->setObjectName("edInput");
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

void Tell(const WriteOutcome &outcome)
{
    if (!outcome.told.isEmpty())
        ZyMessageBox(outcome.told, mbInformation);
}
