#include "classes/data_sets.h"

void TdmqrlDataSets::SetUpTracks()
{
    // The keys up to a million are the predefined tracks, which the clerk never sees.
    xqcIndirizzi->SetCommandText(R"(
        SELECT iIndId, sIndLDesc, sIndSDesc, sIndCodMin, sIndCod, iDplId, dDelete, iLocked, dInsert, iIndTipo
        FROM TInd_Indirizzo
        WHERE dDelete IS NULL AND iIndId > 1000000
        ORDER BY sIndLDesc)");
    xqcIndirizzi->AutoBuildSQL = true;
}
