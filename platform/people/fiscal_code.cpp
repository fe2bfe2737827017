#include "platform/people/fiscal_code.h"

#include "platform/db/errors.h"
#include "platform/people/names.h"

#include <QRegularExpression>

namespace {

constexpr QStringView monthLetters = u"ABCDEHLMPRST";
/// What stands for 0 to 9 in the variants of a code.
constexpr QStringView digitLetters = u"LMNPQRSTUV";
constexpr int addedToWomensDay = 40;

/// The name in the capitals A to Z. The transliteration table of the tax office writes out the umlauts, where names
/// in general just lose their accents: Bö is BOE here and BO in the index name.
QString CodeLetters(const QString &name)
{
    static const std::pair<QChar, QString> spelledOut[] = {{u'Ä', "AE"}, {u'Ö', "OE"}, {u'Ü', "UE"}};
    QString capitals = name.normalized(QString::NormalizationForm_C).toUpper();
    for (const auto &[letter, spelling] : spelledOut)
        capitals.replace(letter, spelling);
    return PlainCapitals(capitals);
}

/// The letters of a name, parted as the code needs them.
struct Letters
{
    explicit Letters(const QString &name)
    {
        for (const QChar letter : CodeLetters(name))
            if (letter >= 'A' && letter <= 'Z')
                (QStringView(u"AEIOU").contains(letter) ? vowels : consonants) += letter;
    }

    bool IsEmpty() const { return consonants.isEmpty() && vowels.isEmpty(); }
    QString FirstThree() const { return (consonants + vowels + "XXX").left(3); }

    QString consonants;
    QString vowels;
};

QString NamePart(Letters name)
{
    if (name.consonants.size() >= 4)
        name.consonants.remove(1, 1);
    return name.FirstThree();
}

QString BirthPart(QDate date, bool female)
{
    const auto twoDigits = [](int number) { return QString::number(number).rightJustified(2, '0'); };
    return twoDigits(date.year() % 100) + monthLetters[date.month() - 1] +
           twoDigits(date.day() + (female ? addedToWomensDay : 0));
}

QChar CheckCharacter(QStringView firstFifteen)
{
    // What A to Z are worth in the first, third, ... place. A digit is worth as much as the letter of its rank.
    constexpr int worthInOddPlace[] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                       20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int sum = 0;
    bool oddPlace = true;
    for (const QChar character : firstFifteen) {
        const int rank = character.isDigit() ? character.digitValue() : character.unicode() - 'A';
        sum += oddPlace ? worthInOddPlace[rank] : rank;
        oddPlace = !oddPlace;
    }
    return QChar('A' + sum % 26);
}

int NumberOf(QStringView digits)
{
    int number = 0;
    for (const QChar digit : digits)
        number = number * 10 + (digit.isDigit() ? digit.digitValue() : int(digitLetters.indexOf(digit)));
    return number;
}

void Require(bool given, const QString &datum)
{
    if (!given)
        throw EZyException(QString("Impossibile calcolare il codice fiscale: manca %1.").arg(datum));
}

} // namespace

QString MakeCodiceFiscale(const QString &surname, const QString &name, const QString &cadastralCode, QDate birthDate,
                          QChar sex)
{
    static const QRegularExpression cadastralForm(R"(\A[A-Z][0-9]{3}\z)");
    const Letters surnameLetters(surname);
    const Letters nameLetters(name);
    const QString place = cadastralCode.trimmed().toUpper();
    const bool female = sex.toUpper() == 'F';

    Require(!surnameLetters.IsEmpty(), "il cognome");
    Require(!nameLetters.IsEmpty(), "il nome");
    Require(birthDate.year() > 0, "la data di nascita");
    Require(female || sex.toUpper() == 'M', "il sesso");
    Require(cadastralForm.match(place).hasMatch(), "il codice catastale del luogo di nascita");

    const QString code = surnameLetters.FirstThree() + NamePart(nameLetters) + BirthPart(birthDate, female) + place;
    return code + CheckCharacter(code);
}

bool ControlCodiceFiscale(const QString &code)
{
    static const QRegularExpression form(
        QString(R"(\A[A-Z]{6}(?<year>%1{2})(?<month>[%2])(?<day>%1{2})[A-Z]%1{3}[A-Z]\z)")
            .arg(QString("[0-9%1]").arg(digitLetters), monthLetters));
    const QString capitals = code.toUpper();
    const QRegularExpressionMatch parts = form.match(capitals);
    if (!parts.hasMatch())
        return false;

    // The century is not in the code. This one has every leap day that an earlier one had.
    const int year = 2000 + NumberOf(parts.captured("year"));
    const int month = int(monthLetters.indexOf(parts.captured("month"))) + 1;
    const int day = NumberOf(parts.captured("day"));
    return QDate::isValid(year, month, day > addedToWomensDay ? day - addedToWomensDay : day) &&
           capitals.back() == CheckCharacter(capitals.chopped(1));
}
