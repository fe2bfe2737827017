#pragma once

#include "platform/data/query_collection.h"

/// The base of the registry's data modules: it hands one connection to all the datasets that a module owns.
class TdmAux : public QObject
{
public:
    using QObject::QObject;

    /// Assigns the connection, opens it and initialises the module. The owner calls it once, after construction.
    void SetConnessione(TZySQLConnection *value);
    /// A connection that the module had before is closed.
    void AssegnaConnessione(TZySQLConnection *value);
    bool HasConnection() const { return connection != nullptr; }
    /// Raises when there is none.
    TZySQLConnection &Connection() const;

    /// The server's clock, which is the same for every clerk.
    QDateTime ServerDate() const;
    /// A new key of the table; -1 when none can be had.
    int SP_SetGetID(const QString &tableName) const;

    /// Gives a statement's parameter this value, whatever it had.
    static void ControllaParametro(TZyQueryProp &prop, const QString &name, const QVariant &value)
    {
        prop.Values.Add(name, value);
    }

    static void QCAddSqlInsert(TZyQueryCollection &collection, const QStringList &statements);
    static void QCAddSqlUpdate(TZyQueryCollection &collection, const QStringList &statements);
    static void QCAddSqlDelete(TZyQueryCollection &collection, const QStringList &statements);
    static void QCClearCollection(TZyQueryCollection &collection);

protected:
    virtual void InitConnessione();
    virtual void InitComponents() {}

private:
    TZySQLConnection *connection = nullptr;
};
