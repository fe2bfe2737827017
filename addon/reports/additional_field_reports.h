#pragma once

#include "platform/data/data_set.h"

/// Offers the report templates the value tables of the additional fields, as `frdTabelleCA`, and the values of the
/// current one, as `frdValTabCA`.
class TdmZyuRptCA : public QObject
{
public:
    TdmZyuRptCA();
};

/// Assigned by the host.
extern TdmZyuRptCA *dmZyuRptCA;
