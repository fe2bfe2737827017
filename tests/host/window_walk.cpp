#include "tests/host/window_walk.h"

#include <QMenu>

WindowWalk::WindowWalk()
{
    window.show();
    clerk.AnswerOthers([this](QDialog &dialog) { Answer(dialog); });
}

QStringList WindowWalk::Commands() const
{
    QStringList commands;
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        for (const QAction *command : menu->actions()) {
            if (command->isEnabled() && command->isVisible() && !commands.contains(command->objectName()))
                commands << command->objectName();
        }
    }
    for (const QString &other : {QString(), QString("Esci"), QString("Ricompila procedure e trigger"), registryCommand})
        commands.removeAll(other);
    return commands;
}

void WindowWalk::InDialogOf(const std::function<void()> &open, std::function<void(QDialog &)> visit)
{
    auto outer = std::exchange(visitNextDialog, std::move(visit));
    open();
    visitNextDialog = std::move(outer);
}

void WindowWalk::Acknowledge(const QMessageBox &box)
{
    told << box.text() + '\n' + box.detailedText().left(300);
    (box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes) : box.button(QMessageBox::Ok))->click();
}

void WindowWalk::Answer(QDialog &dialog)
{
    if (const auto *box = dynamic_cast<QMessageBox *>(&dialog))
        return Acknowledge(*box);
    if (const auto visit = std::exchange(visitNextDialog, {}))
        visit(dialog);
    told << dialog.windowTitle();
    if (dialog.isVisible())
        dialog.reject();
}
