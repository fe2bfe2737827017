#include "tests/addon/communications/settings_test.h"

#include "addon/communications/settings_text.h"

using SettingsFiles = SettingsTest;

TEST_F(SettingsFiles, GiveEveryPasswordBackWhole)
{
    for (int code = 1; code < 128; ++code) {
        const QString plain(50, QChar(code));
        const QString hex = PwEnc(plain);
        ASSERT_THAT(hex.toStdString(), testing::MatchesRegex("[0-9A-F]{100}"));
        ASSERT_EQ(PwDec(hex), plain);
    }
    const QString hex = PwEnc("perché");
    for (const QString &text : QStringList{hex.toLower(), hex + "7", hex + " 41", hex + "0041"})
        EXPECT_EQ(PwDec(text), "perché") << text;
    EXPECT_EQ(PwDec("not hexadecimal"), "");
}

TEST_F(SettingsFiles, NeverReplaceADamagedSeed)
{
    const QString hex = PwEnc("segreto");
    ReplaceFile(SettingsFolder() + "seed", "?");
    EXPECT_THAT([&] { PwDec(hex); }, Raises("danneggiato"));
}

TEST_F(SettingsFiles, LeaveTheListItsValuesWhenTheyAreMissing)
{
    const QStringList held{"SMTP_USERPASS=cafe", "PROXY_PASSWORD=cafe"};
    QStringList list = held;
    TdmxComm::http_read_proxy_conf(list);
    EXPECT_EQ(list, held);
    TdmxComm().mail_read_smtp_conf(list);
    EXPECT_EQ(list, held + QStringList{"SMTP_PORT=25"});
}

TEST_F(SettingsFiles, AreForTheirOwnerAloneEvenIfTheyWereNot)
{
    TdmxComm comm;
    comm.SetFileSmtpConf(folder.filePath("other.conf"));
    ReplaceFile(comm.GetMailConfFile(), "OLD=1\n");
    QFile::setPermissions(comm.GetMailConfFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    comm.mail_save_smtp_conf({"SMTP_USERPASS=segreto"});
    comm.http_save_proxy_conf({});

    for (const QString &path : {comm.GetMailConfFile(), comm.GetProxyConfFile(), SettingsFolder() + "seed"})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x0477, 0x0400) << path;
    EXPECT_EQ(ReadFile(comm.GetMailConfFile()), "SMTP_USERPASS=" + PwEnc("segreto") + '\n');
}

TEST_F(SettingsFiles, RefuseWhatTheyCannotHoldAndWriteNothing)
{
    const QString tooLong = QString(49, 'x') + "è";
    const std::pair<QStringList, std::string> cases[] = {
        {{"SMTP_USERPASS=" + tooLong, "PROXY_PASSWORD=" + tooLong}, "troppo lunga"},
        {{"SMTP_SERVER=a\nMAIL_SENDER=b", "PROXY_SERVER=a\r[FTP]"}, "ritorno a capo"},
    };
    for (const auto &[list, message] : cases) {
        EXPECT_THAT([&] { TdmxComm().mail_save_smtp_conf(list); }, Raises(message));
        EXPECT_THAT([&] { TdmxComm::http_save_proxy_conf(list); }, Raises(message));
    }
    EXPECT_FALSE(QFile::exists(SettingsFolder()));
    EXPECT_THAT([&] { TdmxComm().mail_save_smtp_conf({}, folder.path()); }, Raises("Impossibile scrivere"));
}

TEST(IniText, ChangesOneKeyAndNothingElse)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "[HTTP]\nKEY=new\n"},
        {"[FTP]\nKEY=citt\xE0", "[FTP]\nKEY=citt\xE0\n[HTTP]\nKEY=new\n"},
        {"[HTTP]\n;KEY=old\nA=1\n\n[FTP]\nKEY=2\n", "[HTTP]\n;KEY=old\nA=1\nKEY=new\n\n[FTP]\nKEY=2\n"},
        {"\xEF\xBB\xBF[ http ]\r\n key = old\r\nA=1\r\n", "\xEF\xBB\xBF[ http ]\r\nKEY=new\r\nA=1\r\n"},
    };
    for (const auto &[before, after] : cases) {
        EXPECT_EQ(WithIniValue(before, "HTTP", "KEY", "new").toStdString(), after.toStdString());
        EXPECT_EQ(Setting(IniSection(after, "HTTP"), "key"), "new");
    }
    EXPECT_EQ(IniSection("A=0\n[HTTP]\n A = b=c \nnoise\n[FTP]\nB=2", "HTTP"), QStringList{"A=b=c"});
}
