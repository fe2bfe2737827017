#pragma once

#include <QMessageBox>

#include <optional>

/// How a dialog or a message box ended.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

/// Everything a message box can say. Its text is never taken for markup.
struct MessageBox
{
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    std::optional<QString> title; ///< by default, a word that suits the icon
    QString detail;
};

/// The modal dialog in front, or else the active window: what a message opens over. Null when the program has no
/// window in front.
QWidget *FrontWindow();

ModalResult ShowMessageBox(const MessageBox &message);

ModalResult ZyMessageDlg(const QString &text, QMessageBox::Icon type,
                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

/// The kinds of `ZyMessageBox`.
enum MessageFlags {
    mbStop = 16,
    mbQuestion = 32, ///< the question icon, with OK alone
    mbYesNo = 36,
    mbWarning = 48,
    mbInformation = 64,
    mbYesNoDefaultNo = 292,
};

ModalResult ZyMessageBox(const QString &text, MessageFlags flags);
ModalResult ZyDocMessageBox(const QString &title, const QString &text, MessageFlags flags);

/// Tells the clerk how a write ended, when it did not end as a plain save.
void Tell(const struct WriteOutcome &outcome);

/// Asks yes or no; true only for yes.
bool Confirm(const QString &question);
/// A refusal: a warning with OK alone.
void Warn(const QString &text);

/// Asks for one line of text; nothing when the clerk cancels.
std::optional<QString> InputQuery(const QString &caption, const QString &prompt, const QString &proposed = {},
                                  bool secret = false);
