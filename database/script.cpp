#include "database/script.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QFile>
#include <QRegularExpression>

#include <list>

namespace {

QString BuiltIn(const QString &fileName)
{
    QFile file(":/database/" + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EZyInternalError(QString("Il programma non contiene il file %1.").arg(fileName));
    return QString::fromUtf8(file.readAll());
}

/// The statements of a script, in the groups that are committed together.
QList<QStringList> TransactionsOf(const QString &script)
{
    static const QRegularExpression firstWord(R"(\S)");
    // Searching the code alone keeps a terminator in a comment or a literal from ending a statement.
    const QString code = CodeOf(script);

    QList<QStringList> transactions(1);
    QString terminator = ";";
    for (qsizetype start = code.indexOf(firstWord); start >= 0;) {
        const qsizetype end = code.indexOf(terminator, start);
        if (end < 0)
            throw EZyInternalError("Un'istruzione SQL non ha il terminatore.", script.mid(start));
        const QString statement = script.mid(start, end - start).trimmed();
        start = code.indexOf(firstWord, end + terminator.size());

        if (statement.startsWith("SET TERM "))
            terminator = statement.section(' ', -1);
        else if (statement == "COMMIT")
            transactions.emplace_back();
        else
            transactions.back() << statement;
    }
    return transactions;
}

} // namespace

void RunScript(TZySQLConnection &connection, const QString &name)
{
    for (const QStringList &statements : TransactionsOf(BuiltIn(name + ".sql")))
        Atomically(connection, [&] {
            for (const QString &statement : statements)
                TZyQuery(connection, TZyQuery::Verbatim{statement}).ExecSQL();
        });
}

void RunScriptForEachRow(TZySQLConnection &connection, const QString &name)
{
    std::list<TZyQuery> queries;
    for (const QString &statement : TransactionsOf(BuiltIn(name + ".sql")).takeFirst())
        queries.emplace_back(connection, statement);

    QStringList rows = BuiltIn(name + ".tsv").split('\n', Qt::SkipEmptyParts);
    const QStringList columns = rows.takeFirst().split('\t');

    Atomically(connection, [&] {
        int rowNumber = 0;
        for (const QString &row : std::as_const(rows)) {
            TZyFieldValue values{{"row_number", ++rowNumber}};
            const QStringList cells = row.split('\t');
            for (qsizetype column = 0; column < cells.size(); ++column)
                if (!cells[column].isEmpty())
                    values.Add(columns.at(column), cells[column]);
            for (TZyQuery &query : queries)
                query.ExecSQL(values);
        }
    });
}
