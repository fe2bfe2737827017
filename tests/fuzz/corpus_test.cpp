#include "addon/communications/files.h"
#include "platform/data/context.h"
#include "tests/fuzz/targets.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Corpus, BreaksNoPropertyOfAnyTarget)
{
    const QTemporaryDir settings;
    SetSettingsFolder(settings.path());
    for (const auto &[name, target] : fuzzTargets) {
        const QFileInfoList inputs = QDir(CORPUS "/" + QString::fromStdString(name)).entryInfoList(QDir::Files);
        EXPECT_FALSE(inputs.isEmpty()) << name;
        for (const QFileInfo &input : inputs)
            EXPECT_NO_THROW(target(ReadFile(input.filePath()))) << input.filePath().toStdString();
    }
}
