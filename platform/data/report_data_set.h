#pragma once

#include "platform/data/data_set.h"

/// Offers a query to the report templates, which find it by this object's name.
class ReportDataSet : public QObject
{
public:
    ReportDataSet(QObject *owner, const QString &name, TZyDataSet *dataSet);

    /// Raises when the data module has none of that name.
    static TZyDataSet &Find(const QObject &dataModule, const QString &name);

private:
    TZyDataSet *dataSet;
};
