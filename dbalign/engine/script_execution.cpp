#include "dbalign/engine/engine.h"

#include "dbalign/error_text.h"
#include "dbalign/script/steps.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace {

QString CutToErrorNote(const QString &text)
{
    QString note = text.left(250);
    if (note.back().isHighSurrogate()) // half a character cannot be stored
        note.chop(1);
    return note;
}

} // namespace

bool TdmJal::Exec_DeltaSqlFile(const QString &file)
{
    openCloseSqlConnection();
    const TXMLDSqlType script = LoadDSql(file);
    scriptStarted = true;

    progress.sections = {0, static_cast<int>(script.Section.size())};
    for (const TXMLSectionType &section : script.Section) {
        ++progress.sections.current;
        progress.statements = {0, static_cast<int>(section.SqlStatement.size())};
        const QString sectionText = "Sez : " + section.ID;
        statusText = sectionText;
        log.SendMsgToLog(sectionText);

        for (const TXMLSqlStatementType &statement : section.SqlStatement) {
            ++progress.statements.current;
            statusText = sectionText + " Ist : " + statement.ID;
            if (!RunElement(statement))
                return false;
        }
    }
    return true;
}

bool TdmJal::RunElement(const TXMLSqlStatementType &statement)
{
    const auto steps = StepsOf(statement.Sql, [this] { Repaint(); });
    if (!steps) {
        RecordFailure("Non è possibile effettuare il parser dello script SQL");
        return false;
    }
    for (const ScriptStep &step : *steps) {
        if (step.kind == ScriptStep::CommitMarker)
            ZyDBCommit(step.text);
        else if (!RunStatement(step.text, statement))
            return false;
    }
    return true;
}

bool TdmJal::RunStatement(const QString &sql, const TXMLSqlStatementType &statement)
{
    const QString success = statusText + "  OK";
    try {
        Atomically(connection, [&] {
            TZyQuery(connection, TZyQuery::Verbatim{sql}).ExecPositional(statement.BoundValues());
            setLastSqlStatementOn_TYver(success);
        });
    } catch (const std::exception &error) {
        RecordFailure(ErrorText(error) + ' ' + statement.Sql);
        return false;
    }
    // Only now, since the server finds many faults of a definition when it commits.
    log.addLog(success);
    return true;
}

/// The note claims the new connection only once it is open: if it cannot be opened, and the failure cannot be noted
/// either, the note still says where the run stopped.
void TdmJal::ZyDBCommit(const QString &marker)
{
    const QString note = statusText + ' ' + marker.toUpper();
    setLastSqlStatementOn_TYver(note);
    openCloseSqlConnection();
    setLastSqlStatementOn_TYver(note + " OK");
}

QString TdmJal::Located(const QString &reason) const
{
    return statusText.isEmpty() ? reason : statusText + "  " + reason;
}

QString TdmJal::FailureNote(const QString &reason) const
{
    return CutToErrorNote("ERROR  " + Located(reason));
}

/// The log first: the database may be what has failed.
void TdmJal::RecordFailure(const QString &reason)
{
    log.SendErrToLog(FailureNote(reason));
    NoteFailure(reason);
}

void TdmJal::NoteFailure(const QString &reason)
{
    if (!failure.isEmpty())
        return;
    failure = Located(reason);
    WriteNote(FailureNote(reason));
}

/// Without a connection the note is lost, and the log says so.
void TdmJal::WriteNote(const QString &note)
{
    try {
        setLastSqlStatementOn_TYver(note);
    } catch (const std::exception &error) {
        log.SendErrToLog("La nota non è stata scritta in TYVer_Versione: " + ErrorText(error));
    }
}

/// A new session has forgotten the definitions that the old one had loaded, and holds none of them in use.
void TdmJal::openCloseSqlConnection()
{
    connection.Close();
    connection.Open();
}
