#pragma once

#include "database/example_school.h"
#include "sessions/activations.h"
#include "sessions/data_sets.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A clerk at the windows of the sessions module, with both of its switches off.
class SessionsTest : public WindowTest
{
protected:
    explicit SessionsTest(DatabaseKind kind = DatabaseKind::Example) : WindowTest(kind)
    {
        LoadedModule &sessions = Load("qrsVCfgSess60-1_17");
        sessions.CreateDataModule("TdmqrsDataSets");
        Offer(sessions, "TdmQrsActivations");
    }

    /// The school year so many after the current one, as the lists spell it.
    QString Year(int offset)
    {
        return Stored("SELECT sAnsAnnoDesc FROM VAns_AnniScolast WHERE iAnsId = :id",
                      {{"id", xgvmGlobalVar.AsInteger(ZYUP_AnsId) + offset}})
            .toString();
    }

    /// Starts a row in the frame, types a text into each of these edits, and saves.
    void Add(const QString &frame, std::initializer_list<std::pair<QString, QString>> texts)
    {
        clerk.Trigger(frame + "/xacInsert");
        for (const auto &[edit, text] : texts)
            clerk.Type(edit, text);
        clerk.Trigger("xacPost");
    }

    void Delete(const QString &frame, const QString &row)
    {
        clerk.Select(frame + "/grFrame", row);
        clerk.Expect("Confermi la cancellazione").Press("Sì");
        clerk.Trigger("xacDelete");
    }
};
