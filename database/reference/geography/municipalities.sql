/* For each row of municipalities.tsv: the name and its place, under the same key. */

INSERT INTO TCom_Comuni (iComId, sComDesc, dStart, dEnd, iLocked)
VALUES (1000 + CAST(:row_number AS INTEGER), UPPER(CAST(:name AS D_LongText)), :valid_from, :valid_until, 1);

INSERT INTO TSrpc (iSrpcId, iComId, iStaId, iRegId, iProId, sSrpcCodCata, sSrpcComrIstat, dStart, dEnd, iLocked)
SELECT 1000 + CAST(:row_number AS INTEGER), 1000 + CAST(:row_number AS INTEGER), 1, iRegId, iProId,
       :cadastral_code, :istat_code, :valid_from, :valid_until, 1
FROM TPro_Province
WHERE sProSigla = :province_sign;
