#include "host/database_status.h"

#include "platform/controls/messages.h"
#include "platform/db/query.h"

#include <iostream>

namespace {

/// What the alignment leaves in TYCon_Conect while it has not ended; on-line is 1.
QString UnendedState(const QVariant &status)
{
    switch (status.isNull() ? 1 : ToInteger(status)) {
    case 2:
        return "OFF-LINE";
    case 3:
        return "QUIESCENTE";
    case 6:
        return "INCONSISTENTE";
    default:
        return {};
    }
}

} // namespace

void RequireEndedAlignment(TZySQLConnection &connection, bool onScreen)
{
    const QString state = UnendedState(SelectValue(connection, "SELECT iYAdsId FROM TYCon_Conect WHERE iYConnId = 1"));
    if (state.isEmpty())
        return;

    // An alignment that ended before its first script has left the data as they were.
    const QString advice = state == "OFF-LINE"
                               ? "Conviene ripetere l'allineamento prima di lavorare."
                               : "Prima di lavorare conviene ripristinare il backup, correggere lo script e ripetere "
                                 "l'allineamento.";
    const QString warning = QString("L'ultimo allineamento del database non è terminato: il suo stato è %1, e i dati "
                                    "possono essere incompleti. %2")
                                .arg(state, advice);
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
