#pragma once

#include <QTreeWidget>

class TZyAction;

/// Shows what is assigned in a session, class by subject by component, and deletes it at any of the three levels.
class AssignmentTree : public QTreeWidget
{
public:
    AssignmentTree(QWidget *parent, const QString &name);

    /// 0 for none.
    void ShowSession(int iAnsSesDwgId);
    void Rebuild();

    /// The images of a class, a subject and a component.
    static QList<QIcon> LevelImages();

    TZyAction *acDelNode;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void CreateActions();
    void DeleteNode();

    QMenu *pmTree;
    int session = 0;
};
