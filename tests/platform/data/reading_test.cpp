#include "platform/data/cipher.h"
#include "platform/data/data_set.h"
#include "platform/data/row_cache.h"
#include "tests/support/database_test.h"

namespace {

class Reading : public DatabaseTest
{
protected:
    Reading() { numbers.Open(); }

    TZyDataSet numbers{nullptr, "numbers", "SELECT iNum, MOD(iNum, 10) AS iUnits FROM PYCounter(1, 100)"};
};

} // namespace

TEST_F(Reading, FetchesAPacketButCountsLocatesAndSortsAllRows)
{
    EXPECT_EQ(numbers.FetchedCount(), 25);
    EXPECT_TRUE(numbers.Locate({{"iNum", 60}}));
    EXPECT_FALSE(numbers.Locate({{"iNum", 0}}));
    numbers.Refresh();
    EXPECT_EQ(numbers.Value("iNum"), 60);
    EXPECT_EQ(numbers.RecordCount(), 100);

    numbers.Reopen();
    numbers.SetIndex("iUnits;iNum", true);
    EXPECT_EQ(numbers.Value("iNum"), 1);
    EXPECT_EQ(numbers.RowAt(0)["iNum"], 99);
    numbers.SetFilter("iUnits = 0");
    numbers.SetFiltered(true);
    numbers.Refresh();
    EXPECT_EQ(numbers.RecordCount(), 10);
    EXPECT_EQ(numbers.Value("iNum"), 100);
}

TEST_F(Reading, ReturnsToABookmarkInAnotherOrderAndAmongEqualKeys)
{
    numbers.MoveTo(2);
    const TZyDataSet::Bookmark third = numbers.GetBookmark();
    numbers.SetIndex("iNum", true);
    numbers.Reopen();
    numbers.GotoBookmark(third);
    EXPECT_EQ(numbers.Value("iNum"), 3);

    TZyDataSet repeated(nullptr, "repeated", "SELECT 7, iNum FROM PYCounter(1, 5)");
    repeated.Open();
    repeated.Last();
    repeated.Refresh();
    EXPECT_EQ(repeated.Value("iNum"), 5);
}

TEST_F(Reading, GoesOnWhereItWasOnANewAttachment)
{
    connection.Close();
    numbers.Last();
    EXPECT_EQ(numbers.Position(), 99);
    EXPECT_EQ(numbers.Value("iNum"), 100);
}

TEST_F(Reading, KeepsItsRowsWhenAFilterOrARefreshFails)
{
    numbers.SetFiltered(true);
    EXPECT_THAT([&] { numbers.SetFilter("iNum = 'x"); }, Raises(""));
    numbers.SetCommandText("SELECT 1 / (iNum - 3) FROM PYCounter(1, 5)");
    EXPECT_THAT([&] { numbers.Refresh(); }, Raises(""));
    EXPECT_EQ(numbers.RecordCount(), 100);
}

TEST(RowFilter, JudgesARow)
{
    FieldList fields;
    for (const char *name : {"SNAME", "ICOUNT", "DEND", "DSTART"})
        fields.push_back({name});
    const QVariantList row{"D'Arte 50%", 7, {}, QDate(2020, 9, 1)};
    const auto contains = [](const QString &text) {
        return "UPPER(sName) LIKE " + QuotedStr('%' + EscapedForLike(text) + '%') + " ESCAPE '\\'";
    };

    const std::pair<QString, bool> cases[] = {
        {"dEnd = null", true},
        {"dStart = null", false},
        {"dEnd < '01/01/2030'", false},
        {"dStart >= '01/09/2020' and iCount<>8", true},
        {"((iCount = 1) OR (dEnd IS NULL)) ", true},
        {"NOT iCount = 7 OR dEnd IS NOT NULL", false},
        {"sName LIKE 'D_Arte%0_'", true},
        {"sName LIKE '%arte%'", false},
        {contains("D'ARTE"), true},
        {contains("50%"), true},
        {contains("D%E"), false},
        {contains("' OR 'x' LIKE '"), false},
    };
    for (const auto &[text, passes] : cases)
        EXPECT_EQ(CompileFilter(text, fields)(row), passes) << text;
    for (const QString &wrong :
         QStringList{"", "iCount", "iCount = 1)", "iOther = 1", "sName = 'a", QString(5000, '(')})
        EXPECT_THAT([&] { CompileFilter(wrong, fields); }, Raises("")) << wrong.left(20);
}

TEST(Cipher, GivesEveryByteBackAndNeverPutsOutZero)
{
    QByteArray plain;
    for (int byte = 1; byte <= 255; ++byte)
        plain += static_cast<char>(byte);
    for (const quint16 seed : {0, 1, 4242, 65535}) {
        const QByteArray scrambled = Encrypt(plain, seed);
        EXPECT_NE(scrambled, plain);
        EXPECT_FALSE(scrambled.contains('\0'));
        EXPECT_EQ(Decrypt(scrambled, seed), plain);
    }
}

TEST_F(Reading, HoldsOnceATextThatRepeatsTheRowAbove)
{
    RowCache cache(connection, R"(
        SELECT CAST(IIF(iNum < 3, 'uguale', 'altro ' || iNum) AS VARCHAR(10)) AS sText FROM PYCounter(1, 4))",
                   {});
    cache.FetchAll();
    const auto text = [&](int row) { return cache.Row(row)[0].toString(); };
    EXPECT_EQ(text(0).constData(), text(1).constData());
    EXPECT_EQ(text(1), "uguale");
    EXPECT_EQ(text(2), "altro 3");
    EXPECT_EQ(text(3), "altro 4");
}
