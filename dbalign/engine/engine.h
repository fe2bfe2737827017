#pragma once

#include "dbalign/engine/log.h"
#include "dbalign/engine/progress.h"
#include "dbalign/recompiler/recompiler.h"
#include "dbalign/script/delta_script.h"

#include <QDeadlineTimer>

class TfmJalDialog;

/// The database's status, as its other clients read it.
enum TDbStatus { _OnLine = 1, _OffLine = 2, _Quiesc = 3, _Incons = 6 };

/// One alignment, from the check of its versions to its end. Its mode decides when each stage runs: the wizard, as the
/// user goes on, or a command line's run, one stage after the other. The stages log what goes wrong and answer whether
/// they succeeded. A stage that fails ends the run: its log says so in its last line, and the note of the current
/// version row says why.
class TdmJal
{
public:
    TdmJal(TZySQLConnection &connection, AlignmentRequest request);
    virtual ~TdmJal();
    Q_DISABLE_COPY_MOVE(TdmJal)

    /// Whether the database ends at the requested version.
    bool Run();

    TZySQLConnection &connection;
    const AlignmentRequest request;
    const AlignmentProgress &Progress() const { return progress; }
    /// What stopped the run, where it stopped; empty while nothing has.
    const QString &Failure() const { return failure; }

    // The stages.

    enum class Outcome { Aligned, UsersAttached, Failed };

    /// Puts the chain of scripts in the working folder.
    bool loadAndVerifyDeltaSqlFile();
    /// Takes the database off-line and, if nobody else is left on it, runs the chain.
    Outcome TakeOffLineAndAlign(bool withoutRecentBackup);

    // The ways out.

    void CloseWithNoError();
    void CloseWithError();
    void Abort();

protected:
    /// Runs the stages, and answers whether the database ends at the requested version. Here the wizard does, and the
    /// answer is whether it was closed after a successful run.
    virtual bool ShowModalUserDialog();
    /// Tells a person of a failure that the log cannot hold, or that needs her to know at once.
    virtual void Tell(const EZyException &error);
    /// How the question of the backup was answered, for the log, once nobody else is attached.
    virtual void LogBackupAnswer();
    /// Shows how far the run has got: the wizard, on its page.
    virtual void ShowProgress();
    /// Whether the procedures are compiled after each script rather than once at the end: the wizard asks the user.
    virtual bool CompilesAfterEachScript() const;

    /// The reason has been logged. Unless a note tells of an earlier failure, the note row tells of this one.
    void EndWithError(const QString &reason);

    AlignmentLog log;

private:
    // engine.cpp
    bool VersionsAreWellFormed();
    void WaitForClientsToLeave();
    /// Why it is not safe to go on; empty when nobody else is attached.
    QString tooMuchUsersOnRDBMS();
    bool Alignment();
    bool execDbAlign();
    bool ApplyDelta(const QString &file);
    bool HaveToRecompileSP() const;
    bool Compiling();
    bool CompileAll(const QString &kind, bool (TdmJalRecompile::*step)(int &, int &, QString &),
                    const QString &failure);
    /// Lets the wizard show the progress and repaint. It may be called as often as one likes.
    void Repaint();
    FileStep ChoreShownAs(const QString &label);
    void setFileHandlingInfo(const QString &label, int done, int total);

    // file_preparation.cpp
    /// Why the chain cannot run; empty when it is ready.
    QString getDeltaSqlFiles();
    QStringList DeltaFilesIn(const QString &folder, const QStringList &extensions) const;
    /// The first gap or overlap of the chain; empty when it has none. Every joint is logged.
    QString BreakInChain(const QStringList &candidates);

    // script_execution.cpp
    bool Exec_DeltaSqlFile(const QString &file);
    bool RunElement(const TXMLSqlStatementType &statement);
    bool RunStatement(const QString &sql, const TXMLSqlStatementType &statement);
    void ZyDBCommit(const QString &marker);
    /// Tells the log and the note row why the script stopped.
    void RecordFailure(const QString &reason);
    /// Tells the note row why the run stopped, unless it tells of an earlier failure already.
    void NoteFailure(const QString &reason);
    QString Located(const QString &reason) const;
    QString FailureNote(const QString &reason) const;
    void WriteNote(const QString &note);
    void openCloseSqlConnection();

    // records.cpp
    void setSQLConnectionAndLoadQuery();
    int getLastId_TYVer();
    void setLastSqlStatementOn_TYver(const QString &note);
    bool setDBVerEnd(const QString &from, const QString &to);
    bool setStatusDB(TDbStatus status);

    TdmJalRecompile recompiler;
    std::unique_ptr<TfmJalDialog> wizard;

    QStringList files;
    AlignmentProgress progress;
    QDeadlineTimer nextRepaint;
    /// The version row that was current when the script started: all its notes go there. Read when first needed.
    std::optional<int> noteRow;
    /// Where the script has got to, for its notes: the section, and the statement within it.
    QString statusText;
    bool scriptStarted = false;
    QString failure;
};
