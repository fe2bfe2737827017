#pragma once

#include "platform/db/record.h"

#include <QTreeWidget>

/// A list in which the clerk selects any number of rows, each standing for an id. Its actions select them all, none,
/// or the others; each changes the selection in one step, however many rows there are.
class SelectionList : public QTreeWidget
{
public:
    /// `stem` makes the names, as "ClsSes" makes lvClsSes and aClsSesAllSel; `items` is what the hints call the rows.
    SelectionList(QWidget *parent, const QString &stem, const QString &items, const QStringList &titles,
                  const QIcon &image);

    /// Replaces the rows and selects the first. Each record has the id, and then a text for each title.
    void Fill(const std::vector<Record> &rows);
    /// In the order of the list.
    QList<int> SelectedIds() const;
    /// The column starts at this width, scaled with the font, and the others share the rest.
    void SetStartingWidth(int column, int width);

private:
    void InvertSelection();
};
