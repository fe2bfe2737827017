#include "dbalign/engine/engine.h"

#include "dbalign/chain/archives.h"
#include "dbalign/chain/chain.h"
#include "dbalign/error_text.h"
#include "platform/controls/cursor.h"

#include <QDir>

bool TdmJal::loadAndVerifyDeltaSqlFile()
{
    const WaitCursor busy;
    try {
        if (!getDeltaSqlFiles())
            return false;
    } catch (const std::exception &error) {
        log.SendErrToLog(ErrorText(error));
        return false;
    }
    progress = {.files = {1, static_cast<int>(files.size())}, .file = files.first()};
    return true;
}

bool TdmJal::getDeltaSqlFiles()
{
    const QString work = request.WorkingFolder();
    const QStringList bothKinds = {scriptExtension, archiveExtension};
    if (QFileInfo::exists(work))
        deleteAllDeltaSQLZipFileOnTmpDir(DeltaFilesIn(work, bothKinds), ChoreShownAs("Delete file"));
    else
        QDir().mkdir(work);

    QStringList delivered = DeltaFilesIn(request.deltaFolder, bothKinds);
    KeepUsableFiles(delivered, request.found, request.requested, request.Code());
    if (!IsUnbrokenChain(delivered))
        return false;

    copySQLDeltaFileOnTmpDir(work, delivered, ChoreShownAs("Copia file"));
    unZipAllDeltaSQLZipFile(ArchivePassword(), work, DeltaFilesIn(work, {archiveExtension}),
                            ChoreShownAs("Decompressione file"));

    // An archive's name is only a promise of what it holds.
    files = DeltaFilesIn(work, {scriptExtension});
    return IsUnbrokenChain(files);
}

QStringList TdmJal::DeltaFilesIn(const QString &folder, const QStringList &extensions) const
{
    QStringList found;
    for (const QString &extension : extensions)
        loadSQLDeltaFileOnStringListByMask(folder, "DSQL_" + request.Code() + R"(_??????-??????)" + extension, found);
    return found;
}

bool TdmJal::IsUnbrokenChain(const QStringList &candidates)
{
    log.SendMsgToLog("Controllo lista file Delta Sql.");
    const std::vector<ChainJoint> joints = CheckChain(candidates, request.found, request.requested);
    for (const ChainJoint &joint : joints) {
        if (joint.holds)
            log.SendMsgToLog(joint.text);
        else
            log.SendErrToLog(joint.text);
    }
    return std::ranges::all_of(joints, &ChainJoint::holds);
}
