#pragma once

#include <QDate>
#include <QVariant>

#include <vector>

// Values travel as QVariant. NULL is the empty QVariant, and is neither 0 nor the empty text.

/// Whether two field, parameter or table names are the same name: case does not count.
inline bool SameName(QStringView first, QStringView second)
{
    return first.size() == second.size() && first.compare(second, Qt::CaseInsensitive) == 0;
}

/// The value as an integer. Unlike `QVariant::toInt`, which answers 0, these raise for NULL and for a wrong value.
int ToInteger(const QVariant &value);
qlonglong ToLargeInteger(const QVariant &value);
double ToNumber(const QVariant &value);
/// Takes a date, a time stamp, or a text as dd/mm/yyyy, yyyy-mm-dd or yyyy/mm/dd.
QDate ToDate(const QVariant &value);

/// The value as a clerk reads it: nothing for NULL, dd/mm/yyyy, a decimal comma.
QString DisplayText(const QVariant &value);

inline int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

/// A list of named values, such as the parameters of a statement: `{{"iAnaId", 7}, {"sAnaNome", name}}`.
class TZyFieldValue
{
public:
    struct Entry
    {
        QString name;
        QVariant value;
    };

    TZyFieldValue() = default;
    TZyFieldValue(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Adds the value, or replaces the one that the name has.
    void Add(const QString &name, const QVariant &value);
    /// Adds the value only when the name is absent: a value that is present stays, even a NULL.
    void Supply(const QString &name, const QVariant &value);

    /// -1 when the name is absent.
    int IndexOf(const QString &name) const;
    bool Contains(const QString &name) const { return IndexOf(name) >= 0; }
    /// NULL when the name is absent.
    QVariant GetValByNames(const QString &name) const;
    QVariant operator[](const QString &name) const { return GetValByNames(name); }

    bool IsEmpty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
