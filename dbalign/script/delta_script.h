#pragma once

#include <QVariant>

#include <optional>
#include <vector>

// A delta script as plain values, each named like its element or attribute. See docs/delta-scripts.md.

/// The repeated children of an element, in document order. A reference to one lasts until the next is added.
template <class Node>
class NodeList : public std::vector<Node>
{
public:
    using std::vector<Node>::vector;

    Node &Add() { return this->emplace_back(); }
    Node &Insert(size_t index) { return *this->emplace(this->begin() + std::min(index, this->size())); }
    Node &Get_Item(size_t index) { return this->at(index); }
};

/// One parameter of a statement.
struct TXMLSqlParamsType
{
    QString Name;
    QString Fieldtype;
    QString ParamType;
    std::optional<QString> Value; ///< made by `CompressAndEncode`; absent for NULL

    bool operator==(const TXMLSqlParamsType &) const = default;
};

using TXMLSqlParamsTypeList = NodeList<TXMLSqlParamsType>;

/// One statement, which runs in a transaction of its own.
struct TXMLSqlStatementType
{
    QString ID;
    QString Sql;
    TXMLSqlParamsTypeList SqlParams;
    QString StatementType;
    QString Description;

    /// The values to bind, in order. Only large objects are bound. Raises for a value that cannot be decoded.
    QVariantList BoundValues() const;

    bool operator==(const TXMLSqlStatementType &) const = default;
};

using TXMLSqlStatementTypeList = NodeList<TXMLSqlStatementType>;

/// A group of statements.
struct TXMLSectionType
{
    QString ID;
    TXMLSqlStatementTypeList SqlStatement;
    QString Description;

    bool operator==(const TXMLSectionType &) const = default;
};

using TXMLSectionTypeList = NodeList<TXMLSectionType>;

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
    TXMLSectionTypeList Section;

    bool operator==(const TXMLDSqlType &) const = default;
};

/// These two raise unless the document is well formed to its last byte, its root is DSql and all its SQL will run.
TXMLDSqlType GetDSql(const QByteArray &document);
TXMLDSqlType LoadDSql(const QString &fileName);

// For tools that produce scripts.

inline TXMLDSqlType NewDSql()
{
    return {};
}

/// The script as a document in UTF-8.
QByteArray DocumentOf(const TXMLDSqlType &script);
