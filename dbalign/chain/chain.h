#pragma once

#include <QStringList>

#include <vector>

/// The verdict on one joint of a chain of delta files, in the words of the log.
struct ChainJoint
{
    bool holds;
    QString text;
};

/// Whether the files, in this order, lead from the found version to the requested one: they do if every joint holds.
std::vector<ChainJoint> CheckChain(const QStringList &files, const QString &found, const QString &requested);

/// Keeps the files that an alignment between these versions can use.
void KeepUsableFiles(QStringList &files, const QString &found, const QString &requested, const QString &code);
