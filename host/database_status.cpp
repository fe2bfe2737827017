#include "host/database_status.h"

#include "platform/controls/messages.h"
#include "platform/db/query.h"

#include <iostream>

namespace {

const QString offLine = "OFF-LINE";

/// What the alignment leaves in TYCon_Conect while it has not ended; on-line is 1.
QString UnendedState(const QVariant &status)
{
    switch (status.isNull() ? 1 : ToInteger(status)) {
    case 2:
        return offLine;
    case 3:
        return "QUIESCENTE";
    case 6:
        return "INCONSISTENTE";
    default:
        return {};
    }
}

QString StateOf(TZySQLConnection &connection)
{
    return UnendedState(SelectValue(connection, "SELECT iYAdsId FROM TYCon_Conect WHERE iYConnId = 1"));
}

QString WarningFor(const QString &state)
{
    // An alignment that ended before its first script has left the data as they were.
    const QString advice = state == offLine ? "Conviene ripetere l'allineamento prima di lavorare."
                                            : "Prima di lavorare conviene ripristinare il backup, correggere lo script "
                                              "e ripetere l'allineamento.";
    return QString("L'ultimo allineamento del database non è terminato: il suo stato è %1, e i dati possono essere "
                   "incompleti. %2")
        .arg(state, advice);
}

} // namespace

void RequireEndedAlignment(TZySQLConnection &connection, bool onScreen)
{
    const QString state = StateOf(connection);
    if (state.isEmpty())
        return;
    const QString warning = WarningFor(state);
    if (!onScreen) {
        std::cerr << "scuola: " << warning.toStdString() << '\n';
        return;
    }
    const ModalResult answer = ShowMessageBox({.text = warning + "\n\nProseguire comunque?",
                                               .icon = QMessageBox::Warning,
                                               .buttons = QMessageBox::Yes | QMessageBox::No,
                                               .defaultButton = QMessageBox::No,
                                               .title = "Allineamento non terminato"});
    if (answer != mrYes)
        throw SilentAbort();
}

void RefuseHalfAlignedDatabase(TZySQLConnection &connection)
{
    if (const QString state = StateOf(connection); !state.isEmpty() && state != offLine)
        throw EZyException("Il database non è stato allineato.", WarningFor(state));
}
