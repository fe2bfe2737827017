#pragma once

#include <QDate>
#include <QString>

/// The text in capitals and without accents: "Ștefan D'Angiò" gives "STEFAN D'ANGIO".
QString PlainCapitals(const QString &text);

/// A name as it is stored and compared: without the invisible characters that a pasted text brings along (zero-width
/// spaces and joiners, the byte-order mark, fillers, variation selectors: whatever is meant to show as nothing), with
/// its letters and accents composed, and without blanks at either end. So two spellings that look alike are one name.
QString CleanName(const QString &text);

/// Reduces a text to what a name may hold.
class TPuxNormalizeString
{
public:
    /// Keeps the letters of any alphabet, in their case, and the apostrophes, with one blank between words.
    /// A name that is written properly comes back unchanged.
    static QString NormalizeString(const QString &text);
};

/// Gives a name the form under which it is sorted and compared.
class TPuxFilterString
{
public:
    /// Plain capitals without blanks or apostrophes, so that D'Amico, Damico and d'Amicò stand together.
    static QString filterString(const QString &name);
};

/// What a person is sorted by: the index forms of surname and name, with a blank between them.
QString IndexName(const QString &surname, const QString &name);

/// Computes a person's control code: a number that follows from the index name and the birth date alone, and so is
/// the same in every database that knows the person.
class TPuxAnaIoccGen
{
public:
    void SetCognome(const QString &value) { surname = value; }
    void SetNome(const QString &value) { name = value; }
    /// An invalid date stands for an unknown one.
    void SetDataNascita(QDate value) { birthDate = value; }

    /// Never negative.
    int Generate() const;

private:
    QString surname;
    QString name;
    QDate birthDate;
};
