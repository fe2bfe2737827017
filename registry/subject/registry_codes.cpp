// The part of TdmAuxAna that numbers the subjects of each category. The numbers come from sequences, so one that was
// drawn is used up whether or not its subject is saved.

#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "registry/subject/save_rules.h"

namespace {

constexpr int codeLength = 10;

QString SequenceOf(TAnaFilterCAG categoria)
{
    return QString("GANACAG_%1").arg(int{categoria});
}

/// Draws or sets the counter as a write of its own, or as part of the write that is passing. When an earlier write
/// whose answer was lost is settled instead, the clerk is told, and she repeats the operation.
Record PassCounter(TZySQLConnection &connection, QObject *owner, const QString &procedure, const TZyFieldValue &params)
{
    Record answer;
    const WriteOutcome outcome =
        PassDoor(connection, {owner, QString("%1 %2").arg(procedure, params["sYGenName"].toString())},
                 [&](Write &) { answer = ExecProc(connection, procedure, params); });
    if (!outcome.Written()) {
        Tell(outcome);
        throw SilentAbort();
    }
    return answer;
}

} // namespace

QString PaddedCode(const QString &digits)
{
    return digits.rightJustified(codeLength, '0');
}

QString TdmAuxAna::NuovaMatricolaGet(TAnaFilterCAG categoria)
{
    if (!NuovaMatricolaGenAbilitata(categoria))
        return PaddedCode("0");
    const Record drawn = PassCounter(Connection(), this, "PYSETGETGENID", {{"sYGenName", SequenceOf(categoria)}});
    return PaddedCode(drawn["Loc_iYGenValue"].toString());
}

QString TdmAuxAna::NuovaMatricolaSet(TAnaFilterCAG categoria, const QString &value)
{
    bool isInteger = false;
    const int number = value.toInt(&isInteger);
    if (!isInteger) {
        ZyMessageBox("Operazione possibile solo se il valore rappresenta un numero intero", mbWarning);
        throw SilentAbort();
    }
    if (number < 0) {
        ZyMessageBox("La numerazione può ripartire solo da zero o da un numero positivo", mbWarning);
        throw SilentAbort();
    }
    if (NuovaMatricolaGenAbilitata(categoria))
        PassCounter(Connection(), this, "PYSETGENID", {{"sYGenName", SequenceOf(categoria)}, {"iYGenValue", number}});
    return PaddedCode(QString::number(number));
}
