#include "dbalign/engine/engine.h"

#include "dbalign/chain/archives.h"
#include "dbalign/chain/chain.h"
#include "dbalign/error_text.h"
#include "platform/controls/cursor.h"

#include <QDir>

bool TdmJal::loadAndVerifyDeltaSqlFile()
{
    const WaitCursor busy;
    QString fault;
    try {
        fault = getDeltaSqlFiles();
    } catch (const std::exception &error) {
        fault = ErrorText(error);
        log.SendErrToLog(fault);
    }
    if (!fault.isEmpty()) {
        EndWithError(fault);
        return false;
    }
    progress = {.files = {1, static_cast<int>(files.size())}, .file = files.first()};
    return true;
}

QString TdmJal::getDeltaSqlFiles()
{
    const QString work = request.WorkingFolder();
    const QStringList bothKinds = {scriptExtension, archiveExtension};
    if (QFileInfo::exists(work))
        deleteAllDeltaSQLZipFileOnTmpDir(DeltaFilesIn(work, bothKinds), ChoreShownAs("Delete file"));
    else
        QDir().mkdir(work);

    QStringList delivered = DeltaFilesIn(request.deltaFolder, bothKinds);
    KeepUsableFiles(delivered, request.found, request.requested, request.Code());
    if (QString gap = BreakInChain(delivered); !gap.isEmpty())
        return gap;

    copySQLDeltaFileOnTmpDir(work, delivered, ChoreShownAs("Copia file"));
    unZipAllDeltaSQLZipFile(ArchivePassword(), work, DeltaFilesIn(work, {archiveExtension}),
                            ChoreShownAs("Decompressione file"));

    // An archive's name is only a promise of what it holds.
    files = DeltaFilesIn(work, {scriptExtension});
    return BreakInChain(files);
}

QStringList TdmJal::DeltaFilesIn(const QString &folder, const QStringList &extensions) const
{
    QStringList found;
    for (const QString &extension : extensions)
        loadSQLDeltaFileOnStringListByMask(folder, "DSQL_" + request.Code() + R"(_??????-??????)" + extension, found);
    return found;
}

QString TdmJal::BreakInChain(const QStringList &candidates)
{
    log.SendMsgToLog("Controllo lista file Delta Sql.");
    QString gap;
    for (const ChainJoint &joint : CheckChain(candidates, request.found, request.requested)) {
        if (joint.holds) {
            log.SendMsgToLog(joint.text);
        } else {
            log.SendErrToLog(joint.text);
            if (gap.isEmpty())
                gap = joint.text.trimmed();
        }
    }
    return gap;
}
