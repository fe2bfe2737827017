#pragma once

#include "platform/launch/launcher.h"

/// Offers the commands "Qualifiche" and "Firme".
class TdmqrmActivations : public QObject
{
public:
    TdmqrmActivations();

    TZyAttForm *const xafQualifiche;
    TZyAttForm *const xafFirme;
};

/// Assigned by the host.
extern TdmqrmActivations *dmqrmActivations;
extern QString qrmFileHelp;
