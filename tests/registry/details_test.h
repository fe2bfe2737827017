#pragma once

#include "platform/forms/frame.h"
#include "tests/registry/registry_test.h"

/// A clerk at one of the tabs below the subject.
class DetailsTest : public RegistryTest
{
protected:
    void ShowDetail(TAnaFilterCAG category, int subject, const QString &frameName)
    {
        OpenOn(category, subject);
        clerk.Focus(frameName);
        clerk.Find<TfrZyVuoto>(frameName).FocusFirstControl();
    }

    /// Starts a row and types these texts into its first fields.
    void Enter(const QStringList &fields)
    {
        clerk.Key("Ins");
        for (const QString &text : fields) {
            clerk.TypeHere(text);
            clerk.Key("Tab");
        }
    }

    void DeleteRow()
    {
        clerk.Expect("Confermi la cancellazione").Press("Sì");
        clerk.Trigger("xacDelete");
    }
};
