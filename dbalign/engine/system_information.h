#pragma once

#include <QStringList>

// Each answers "unknown" when the system cannot tell.

QString GrabComputerName();
QString GrabUserName();
/// The kernel's, as major.minor.
QString GrabOSVersionNumber();
QString GrabNumProcessors();
/// These three tell kinds of Windows and of its processors apart, so here they are always unknown.
QString GrabOSType();
QString GrabOSName();
QString GrabProcessorType();

/// Replaces the list's items with the environment, as NAME=value.
void GrabEnvironmentStrings(QStringList &entries);
