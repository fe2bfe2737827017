// The part of TdmModAnaDB that computes fiscal codes.

#include "platform/controls/cursor.h"
#include "platform/people/fiscal_code.h"
#include "registry/data/registry_data.h"

namespace {

/// The list may be older than a code that another clerk has just entered.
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

QStringList TdmModAnaDB::CalcolaCodiceFiscaleGruppo() const
{
    std::vector<Record> missing = xqcAnaBase->Rows();
    std::erase_if(missing, [](const Record &row) { return !row["sAnaCodFiscale"].toString().isEmpty(); });
    Progress progress("Calcolo dei codici fiscali non assegnati", missing.size());
    QStringList lines;
    for (const Record &row : missing) {
        const QString code = CalcolaCodiceFiscaleSoggetto(row["sAnaCognome"].toString(), row["sAnaNome"].toString(),
                                                          row["sSexSDesc"].toString(), row["iSrpcId"].toInt(),
                                                          row["dAnaNascita"].toDate());
        if (Execute(Connection(), assignCodeSql, {{"sAnaCodFiscale", code}, {"iAnaId", row["iAnaId"]}}) > 0) {
            lines << QString("%1  %2  %3  %4 ")
                         .arg(Column(row["sAnaCognome"], 25), Column(row["sAnaNome"], 25),
                              Column(row["dAnaNascita"], 10), Column(code, 20));
        }
        progress.Step();
    }
    return lines;
}
