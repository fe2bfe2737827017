#include "platform/people/fiscal_code.h"

#include "platform/db/errors.h"
#include "tests/support/printing.h"

namespace {

struct Person
{
    QString surname;
    QString name;
    QString place;
    QDate born;
    QChar sex;

    QString FiscalCode() const { return MakeCodiceFiscale(surname, name, place, born, sex); }
};

TEST(FiscalCode, FollowsTheOfficialRules)
{
    const std::pair<Person, QString> cases[] = {
        {{"Rossi", "Mario", "H501", {1980, 1, 1}, 'M'}, "RSSMRA80A01H501U"},
        {{"Moretti", "Matteo", "F205", {1925, 4, 9}, 'M'}, "MRTMTT25D09F205Z"},
        {{"Esposito", "Gianfranco", "H501", {2013, 12, 30}, 'M'}, "SPSGFR13T30H501M"}, // four consonants in the name
        {{"Fo", "Ia", "A944", {2001, 2, 28}, 'F'}, "FOXIAX01B68A944P"},                // short names
        {{"d'Angiò", "Noè", "f839", {2000, 2, 29}, 'm'}, "DNGNOE00B29F839F"},        // apostrophe, accents, lower case
        {{"De Luca", "Anna Maria", "A944", {1975, 8, 31}, 'F'}, "DLCNMR75M71A944W"}, // several words
        {{"Łukașescu", "Ștefan", "Z129", {1999, 10, 5}, 'M'}, "LKSSFN99R05Z129N"},   // born abroad
        {{"BÖ", "LUKAS", "A952", {2013, 1, 9}, 'M'}, "BOELKS13A09A952G"},            // umlauts are written out
        {{"Öz", "Ümit", "Z243", {1990, 5, 17}, 'F'}, "ZOEMTU90E57Z243D"},
        {{"ba\u0308", "lukas", "A952", {2013, 1, 9}, 'M'}, "BAELKS13A09A952S"}, // a and its diaeresis, apart
        {{"GROSS", "HEIKE", "Z112", {1970, 3, 15}, 'F'}, "GRSHKE70C55Z112Y"},
        {{"Groß", "Heike", "Z112", {1970, 3, 15}, 'F'}, "GRSHKE70C55Z112Y"}, // the sharp s is SS
        {{"GROẞ", "HEIKE", "Z112", {1970, 3, 15}, 'F'}, "GRSHKE70C55Z112Y"}, // in capitals too
    };
    for (const auto &[person, code] : cases) {
        EXPECT_EQ(person.FiscalCode(), code);
        EXPECT_TRUE(ControlCodiceFiscale(code)) << qPrintable(code);
    }
}

TEST(FiscalCode, NamesTheMissingDatum)
{
    const QDate born(1980, 1, 1);
    const std::pair<Person, const char *> cases[] = {
        {{" ' ", "Mario", "H501", born, 'M'}, "il cognome"},
        {{"Rossi", "", "H501", born, 'M'}, "il nome"},
        {{"Rossi", "Mario", "", born, 'M'}, "luogo di nascita"},
        {{"Rossi", "Mario", "H5O1", born, 'M'}, "luogo di nascita"},
        {{"Rossi", "Mario", "H501", {}, 'M'}, "data di nascita"},
        {{"Rossi", "Mario", "H501", born, '-'}, "il sesso"},
    };
    for (const auto &refused : cases)
        EXPECT_THAT([&] { refused.first.FiscalCode(); },
                    testing::ThrowsMessage<EZyException>(testing::HasSubstr(refused.second)));
}

TEST(FiscalCode, IsCheckedForFormBirthdayAndCheckCharacter)
{
    const std::pair<QString, bool> cases[] = {
        {"rssmra80a01h501u", true},  {"RSSMRA80A01H50MM", true}, // the last digit as a letter
        {"RSSMRAULALMHRLMD", true},                              // every digit as a letter
        {"RSSMRA80A01H501V", false},                             // wrong check character
        {"RSSMRA80B30H501X", false},                             // 30 February
        {"RSSMRA80A35H501K", false},                             // day 35
        {"RSSMRA80F01H501G", false},                             // no such month
        {"RSSMRA80A01H50AV", false},                             // a letter that stands for no digit
        {"RSSMRA80A01H501", false},  {"RSSMRA80A01H501U\n", false}, {"", false},
    };
    for (const auto &[code, wellFormed] : cases)
        EXPECT_EQ(ControlCodiceFiscale(code), wellFormed) << qPrintable(code);
}

} // namespace
