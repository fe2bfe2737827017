// How specialisations are read and saved.

#include "classes/data_sets.h"

namespace {

/// Tutto is what the quick search looks in at first, so a missing code must not make it NULL.
const auto specialisationsSql = R"(
    SELECT iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, dSpzDataFile, dStart, dEnd, iLocked,
           COALESCE(sSpzTipoScuola, '') || ' ' || COALESCE(sSpzSpecial, '') || ' ' || COALESCE(sSpzSperim, '')
               || ' ' || sSpzDescr AS Tutto
    FROM TSpz_SpecSper
    ORDER BY iLocked, sSpzDescr, sSpzSpecial, sSpzSperim)";

const auto insertSql = R"(
    INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, dStart)
    VALUES (:ZYGENID, :sSpzTipoScuola, :sSpzSpecial, :sSpzSperim, :sSpzDescr,
            (SELECT dAnsZyrosInizio FROM TAns_AnniScolast
             WHERE CURRENT_DATE BETWEEN dAnsZyrosInizio AND dAnsZyrosFine)))";

const auto updateSql = R"(
    UPDATE TSpz_SpecSper
    SET sSpzTipoScuola = :sSpzTipoScuola, sSpzSpecial = :sSpzSpecial, sSpzSperim = :sSpzSperim, sSpzDescr = :sSpzDescr
    WHERE iSpzId = :ZYCURRID)";

} // namespace

void TdmqrlDataSets::SetUpSpecialisations()
{
    xqcSpecializzazioni->SetCommandText(specialisationsSql);
    xqcSpecializzazioni->SQLInsert << insertSql;
    xqcSpecializzazioni->SQLUpdate << updateSql;
    xqcSpecializzazioni->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcSpecializzazioniZyBeforeExec);
}

void TdmqrlDataSets::xqcSpecializzazioniZyBeforeExec(TZyQueryProp &prop, bool &) const
{
    prop.Values.Add("sSpzTipoScuola", TipoScuola.isEmpty() ? QVariant() : TipoScuola);
}
