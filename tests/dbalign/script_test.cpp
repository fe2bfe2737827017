#include "dbalign/script/codec.h"
#include "dbalign/script/delta_script.h"
#include "tests/support/printing.h"

#include <QRandomGenerator>

using testing::ElementsAre;

namespace {

QByteArray Document(const QByteArray &statement, const QByteArray &encoding = "UTF-8")
{
    return "<?xml version='1.0' encoding='" + encoding + "'?><DSql><Section><SqlStatement>" + statement +
           "</SqlStatement></Section></DSql>";
}

TXMLSqlStatementType StatementOf(const QByteArray &document)
{
    return GetDSql(document).Section.at(0).SqlStatement.at(0);
}

} // namespace

TEST(Codec, GivesBackEveryByte)
{
    QByteArray noise(50'000, 0);
    std::ranges::generate(noise, QRandomGenerator(1));
    for (const QByteArray &bytes : {QByteArray(), QByteArray(100'000, 0), noise})
        EXPECT_TRUE(DecodeAndUnCompress(CompressAndEncode(bytes)) == bytes);
    EXPECT_EQ(CompressAndEncode(noise).indexOf("\r\n"), 76);
    EXPECT_EQ(DecodeAndUnCompress("eJxLTEoG AAJNASc="), "abc");
}

TEST(Codec, RefusesWhatIsNotOneWholeStream)
{
    EXPECT_THAT([] { DecodeAndUnCompress("eJxL*EoGAAJNASc="); }, Raises("base64"));
    for (const char *text : {"", "YWJj", "eJxLTEoG", "eJxLTEoGAAJNASg=", "eJxLTEoGAAJNAScA"})
        EXPECT_THAT([&] { DecodeAndUnCompress(text); }, Raises("zlib")) << text;
}

TEST(DeltaScript, IsReadInTheEncodingItDeclares)
{
    EXPECT_EQ(StatementOf(Document("<Sql>è€</Sql>")).Sql, "è€");
    EXPECT_EQ(StatementOf(Document("<Sql>\xe8</Sql>", "ISO-8859-1")).Sql, "è");
    EXPECT_EQ(StatementOf(Document("<Sql>\xe8\x80</Sql>", "windows-1252")).Sql, "è€");
}

TEST(DeltaScript, PassesOverOtherElements)
{
    EXPECT_EQ(StatementOf(Document("<Note><By>x</By><On/></Note><Seen/><Sql>a</Sql>")).Sql, "a");
}

TEST(DeltaScript, BindsOnlyLargeObjects)
{
    const auto statement = StatementOf(Document("<SqlParams Fieldtype='16' Value='x'/><SqlParams Fieldtype='15'/>"
                                                "<SqlParams Fieldtype='15' Value='eJxLTEoG\r\nAAJNASc='/>"));
    EXPECT_THAT(statement.BoundValues(), ElementsAre(QVariant(), QByteArray("abc")));
}

TEST(DeltaScript, IsRefusedRatherThanReadInPart)
{
    const QByteArray sound = Document("<Sql>a</Sql>");
    const QByteArray cases[] = {
        "",
        "<Other/>",
        sound.chopped(3),
        sound + "<DSql/>",
        Document("<Sql>\xe8</Sql>"),
        Document("<Sql>a<b/>c</Sql>"),
        "<!DOCTYPE DSql SYSTEM 'x'><DSql><Section><SqlStatement><Sql>&a;</Sql></SqlStatement></Section></DSql>",
        Document("<Sql>a</Sql><Sql>b</Sql>"),
        Document("<Sql>a</Sql><SQL>b</SQL>"),
        QByteArray(sound).replace("Section", "section"),
        QByteArray(sound).replace("SqlStatement", "SQLStatement"),
        "<DSql><SqlStatement><Sql>a</Sql></SqlStatement></DSql>",
        "<DSql>" + QByteArray("<a>").repeated(100'000),
    };
    for (const QByteArray &document : cases)
        EXPECT_THAT([&] { GetDSql(document); }, Raises("non è valido")) << document.left(200).toStdString();
}

TEST(DeltaScript, ReadsBackWhatAToolWrote)
{
    TXMLDSqlType script = NewDSql();
    script.Author = "D'Amico";
    script.Annotation = "perché";
    script.Section = {{"1", {{"a", "x < y\n\n", {{"p", "15", "1", "eJw=\r\nAA"}, {"q", "15"}}, "DML", "prima"}}},
                      {"2"}};
    script.Section.Insert(1).ID = "1 bis";
    TXMLDSqlType read = GetDSql(DocumentOf(script));
    EXPECT_TRUE(read == script);
    EXPECT_EQ(read.Section.Get_Item(2).ID, "2");
}
