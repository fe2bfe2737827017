// The part of TdmModAnaDB that computes fiscal codes.

#include "platform/controls/cursor.h"
#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "platform/people/fiscal_code.h"
#include "registry/data/registry_data.h"

namespace {

/// The subject as stored, which the list may show older: another clerk may have changed her birth date since.
const auto storedSubjectSql = R"(
    SELECT ana.sAnaCognome, ana.sAnaNome, sex.sSexSDesc, ana.iSrpcId, ana.dAnaNascita, ana.sAnaCodFiscale
    FROM TAna_Anagrafiche ana
    LEFT JOIN TSex_Sesso sex ON sex.iSexId = ana.iSexId
    WHERE ana.iAnaId = :iAnaId)";

/// What the code is computed from is the same in the write's snapshot, which cannot write a row that another clerk
/// changes after it read it; the code is written only where there is none still.
const auto assignCodeSql = R"(
    UPDATE TAna_Anagrafiche
    SET sAnaCodFiscale = :sAnaCodFiscale
    WHERE iAnaId = :iAnaId AND COALESCE(sAnaCodFiscale, '') = '')";

QString Column(const QVariant &value, int width)
{
    return DisplayText(value).leftJustified(width, ' ', true);
}

} // namespace

QString TdmModAnaDB::CalcolaCodiceFiscaleSoggetto(const QString &cognome, const QString &nome, const QString &sesso,
                                                  int iSrpcId, QDate dataNascita) const
{
    const QVariant cadastralCode =
        SelectValue(Connection(), "SELECT sSrpcCodCata FROM TSrpc WHERE iSrpcId = :iSrpcId", {{"iSrpcId", iSrpcId}});
    try {
        return MakeCodiceFiscale(cognome, nome, cadastralCode.toString(), dataNascita,
                                 sesso.isEmpty() ? QChar() : sesso.front());
    } catch (const EZyException &) {
        return {};
    }
}

/// The list tells whose code is missing; each subject is then read, computed and written in a write of her own.
QStringList TdmModAnaDB::CalcolaCodiceFiscaleGruppo()
{
    std::vector<Record> missing = xqcAnaBase->Rows();
    std::erase_if(missing, [](const Record &row) { return !row["sAnaCodFiscale"].toString().isEmpty(); });
    Progress progress("Calcolo dei codici fiscali non assegnati", missing.size());
    QStringList lines;
    for (const Record &row : missing) {
        const QVariant key = row["iAnaId"];
        QString line;
        const WriteOutcome outcome = PassDoor(Connection(), {this, "fiscal code " + key.toString()}, [&](Write &write) {
            write.ComputesFrom("TAna_Anagrafiche");
            const std::optional<Record> stored = SelectRow(Connection(), storedSubjectSql, {{"iAnaId", key}});
            if (!stored || !(*stored)["sAnaCodFiscale"].toString().isEmpty())
                return;
            const Record &subject = *stored;
            const QString code = CalcolaCodiceFiscaleSoggetto(
                subject["sAnaCognome"].toString(), subject["sAnaNome"].toString(), subject["sSexSDesc"].toString(),
                subject["iSrpcId"].toInt(), subject["dAnaNascita"].toDate());
            if (Execute(Connection(), assignCodeSql, {{"sAnaCodFiscale", code}, {"iAnaId", key}}) == 0)
                return;
            write.Wrote("TAna_Anagrafiche", {{"iAnaId", key}});
            line = QString("%1  %2  %3  %4 ")
                       .arg(Column(subject["sAnaCognome"], 25), Column(subject["sAnaNome"], 25),
                            Column(subject["dAnaNascita"], 10), Column(code, 20));
        });
        Tell(outcome);
        // An earlier write was settled instead, and the clerk was told that nothing more was saved now.
        if (!outcome.Done())
            break;
        if (outcome.Written() && !line.isEmpty())
            lines << line;
        progress.Step();
    }
    return lines;
}
