#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

/// The application of a test program. It needs no display, and leaves nothing in the user's own folders; nor do the
/// programs that it starts.
class TestApplication
{
public:
    TestApplication(int &argc, char *argv[]);

private:
    const QTemporaryDir home;
    std::optional<QApplication> application;
};
