#pragma once

#include <QVariant>

#include <optional>
#include <vector>

// A delta script as plain values, each named like its element or attribute. See docs/delta-scripts.md.

/// One parameter of a statement.
struct TXMLSqlParamsType
{
    QString Name;
    QString Fieldtype;
    QString ParamType;
    std::optional<QString> Value; ///< made by `CompressAndEncode`; absent for NULL

    bool operator==(const TXMLSqlParamsType &) const = default;
};

/// One statement, which runs in a transaction of its own.
struct TXMLSqlStatementType
{
    QString ID;
    QString Sql;
    std::vector<TXMLSqlParamsType> SqlParams;
    QString StatementType;
    QString Description;

    /// The values to bind, in order. Only large objects are bound. Raises for a value that cannot be decoded.
    QVariantList BoundValues() const;

    bool operator==(const TXMLSqlStatementType &) const = default;
};

/// A group of statements.
struct TXMLSectionType
{
    QString ID;
    std::vector<TXMLSqlStatementType> SqlStatement;
    QString Description;

    bool operator==(const TXMLSectionType &) const = default;
};

/// A whole script. Only its sections have an effect: the versions that count are those in the file's name.
struct TXMLDSqlType
{
    QString Data;
    QString Author;
    QString CodeAppl;
    QString DbVersionIn;
    QString DbVersionOut;
    QString Description;
    QString Annotation;
    std::vector<TXMLSectionType> Section;

    bool operator==(const TXMLDSqlType &) const = default;
};

/// These two raise unless the document is well formed to its last byte and its root is DSql.
TXMLDSqlType GetDSql(const QByteArray &document);
TXMLDSqlType LoadDSql(const QString &fileName);

// For tools that produce scripts.

inline TXMLDSqlType NewDSql()
{
    return {};
}

/// The script as a document in UTF-8.
QByteArray DocumentOf(const TXMLDSqlType &script);
