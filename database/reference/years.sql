/* School years and financial years, from 2000 to thirty years from now: no window adds one. */

INSERT INTO TAns_AnniScolast (iAnsId, iAnsValore, dAnsZyrosInizio, dAnsZyrosFine, dAnsInizio, dAnsFine)
SELECT iNum - 1999, iNum, iNum || '-09-01', (iNum + 1) || '-08-31', iNum || '-09-15', (iNum + 1) || '-06-10'
FROM PYCounter(2000, EXTRACT(YEAR FROM CURRENT_DATE) + 30);

INSERT INTO TAnf_AnniFinanz (iAnfId, iAnfValore)
SELECT iNum - 1899, iNum
FROM PYCounter(2000, EXTRACT(YEAR FROM CURRENT_DATE) + 31);
