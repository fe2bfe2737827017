#include "dbalign/recompiler/recompiler.h"

#include "dbalign/error_text.h"
#include "dbalign/recompiler/procedure_header.h"
#include "platform/controls/messages.h"
#include "platform/db/query.h"

namespace {

// What belongs to a package or to an external engine has no source that ALTER could take.
const auto proceduresSql = R"(
    SELECT rdb$procedure_name AS name, rdb$procedure_source AS source
    FROM rdb$procedures
    WHERE rdb$package_name IS NULL AND rdb$engine_name IS NULL
    ORDER BY rdb$procedure_name)";

// The server would accept the ALTER of a trigger whose source was removed, and compile nothing.
const auto triggersSql = R"(
    SELECT rdb$trigger_name AS name, rdb$trigger_source AS source
    FROM rdb$triggers
    WHERE rdb$trigger_name NOT STARTING WITH 'RDB$' AND rdb$trigger_name NOT STARTING WITH 'CHECK_'
      AND rdb$engine_name IS NULL AND rdb$trigger_source IS NOT NULL)";

} // namespace

void TdmJalRecompile::_Init(TZySQLConnection &database)
{
    if (status != _dmCreate)
        return;
    connection = &database;
    Attempt([this] {
        // A session holds on to the routines that it has run.
        connection->Close();
        procedures = {SelectRows(*connection, proceduresSql)};
        triggers = {SelectRows(*connection, triggersSql)};
        status = _dmInit;
    });
}

bool TdmJalRecompile::_RecompileStoredProcedure(int &total, int &current, QString &name)
{
    const std::optional<QString> source = TakeNext(procedures, total, current, name);
    return !source || !Attempt([&] { Alter(ProcedureHeader(*connection, name), *source); });
}

bool TdmJalRecompile::_ReCompileTrigger(int &total, int &current, QString &name)
{
    const std::optional<QString> source = TakeNext(triggers, total, current, name);
    if (source)
        Attempt([&] { Alter("ALTER TRIGGER " + QuotedName(name), *source); });
    return !source;
}

void TdmJalRecompile::_Final()
{
    if (status == _dmInit)
        *this = {};
}

std::optional<QString> TdmJalRecompile::TakeNext(Queue &queue, int &total, int &current, QString &name) const
{
    if (status != _dmInit || queue.done == queue.objects.size())
        return std::nullopt;
    const Record &object = queue.objects[queue.done++];
    total = static_cast<int>(queue.objects.size());
    current = static_cast<int>(queue.done);
    name = object["name"].toString();
    return object["source"].toString();
}

void TdmJalRecompile::Alter(const QString &header, const QString &source)
{
    const DatabaseUpkeep recompilation(*connection);
    TZyQuery(*connection, TZyQuery::Verbatim{header + "\r\n" + source}).ExecSQL();
}

bool TdmJalRecompile::Attempt(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const UnrecognisedParameterType &error) {
        message = error.Message();
        ZyMessageBox(message, mbStop);
    } catch (const std::exception &error) {
        message = ErrorText(error);
    }
    status = _dmError;
    return false;
}
