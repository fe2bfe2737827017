#pragma once

#include "platform/data/data_set.h"

/// The queries of the module's printed reports, which a template finds through `ReportDataSet::Find`. Whenever a
/// master query moves to a row, its details are open on that row.
class TdmqrlRptDataSets : public QObject
{
public:
    TdmqrlRptDataSets();

private:
    /// Creates every query with its statement.
    void SetSQLTest();
    void ChainDetails();
    TZyDataSet &Query(const QString &name) const;
};

/// Assigned by the host.
extern TdmqrlRptDataSets *dmqrlRptDataSets;
