#pragma once

#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>

class TfmZyChildGen;

/// The middle of the main window, where the child forms stand as tabs. A process has one.
class Workspace : public QMdiArea
{
public:
    explicit Workspace(QWidget *parent = nullptr);

    static Workspace &Instance();

    void Add(TfmZyChildGen *form);
    /// In the order they were opened.
    std::vector<TfmZyChildGen *> Forms() const;
    /// The first form with exactly this caption, or null.
    TfmZyChildGen *FindForm(const QString &caption) const;
    /// Closes and frees every form; false as soon as one stays open.
    bool CloseAll();

    /// From now on the menus of the frame that the clerk works in stand in `bar`, in front of `before`.
    void MergeFrameMenus(QMenuBar *bar, QAction *before);

private:
    QList<QPointer<QMenu>> mergedMenus;
};
