#pragma once

#include <QObject>

/// Offers the module's commands: five windows, and an editor for each of six lookup tables.
class TdmQrsActivations : public QObject
{
public:
    TdmQrsActivations();

    /// Whether the clerk sees and chooses what is recorded for a class in a session. The host may set it.
    bool ShowClsSesData = false;
};

/// Assigned by the host.
extern TdmQrsActivations *dmQrsActivations;
extern QString qrsFileHelp;
