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

private:
    void CreateActions();
    void DeleteNode();

    int session = 0;
};
