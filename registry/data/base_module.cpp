#include "registry/data/base_module.h"

#include "platform/data/schema.h"
#include "registry/data/query_support.h"

namespace {

void Append(QStringList &list, const QStringList &statements)
{
    std::ranges::transform(statements, std::back_inserter(list), LoadQueryStr);
}

} // namespace

void TdmAux::SetConnessione(TZySQLConnection *value)
{
    AssegnaConnessione(value);
    InitConnessione();
    InitComponents();
}

void TdmAux::AssegnaConnessione(TZySQLConnection *value)
{
    if (connection && connection->Connected())
        connection->Close();
    connection = value;
    for (QObject *child : children()) {
        if (auto *dataSet = dynamic_cast<TZyDataSet *>(child))
            dataSet->SetDBConnection(connection);
    }
}

TZySQLConnection &TdmAux::Connection() const
{
    if (!connection)
        throw EZyInternalError("L'anagrafe non è collegata a un database.");
    return *connection;
}

QDateTime TdmAux::ServerDate() const
{
    return SelectValue(Connection(), "SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE").toDateTime();
}

int TdmAux::SP_SetGetID(const QString &tableName) const
{
    try {
        return NewKey(Connection(), tableName.trimmed().toUpper());
    } catch (const EZyException &) {
        return -1;
    }
}

void TdmAux::QCAddSqlInsert(TZyQueryCollection &collection, const QStringList &statements)
{
    Append(collection.SQLInsert, statements);
}

void TdmAux::QCAddSqlUpdate(TZyQueryCollection &collection, const QStringList &statements)
{
    Append(collection.SQLUpdate, statements);
}

void TdmAux::QCAddSqlDelete(TZyQueryCollection &collection, const QStringList &statements)
{
    Append(collection.SQLDelete, statements);
}

void TdmAux::QCClearCollection(TZyQueryCollection &collection)
{
    collection.SQLInsert.clear();
    collection.SQLUpdate.clear();
    collection.SQLDelete.clear();
}

void TdmAux::InitConnessione()
{
    if (connection && !connection->Connected())
        connection->Open();
}
