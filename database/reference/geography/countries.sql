/* For each row of countries.tsv: the state and the place that stands for it, under the same key. */

INSERT INTO TSta_Stati (iStaId, sStaLDesc, sStaCittLDesc, sStaCodice, sStaCittSDesc, dEnd, iLocked)
VALUES (1 + CAST(:row_number AS INTEGER), UPPER(CAST(:name AS D_LongText)), UPPER(CAST(:name AS D_LongText)),
        :iso_code, :iso_code, :valid_until, 1);

INSERT INTO TSrpc (iSrpcId, iStaId, iProId, sSrpcCodCata, dEnd, iLocked)
VALUES (1 + CAST(:row_number AS INTEGER), 1 + CAST(:row_number AS INTEGER), 20000,
        :cadastral_code, :valid_until, 1);
