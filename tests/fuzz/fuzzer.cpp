#include "platform/data/context.h"
#include "tests/fuzz/targets.h"

#include <QTemporaryDir>

/// libFuzzer's way in. The environment variable FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto target = fuzzTargets.at(qgetenv("FUZZ_TARGET").toStdString());
    static const QTemporaryDir settings;
    SetSettingsFolder(settings.path());
    target(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
