#include "platform/forms/workspace.h"

#include "platform/controls/idle.h"
#include "platform/controls/widgets.h"
#include "platform/forms/child_form.h"
#include "platform/forms/frame.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTabBar>

namespace {

QPointer<Workspace> instance;

/// Left to itself, a tab that comes back may give the focus to its first control, in another frame than the clerk's.
void KeepFocusWhileBehind(QMdiSubWindow *tab, QWidget *form)
{
    const auto last = std::make_shared<QPointer<QWidget>>();
    QObject::connect(qApp, &QApplication::focusChanged, form, [form, last](QWidget *, QWidget *now) {
        if (form->isAncestorOf(now))
            *last = now;
    });
    QObject::connect(tab, &QMdiSubWindow::aboutToActivate, form, [form, last] {
        if (!form->isAncestorOf(form->window()->focusWidget()))
            TryFocus(*last);
    });
}

} // namespace

Workspace::Workspace(QWidget *parent) : QMdiArea(parent)
{
    instance = this;
    // Each form is maximised once and stays so: being restored and maximised again would move its focus on.
    setOption(DontMaximizeSubWindowOnActivation);
    setViewMode(TabbedView);
    // Every tab stays maximised. Qt would restore the one that is left, and move its focus on in doing so.
    setOption(DontMaximizeSubWindowOnActivation);
    setDocumentMode(true);
    setTabsClosable(true);
    setTabsMovable(true);
    setBackground(palette().window().color().darker(106));
    findChild<QTabBar *>()->setExpanding(false);
}

Workspace &Workspace::Instance()
{
    if (!instance)
        throw EZyInternalError("La finestra principale non esiste.");
    return *instance;
}

void Workspace::Add(TfmZyChildGen *form)
{
    QMdiSubWindow *tab = addSubWindow(form, Qt::FramelessWindowHint);
    tab->systemMenu()->clear(); // its Ctrl+W would be a rival to the main window's
    // A tab that the Tab key has once landed on forgets its focus each time it comes back to the front.
    tab->setFocusPolicy(Qt::ClickFocus);
    KeepFocusWhileBehind(tab, form);
    tab->showMaximized();
    form->show();
    setActiveSubWindow(tab);
}

std::vector<TfmZyChildGen *> Workspace::Forms() const
{
    std::vector<TfmZyChildGen *> forms;
    for (const QMdiSubWindow *tab : subWindowList()) {
        // A closed tab lingers, hidden, until the event loop frees it.
        if (!tab->isHidden())
            forms.push_back(static_cast<TfmZyChildGen *>(tab->widget()));
    }
    return forms;
}

TfmZyChildGen *Workspace::FindForm(const QString &caption) const
{
    const std::vector<TfmZyChildGen *> forms = Forms();
    const auto found = std::ranges::find(forms, caption, &QWidget::windowTitle);
    return found == forms.end() ? nullptr : *found;
}

bool Workspace::CloseAll()
{
    for (QMdiSubWindow *tab : subWindowList()) {
        if (!tab->isHidden()) {
            setActiveSubWindow(tab); // a question about unsaved work is asked in front of that work
            if (!tab->close())
                return false;
        }
        delete tab;
    }
    return true;
}

void Workspace::MergeFrameMenus(QMenuBar *bar, QAction *before)
{
    OnIdle(this, [this, bar, before] {
        const QMdiSubWindow *tab = currentSubWindow();
        const auto *frame = tab ? Enclosing<TfrZyVuoto>(tab->focusWidget()) : nullptr;
        const QList<QPointer<QMenu>> wanted = frame ? frame->Menus() : QList<QPointer<QMenu>>();
        if (wanted == mergedMenus)
            return;
        for (const QMenu *menu : std::exchange(mergedMenus, wanted)) {
            if (menu)
                bar->removeAction(menu->menuAction());
        }
        for (QMenu *menu : wanted)
            bar->insertMenu(before, menu);
    });
}
