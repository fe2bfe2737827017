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

} // namespace

QString PaddedCode(const QString &digits)
{
    return digits.rightJustified(codeLength, '0');
}

QString TdmAuxAna::NuovaMatricolaGet(TAnaFilterCAG categoria) const
{
    if (!NuovaMatricolaGenAbilitata(categoria))
        return PaddedCode("0");
    QVariant drawn;
    PassDoor(Connection(), {}, [&](Write &) {
        drawn = ExecProc(Connection(), "PYSETGETGENID", {{"sYGenName", SequenceOf(categoria)}})["Loc_iYGenValue"];
    });
    return PaddedCode(drawn.toString());
}

QString TdmAuxAna::NuovaMatricolaSet(TAnaFilterCAG categoria, const QString &value) const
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
    if (NuovaMatricolaGenAbilitata(categoria)) {
        PassDoor(Connection(), {}, [&](Write &) {
            ExecProc(Connection(), "PYSETGENID", {{"sYGenName", SequenceOf(categoria)}, {"iYGenValue", number}});
        });
    }
    return PaddedCode(QString::number(number));
}
