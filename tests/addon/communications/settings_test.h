#pragma once

#include "addon/communications/communications.h"
#include "addon/communications/files.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

/// A test with a settings folder of its own, which does not exist yet.
class SettingsTest : public testing::Test
{
protected:
    SettingsTest() { SetSettingsFolder(folder.filePath("etc")); }

    const QTemporaryDir folder;
};
