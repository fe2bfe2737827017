#pragma once

#include "platform/forms/detail_page.h"

/// The fields that a school has defined for its subjects beyond the fixed ones: a text edit for each definition, or a
/// lookup when the definition has a value table. They are edited and saved with the row of the frame they stand in.
class TfrZyCampiAgg : public FieldPanel
{
public:
    /// `source` shows a subject, by its field iAnaId, and has its dataset already. The definitions are those of that
    /// table, for that registry category or for all. Each edit is named "xdeCampo" and its definition's key.
    TfrZyCampiAgg(QWidget *parent, TZyDataSource &source, const QString &tableName, int category);

private:
    void AddEdit(const Record &definition);
    void Save();

    TZyQueryCollection *xqcValues;
    TZyDataSource *xdsValues;
    std::vector<Record> definitions;
};
