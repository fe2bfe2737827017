#pragma once

#include "platform/data/event.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

/// A drop-down list whose items each stand for an id.
class TZyComboBox : public QComboBox
{
public:
    TZyComboBox(QWidget *parent, const QString &name);

    /// Nothing when no item is selected.
    std::optional<int> SelectedId() const;
    /// Selects the first item with that id, or none; answers which.
    bool SelectId(int id);
    /// Replaces the items by those of another list, and selects none.
    void AssignItems(const QComboBox &other);

    // Raised by the clerk's choice, never by the program's.
    Event<> BeforeChange; ///< an exception brings the former item back
    Event<> OnChange;

    void showPopup() override;

protected:
    bool event(QEvent *event) override;

private:
    void Chosen();

    int indexBeforeChoice = -1;
};

/// Replaces the items by the query's rows, id first and text second, and selects none.
void LoadEnumValues(TZySQLConnection &connection, QComboBox &list, const QString &sql,
                    const TZyFieldValue &params = {});

/// A list of items to tick, each standing for an id.
class TZyCheckList : public QListWidget
{
public:
    struct Item
    {
        int id;
        QString text;
    };

    TZyCheckList(QWidget *parent, const QString &name);

    void Add(const Item &item, bool checked);
    std::vector<Item> CheckedItems() const;

    void CheckAll();
    void UncheckAll();
    void InvertChecks();

    Event<> OnClickCheck; ///< after any change of the ticks

private:
    void SetChecks(const std::function<bool(bool checked)> &rule);
};

/// Fills the tree from rows of (id, label) pairs, one pair and one image for each level: a node for each distinct id
/// under its parent, in the order of the rows. A node that was expanded before is so again.
void BuildTree(QTreeWidget &tree, const std::vector<Record> &rows, const QList<QIcon> &levelImages);
/// The id of a node that `BuildTree` made.
int NodeId(const QTreeWidgetItem &node);
/// The ids of its ancestors from the top down, and last its own.
QList<int> NodePath(const QTreeWidgetItem &node);
