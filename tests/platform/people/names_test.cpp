#include "platform/people/names.h"

#include "tests/support/printing.h"

namespace {

int ControlCode(const QString &surname, const QString &name, QDate born)
{
    TPuxAnaIoccGen generator;
    generator.SetCognome(surname);
    generator.SetNome(name);
    generator.SetDataNascita(born);
    return generator.Generate();
}

TEST(Names, NormalisingLeavesAProperNameAloneAndDropsTheRest)
{
    const std::pair<QString, QString> cases[] = {
        {"Ștefan D'Angiò", "Ștefan D'Angiò"},
        {"DELL’ORTO", "DELL’ORTO"},
        {" De\tLuca  Rossi ", "De Luca Rossi"},
        {"R0SSI 2 % JR.", "RSSI JR"},
    };
    for (const auto &[typed, normalised] : cases)
        EXPECT_EQ(TPuxNormalizeString::NormalizeString(typed), normalised);
}

TEST(Names, APastedNameLosesWhatCannotBeSeenAndIsComposed)
{
    const std::pair<QString, QString> cases[] = {
        {"ZA\u200BNARDI\u200D", "ZANARDI"},       // zero-width space and joiner
        {"\uFEFF LUCA\u00A0", "LUCA"},            // byte-order mark, and a blank that does not break
        {"D\u2060'ANGI\u200CO\u0300", "D'ANGIÒ"}, // word joiner, non-joiner, an accent apart from its letter
        {"ZANARDI\u034F", "ZANARDI"},             // a joiner of graphemes, which is no format character
        {"ZANARDI \u3164", "ZANARDI"},            // a Hangul filler, which counts as a letter
        {"\u115FLU\uFFA0CA\u1160", "LUCA"},       // the other fillers
        {"LUCA\uFE0F\u180B\u17B4", "LUCA"},       // variation selectors, and a vowel that is never shown
        {"ROSSI\U000E0100\U000E0041", "ROSSI"},   // a variation selector and a tag beyond the 16-bit characters
        {"ROSSI\U0001F600", "ROSSI\U0001F600"},   // a character beyond them that shows stays whole
        {"DE  LUCA", "DE  LUCA"},                 // blanks within are the name's own
    };
    for (const auto &[pasted, clean] : cases)
        EXPECT_EQ(CleanName(pasted), clean);
}

TEST(Names, TheIndexNameIgnoresCaseAccentsBlanksAndApostrophes)
{
    EXPECT_EQ(IndexName("d'Amicò", "Anna Maria"), "DAMICO ANNAMARIA");
    EXPECT_EQ(IndexName("Weiß-Øster", "Łucja"), "WEISSOSTER LUCJA");
    EXPECT_EQ(IndexName("GROẞ", "HEIKE"), "GROSS HEIKE");
    EXPECT_EQ(IndexName("Bö", "Jürgen Märk"), "BO JURGENMARK"); // unlike the fiscal code's BOE
    EXPECT_LT(IndexName("ROSS", "ZENO"), IndexName("ROSSI", "ADA"));
}

TEST(Names, TheControlCodeFollowsThePersonAndNotTheSpelling)
{
    const QDate born(1968, 3, 14);
    // Stored codes would stop matching if this number ever changed.
    const int code = 188732114;

    EXPECT_EQ(ControlCode("BELLINI", "CARLA", born), code);
    EXPECT_EQ(ControlCode(" Bellinì", "carla", born), code);
    EXPECT_NE(ControlCode("BELLINO", "CARLA", born), code);
    EXPECT_NE(ControlCode("BELLINI", "CARLO", born), code);
    EXPECT_NE(ControlCode("BELLINI", "CARLA", {}), code);
}

} // namespace
