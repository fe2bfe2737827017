#pragma once

#include "database/example_school.h"
#include "tests/support/window_test.h"

/// A clerk with the commands of the classes module at hand.
class ClassesTest : public WindowTest
{
protected:
    explicit ClassesTest(DatabaseKind kind = DatabaseKind::Example) : WindowTest(kind) {}

    /// Types each text into its edit, and saves the frame's row.
    void Save(const QString &frame, std::initializer_list<std::pair<QString, QString>> entries)
    {
        for (const auto &[edit, text] : entries)
            clerk.Type(frame + '/' + edit, text);
        clerk.Trigger(frame + "/xacPost");
    }

    void Insert(const QString &frame, std::initializer_list<std::pair<QString, QString>> entries)
    {
        clerk.Trigger(frame + "/xacInsert");
        Save(frame, entries);
    }

    void Change(const QString &frame, const QString &row, std::initializer_list<std::pair<QString, QString>> entries)
    {
        Select(frame, row);
        clerk.Trigger(frame + "/xacEdit");
        Save(frame, entries);
    }

    void Delete(const QString &frame, const QString &row)
    {
        Select(frame, row);
        clerk.Expect("Confermi la cancellazione").Press("Sì");
        clerk.Trigger(frame + "/xacDelete");
    }

    void Select(const QString &frame, const QString &row) { clerk.Select(frame + "/grFrame", row); }
    QStringList Rows(const QString &frame) { return clerk.Rows(frame + "/grFrame"); }

    /// As the year lists show it, such as "2025/2026".
    QString YearText(int yearsFromNow) const
    {
        return QString("%1/%2").arg(thisYear + yearsFromNow).arg(thisYear + yearsFromNow + 1);
    }

    /// As `StoredRows` spells the dStart and dEnd of a row of that year.
    QString YearWindow(int yearsFromNow) const
    {
        return QString("01/09/%1|31/08/%2").arg(thisYear + yearsFromNow).arg(thisYear + yearsFromNow + 1);
    }

    LoadedModule &module = Load("qrlVClassi60-1_22");
    QObject &activations = Offer(module, "TdmqrlActivations");
    const int thisYear = ToInteger(Stored("SELECT iAnsValore FROM TAns_AnniScolast WHERE iAnsId = :iAnsId",
                                          {{"iAnsId", xgvmGlobalVar.GetValues(ZYUP_AnsId)}}));
};
