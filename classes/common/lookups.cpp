#include "classes/common/lookups.h"

LookupSettings DisciplineAreaLookup()
{
    return {.list = "SELECT iAdiId, sAdiLDesc FROM TAdi_AreeDiscip WHERE ##WHERE## AND dDelete IS NULL",
            .key = "iAdiId",
            .shows = "sAdiLDesc"};
}

LookupSettings TrackLookup()
{
    return {.list = R"(
                SELECT iIndId, sIndLDesc
                FROM TInd_Indirizzo
                WHERE ##WHERE## AND dDelete IS NULL AND iIndId > 1000000)",
            .key = "iIndId",
            .shows = "sIndLDesc"};
}
