#pragma once

// What the wizard explains, as rich text. Its key words are in bold, which the wizard paints red.

inline const char *const _Information_Align =
    "E' stato riscontrato un <b>disallineamento</b> tra la versione della base dati e quella rischiesta dagli "
    "applicativi.<br>Per utilizzare gli applicativi è necessario eseguire <b>l'allineamento</b> della base dati.";

inline const char *const _Warning_BackUp =
    "L'operazione di allineamento è una operazione <b>rischiosa</b> pertanto è <b>obbligatorio</b>:<br><br>"
    "• Contattare l'amministratore del sistema per eseguire un <b>backup</b> dei dati prima di proseguire con "
    "l' operazione.<br>• Lanciare l'allineamento dal <b>computer di amministrazione</b>.";

inline const char *const _Warning_DeltaSql =
    "La lista dei file istruzione necessari all'allineamento <b>non è completa</b> oppure risulta <b>corrotta</b>.<br>"
    "Contattare l'assistenza tecnica";

inline const char *const _Error_Align =
    "Si sono verificati degli <b>errori</b> durante l'operazione di allineamento.<br>"
    "E' necessario eseguire un'operazione di <b>ripristino dei dati (restore)</b><br>"
    "Per il ripristino dei dati (restore) si consiglia contattare il centro di assistenza.";

inline const char *const _Warning_TooMuchUser =
    "<b>Ci sono utenti collegati!!!</b><br>"
    "Per lanciare l'allineamento è necessario che <b>nessun utente</b> sia collegato.<br>"
    "Verificare che tutti gli utenti siano scollegati prima di lanciare la procedura di allineamento.";
