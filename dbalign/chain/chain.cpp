#include "dbalign/chain/chain.h"

#include "dbalign/chain/delta_files.h"
#include "dbalign/chain/versions.h"

namespace {

ChainJoint Extremity(const QString &file, TFrmVer end, const QString &version)
{
    const bool holds = ExtractVerFromFile(file, end) == version;
    return {holds, QString(" File %1 %2ha la versione %3 richiesta: %4")
                       .arg(file, holds ? "" : "NON ", end == VER_START ? "START" : "END", version)};
}

ChainJoint Link(const QString &previous, const QString &file)
{
    const bool holds = ExtractVerFromFile(file, VER_START) == ExtractVerFromFile(previous, VER_END);
    return {holds, QString(" File %1 ha la versione START %2coincide con versione END del file: %3")
                       .arg(file, holds ? "" : "NON ", previous)};
}

} // namespace

std::vector<ChainJoint> CheckChain(const QStringList &files, const QString &found, const QString &requested)
{
    if (files.isEmpty()) {
        return {{false, "Non ci sono file Delta Sql per l'allineamento richiesto dalla versione: " + found + " alla " +
                            requested}};
    }
    std::vector joints{Extremity(files.first(), VER_START, found)};
    for (qsizetype index = 1; index < files.size(); ++index)
        joints.push_back(Link(files[index - 1], files[index]));
    joints.push_back(Extremity(files.last(), VER_END, requested));
    return joints;
}

void KeepUsableFiles(QStringList &files, const QString &found, const QString &requested, const QString &code)
{
    files.removeIf([&](const QString &file) {
        return VersionNumber(ExtractVerFromFile(file, VER_START)) < VersionNumber(found) ||
               VersionNumber(ExtractVerFromFile(file, VER_END)) > VersionNumber(requested) || !VerifyNomenclatura(file);
    });
    if (code == mainDatabaseCode)
        deleteSQLDeltaFileNoZip(files);
}
