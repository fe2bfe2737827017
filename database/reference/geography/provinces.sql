/* For each row of provinces.tsv: the province, and its region when that is met for the first time. */

MERGE INTO TReg_Regioni known
USING (SELECT UPPER(CAST(:region AS D_ShortText)) AS name FROM RDB$DATABASE) named
ON known.sRegDesc = named.name
WHEN NOT MATCHED AND named.name IS NOT NULL THEN
    INSERT (iRegId, sRegDesc, iLocked) VALUES ((SELECT COUNT(*) + 1 FROM TReg_Regioni), named.name, 1);

INSERT INTO TPro_Province (iProId, sProDesc, sProSigla, sProIstat, iRegId, iLocked)
VALUES (:row_number, UPPER(CAST(:name AS D_ShortText)), :sign, :istat_code,
        (SELECT iRegId FROM TReg_Regioni WHERE sRegDesc = UPPER(CAST(:region AS D_ShortText))), 1);
