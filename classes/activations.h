#pragma once

#include "classes/data_sets.h"

/// Offers the module's commands, and keeps the data module that their windows work on.
class TdmqrlActivations : public QObject
{
public:
    TdmqrlActivations();
    ~TdmqrlActivations() override;

private:
    void OfferWindows();
    void OfferSimpleTables();

    TdmqrlDataSets dataSets;
};

/// Assigned by the host.
extern TdmqrlActivations *dmqrlActivations;
extern QString qrlFileHelp;
