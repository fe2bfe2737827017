#pragma once

#include "dbalign/wizard/wizard.h"
#include "tests/support/window_test.h"

MATCHER_P(StartsWith, start, "")
{
    return QString(arg).startsWith(start);
}

MATCHER_P(EndsWith, end, "")
{
    return QString(arg).endsWith(end);
}

/// The example school, with an empty delta folder and an empty log folder beside it.
class Alignment : public WindowTest
{
protected:
    Alignment();

    /// A script of one section, "S", whose statements are numbered from 1.
    static QByteArray Script(const QStringList &statements);
    static void Write(const QString &path, const QByteArray &content);
    /// Packs a script as a release would. `range` is like "040000-040001".
    QString Deliver(const QString &range, const QByteArray &script, const QString &storedName = {});
    void LogBackup(int minutesAgo);

    /// Calls `alignDB` from version 040000, does the steps in its wizard, and answers its result.
    int Align(const QString &requested, const std::function<void()> &steps);
    /// The same with the usual steps: as far as the wizard lets one go, and then out. It must end in that state.
    int AlignUntil(TfjlDialogGuiStatus end, const QString &requested = "040001");
    void ConfirmBackup();
    void GoOnUntil(TfjlDialogGuiStatus end);

    TfjlDialogGuiStatus State();
    /// The log's entries without their times, one to a line.
    QString Log();
    QStringList Versions();
    int Status();

    QString deltas = folder.filePath("deltas/");
    QString logs = folder.filePath("logs/");
    QString code;
    TZySQLConnection *target = &connection;
};
