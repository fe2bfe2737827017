#pragma once

#include "platform/db/connection.h"
#include "platform/launch/launcher.h"
#include "registry/filter/filter_types.h"

/// Fills in, for a category, the classes of its detail frames, their tabs' captions and what it denies.
using TNotifyCfgAnaCateg =
    std::function<void(TAnaFilterCAG categoria, QStringList &frames, QStringList &names, TCfgDenyActions &denyActions)>;

/// Offers the command "Dati anagrafici", and keeps what the host decides about the registry. The host does not link
/// the library, so whatever it calls is inline.
class TdmModAnaAtt : public QObject
{
public:
    TdmModAnaAtt();

    TZyAttForm *const xafAnaBase;

    TZySQLConnection *Connessione = nullptr; ///< the host's own
    TNotifyCfgAnaCateg OnCfgAnaCateg;

    /// The categories that the filter wizard offers.
    void CategorieAmmesse(TAnaFilterCAGs value) { admitted = value; }
    /// Those that a window reaches only through a direct filter.
    void CategorieNascoste(TAnaFilterCAGs value) { hidden = value; }
    /// The category's options in the wizard that opens a window.
    void FilterDialogSpecificsDef(TAnaFilterCAG categoria, TAnaFilterSpecifics value) { specifics[categoria] = value; }
    void SetFilterDialogHelpContext(TAnaFilterCAG categoria, int value) { helpContexts.at(categoria) = value; }
    int GetFilterDialogHelpContext(TAnaFilterCAG categoria) const { return helpContexts.at(categoria); }

    /// Raises when the host has given no connection.
    void Init();
    /// Tells a registry window about every admitted and hidden category.
    void CfgFormAnaBase(TfmZyVuota &form) const;

private:
    void xafAnaBaseInizializedForm(TfmZyVuota &form, TZyAttForm &entry) const;

    bool initialised = false;
    TAnaFilterCAGs admitted{afi_CAG_None};
    TAnaFilterCAGs hidden;
    SpecificsByCategory specifics;
    std::array<int, std::size(allCategories)> helpContexts{};
};

/// Assigned by the host.
extern TdmModAnaAtt *dmModAnaAtt;
