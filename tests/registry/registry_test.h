#pragma once

#include "database/example_school.h"
#include "registry/activations.h"
#include "registry/window/registry_window.h"
#include "tests/support/window_test.h"

/// A clerk at the registry of the example school, configured as the host configures it.
class RegistryTest : public WindowTest
{
protected:
    RegistryTest();

    /// Opens a window; `steps` lead through the filter wizard and apply it.
    void OpenWith(const std::function<void()> &steps);
    /// Opens a window on a whole category, in which subjects can be inserted.
    void OpenAll(TAnaFilterCAG category);
    /// The same, and goes to this subject.
    void OpenOn(TAnaFilterCAG category, int subject);
    /// Moves the window to a subject of its list.
    void GoTo(int subject);

    // In the wizard.

    /// Chooses the category and whether to impose conditions, and goes on to the step after those.
    void Begin(TAnaFilterCAG category, bool withConditions);
    /// Takes what the remaining steps propose.
    void Apply();

    /// The data of the window in front.
    TdmModAnaDB &Data() { return *dynamic_cast<TfmAnaBase &>(clerk.Front()).dmModAnaDB; }

    TdmModAnaAtt &activations = static_cast<TdmModAnaAtt &>(Offer(Load("qreVBase60-1_27"), "TdmModAnaAtt"));
};
