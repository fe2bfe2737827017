#include "classes/data_sets.h"

void TdmqrlDataSets::SetUpSchoolYears()
{
    xqcAnniScol->SetCommandText(R"(
        SELECT iAnsId, dAnsInizio, dAnsFine, sAnsAnnoDesc, iAnsValore
        FROM VAns_AnniScolast
        ORDER BY iAnsValore)");
    xqcAnniScol->SQLUpdate << R"(
        UPDATE TAns_AnniScolast
        SET dAnsInizio = :dAnsInizio, dAnsFine = :dAnsFine
        WHERE iAnsId = :ZYCURRID)";
}
