#include "dbalign/script/delta_script.h"

#include "dbalign/script/codec.h"
#include "platform/db/errors.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

constexpr int largeObjectFieldType = 15;

const std::pair<const char *, QString TXMLDSqlType::*> rootAttributes[] = {
    {"Data", &TXMLDSqlType::Data},
    {"Author", &TXMLDSqlType::Author},
    {"CodeAppl", &TXMLDSqlType::CodeAppl},
    {"DbVersionIn", &TXMLDSqlType::DbVersionIn},
    {"DbVersionOut", &TXMLDSqlType::DbVersionOut},
};

/// Reads a script in one pass, without recursion, however deep the document is.
class ScriptReader
{
public:
    explicit ScriptReader(const QByteArray &document) : xml(document) {}

    TXMLDSqlType Read()
    {
        if (xml.readNextStartElement() && !At(u"DSql"))
            xml.raiseError("L'elemento radice non è DSql.");
        TXMLDSqlType script = ReadRoot();
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError()) {
            throw EZyException(
                QString("Lo script non è valido alla riga %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
        }
        return script;
    }

private:
    TXMLDSqlType ReadRoot()
    {
        TXMLDSqlType script;
        for (const auto &[name, member] : rootAttributes)
            script.*member = Attribute(name);
        while (xml.readNextStartElement()) {
            if (At(u"Section"))
                script.Section.Add() = ReadSection();
            else
                ReadText({{u"Description", &script.Description}, {u"Annotation", &script.Annotation}});
        }
        return script;
    }

    TXMLSectionType ReadSection()
    {
        TXMLSectionType section;
        while (xml.readNextStartElement()) {
            if (At(u"SqlStatement"))
                section.SqlStatement.Add() = ReadStatement();
            else
                ReadText({{u"ID", &section.ID}, {u"Description", &section.Description}});
        }
        return section;
    }

    TXMLSqlStatementType ReadStatement()
    {
        TXMLSqlStatementType statement{.StatementType = Attribute("StatementType")};
        while (xml.readNextStartElement()) {
            if (At(u"SqlParams"))
                statement.SqlParams.Add() = ReadParameter();
            else if (At(u"Sql") && !statement.Sql.isEmpty()) // one of the two would never run
                xml.raiseError("Un'istruzione ha più di un elemento Sql.");
            else if (At(u"Sql"))
                statement.Sql = ReadSql();
            else
                ReadText({{u"ID", &statement.ID}, {u"Description", &statement.Description}});
        }
        return statement;
    }

    /// Stricter than the reader's own way, which drops an entity that it cannot resolve.
    QString ReadSql()
    {
        QString sql;
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
            if (xml.isCharacters())
                sql += xml.text();
            else if (xml.isStartElement() || xml.isEntityReference())
                xml.raiseError("Un elemento Sql può contenere solo testo.");
        }
        return sql;
    }

    TXMLSqlParamsType ReadParameter()
    {
        TXMLSqlParamsType parameter{Attribute("Name"), Attribute("Fieldtype"), Attribute("ParamType")};
        if (xml.attributes().hasAttribute("Value"))
            parameter.Value = Attribute("Value");
        xml.skipCurrentElement();
        return parameter;
    }

    /// Reads the element into the text that goes by its name, or passes over it.
    void ReadText(std::initializer_list<std::pair<QStringView, QString *>> texts)
    {
        const auto found = std::ranges::find_if(texts, [this](const auto &text) { return At(text.first); });
        if (found == texts.end())
            PassOver();
        else
            *found->second = xml.readElementText(QXmlStreamReader::SkipChildElements);
    }

    /// SQL under a misspelt or misplaced element would never run, and the script would still succeed.
    void PassOver()
    {
        for (int depth = 0; !xml.atEnd(); xml.readNext()) {
            if (xml.isEndElement() && --depth == 0)
                return;
            if (!xml.isStartElement())
                continue;
            ++depth;
            if (xml.name().compare(u"Sql", Qt::CaseInsensitive) == 0)
                xml.raiseError("L'SQL va in DSql/Section/SqlStatement/Sql: qui non verrebbe eseguito.");
        }
    }

    bool At(QStringView name) const { return xml.name() == name; }
    QString Attribute(const char *name) const { return xml.attributes().value(QLatin1String(name)).toString(); }

    QXmlStreamReader xml;
};

void Write(QXmlStreamWriter &xml, const TXMLSqlStatementType &statement)
{
    xml.writeStartElement("SqlStatement");
    xml.writeAttribute("StatementType", statement.StatementType);
    xml.writeTextElement("Description", statement.Description);
    xml.writeTextElement("ID", statement.ID);
    xml.writeTextElement("Sql", statement.Sql);
    for (const TXMLSqlParamsType &parameter : statement.SqlParams) {
        xml.writeEmptyElement("SqlParams");
        xml.writeAttribute("Name", parameter.Name);
        xml.writeAttribute("Fieldtype", parameter.Fieldtype);
        xml.writeAttribute("ParamType", parameter.ParamType);
        if (parameter.Value)
            xml.writeAttribute("Value", *parameter.Value);
    }
    xml.writeEndElement();
}

} // namespace

QVariantList TXMLSqlStatementType::BoundValues() const
{
    QVariantList values;
    for (const TXMLSqlParamsType &parameter : SqlParams) {
        if (parameter.Fieldtype.toInt() == largeObjectFieldType)
            values << (parameter.Value ? QVariant(DecodeAndUnCompress(*parameter.Value)) : QVariant());
    }
    return values;
}

TXMLDSqlType GetDSql(const QByteArray &document)
{
    return ScriptReader(document).Read();
}

TXMLDSqlType LoadDSql(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly))
        throw EZyException(QString("Non è possibile leggere %1: %2").arg(fileName, file.errorString()));
    return GetDSql(file.readAll());
}

QByteArray DocumentOf(const TXMLDSqlType &script)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument("1.0");
    xml.writeStartElement("DSql");
    for (const auto &[name, member] : rootAttributes)
        xml.writeAttribute(name, script.*member);
    xml.writeTextElement("Description", script.Description);
    xml.writeTextElement("Annotation", script.Annotation);
    for (const TXMLSectionType &section : script.Section) {
        xml.writeStartElement("Section");
        xml.writeTextElement("ID", section.ID);
        xml.writeTextElement("Description", section.Description);
        for (const TXMLSqlStatementType &statement : section.SqlStatement)
            Write(xml, statement);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // Qt writes a carriage return in a text as it is, and a reader would take it for a line feed.
    return document.replace('\r', "&#13;");
}
