#include "tests/dbalign/alignment_fixture.h"

#include "dbalign/exports.h"
#include "dbalign/script/delta_script.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
const char *const password = "SEGRETA";
}

Alignment::Alignment()
{
    QDir().mkdir(deltas);
    QDir().mkdir(logs);
    qputenv("JAL_ARCHIVE_PASSWORD", password);
    LogBackup(600);
}

QByteArray Alignment::Script(const QStringList &statements)
{
    TXMLSectionType section{"S"};
    for (const QString &sql : statements)
        section.SqlStatement.push_back({QString::number(section.SqlStatement.size() + 1), sql});
    return DocumentOf({.Section = {section}});
}

void Alignment::Write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(content);
}

QString Alignment::Deliver(const QString &range, const QByteArray &script, const QString &storedName)
{
    const QString name = storedName.isEmpty() ? "DSQL_JX_" + range + ".XML" : storedName;
    const QString archive = deltas + "DSQL_JX_" + range + ".ZIP";
    const QString workshop = folder.filePath("release/scripts/");
    QDir().mkpath(workshop);
    Write(workshop + name, script);
    QFile::remove(archive);

    QProcess zip;
    zip.setWorkingDirectory(workshop);
    zip.start("zip", {"-P", password, archive, name});
    EXPECT_TRUE(zip.waitForFinished() && zip.exitCode() == 0);
    return archive;
}

void Alignment::LogBackup(int minutesAgo)
{
    Sql(R"(UPDATE OR INSERT INTO TYLog (iYLogId, sYLogUsrLogin, sYLogAppCod, sYLogActCod, dYLogDataOra, sYLogDesc)
           VALUES (1, 'ADMIN', 'WQT', 'MANBCK', DATEADD(MINUTE, CAST(:offset AS INTEGER), CURRENT_TIMESTAMP),
                   'Backup manuale COMPLETATO; Client=SEGRETERIA1; User=maria;'))",
        {{"offset", -minutesAgo}});
}

int Alignment::Align(const QString &requested, const std::function<void()> &steps)
{
    if (steps)
        clerk.Expect("Allineamento DATABASE  (2.0.12)").Then(steps);
    int result = 99;
    alignDB(*target, "Prova", "040000", requested, code, result, deltas + "ignored", logs);
    return result;
}

int Alignment::AlignUntil(TfjlDialogGuiStatus end, const QString &requested)
{
    return Align(requested, [&] {
        ConfirmBackup();
        GoOnUntil(end);
    });
}

void Alignment::ConfirmBackup()
{
    clerk.Click("Avanti >");
    clerk.Click("Backup dati eseguito");
}

void Alignment::GoOnUntil(TfjlDialogGuiStatus end)
{
    if (end == fjldGuiEnd)
        clerk.Expect("Allineamento terminato con SUCCESSO");
    if (State() == fjldGuiAlignWarning_Cheked)
        clerk.Click("Avanti >");
    if (State() == fjldGuiAlignActivity && end != fjldGuiAlignActivity)
        clerk.Click("Esegui");
    EXPECT_EQ(State(), end) << Log();
    clerk.Click(end == fjldGuiEnd ? "Esci" : "Annulla");
}

TfjlDialogGuiStatus Alignment::State()
{
    return dynamic_cast<TfmJalDialog &>(clerk.Front()).GuiStatus();
}

QString Alignment::Log()
{
    QFile file(logs + QDir(logs).entryList(QDir::Files, QDir::Time).value(0));
    file.open(QFile::ReadOnly);
    static const QRegularExpression line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:   ([^\r\n]*)\r\n)");
    return QString::fromUtf8(file.readAll()).replace(line, "\\1\n").replace(deltas, "");
}

QStringList Alignment::Versions()
{
    return StoredRows("SELECT iYVerMaj || '.' || iYVerMin || '.' || iYVerRel FROM TYVer_Versione ORDER BY iYVerId");
}

int Alignment::Status()
{
    return ToInteger(Stored("SELECT iYAdsId FROM TYCon_Conect"));
}
