/* The institutes and their sites, the schools round about, and the signatories. */

INSERT INTO TCap (iCapId, sCapValue) VALUES (1000001, '40121');
INSERT INTO TCap (iCapId, sCapValue) VALUES (1000002, '40133');
INSERT INTO TCap (iCapId, sCapValue) VALUES (1000003, '40026');
INSERT INTO TCap (iCapId, sCapValue) VALUES (1000004, '40033');

INSERT INTO TFraQua (iFraQuaId, sFraQuaDesc) VALUES (1000001, 'BORGO PANIGALE');
INSERT INTO TFraQua (iFraQuaId, sFraQuaDesc) VALUES (1000002, 'SESTO IMOLESE');

INSERT INTO TComCap (iComCapId, iSrpcId, iCapId, iFraQuaId) VALUES (1000001, Example_Place('A944'), 1000001, NULL);
INSERT INTO TComCap (iComCapId, iSrpcId, iCapId, iFraQuaId) VALUES (1000002, Example_Place('A944'), 1000002, 1000001);
INSERT INTO TComCap (iComCapId, iSrpcId, iCapId, iFraQuaId) VALUES (1000003, Example_Place('E289'), 1000003, NULL);
INSERT INTO TComCap (iComCapId, iSrpcId, iCapId, iFraQuaId) VALUES (1000004, Example_Place('B880'), 1000004, NULL);
INSERT INTO TComCap (iComCapId, iSrpcId, iCapId, iFraQuaId) VALUES (1000005, Example_Place('E289'), 1000003, 1000002);

/* A state lyceum and a state middle school. */
INSERT INTO TScuTypOrdGra (iScuTypOrdGraId, iScuTplgId, iScuGraId, iScuTypId, iScuOrdId) VALUES (1000001, 1, 2, 1, 3);
INSERT INTO TScuTypOrdGra (iScuTypOrdGraId, iScuTplgId, iScuGraId, iScuTypId, iScuOrdId) VALUES (1000002, 1, 1, 4, 3);

/* The predefined institute becomes the lyceum, open since last year. */
UPDATE TDow_DataOwner SET sDowSDesc = 'POLO SCOLASTICO VALLECHIARA' WHERE iDowId = 1000101;
UPDATE TDow_DataOwner SET sDowSDesc = 'LICEO AURORA' WHERE iDowId = 1000102;
UPDATE TDwg_DataOwnerGrp SET dStart = Example_Date(-1, '09-01');
DELETE FROM TDwgAnf WHERE iAnfId IN (SELECT iAnfId FROM TAnf_AnniFinanz WHERE iAnfValore < Example_Year(-1));
UPDATE TSed_Sedi SET sSedMecCod = 'BOSS00101A', sSedNomLDesc = 'LICEO AURORA, SEDE CENTRALE', iComCapId = 1000001;

/* The middle school joined it this year. */
INSERT INTO TDow_DataOwner (iDowId, sDowSDesc) VALUES (1000103, 'MEDIA BELVEDERE');
INSERT INTO TDwg_DataOwnerGrp (iDwgId, iDowId, iDowId_p, dStart)
VALUES (1000003, 1000103, 1000101, Example_Date(0, '09-01'));
INSERT INTO TDwgAnf (iDwgAnfId, iDwgId, iAnfId)
SELECT NEXT VALUE FOR G_TDwgAnf, 1000003, iAnfId FROM TAnf_AnniFinanz WHERE iAnfValore >= Example_Year(0);

INSERT INTO TOtgDwg (iOtgDwgId, iDwgId, iScuTypOrdGraId) VALUES (1000001, 1000002, 1000001);
INSERT INTO TOtgDwg (iOtgDwgId, iDwgId, iScuTypOrdGraId) VALUES (1000002, 1000003, 1000002);

INSERT INTO TSed_Sedi (iSedId, sSedMecCod, sSedNomSDesc, sSedNomLDesc, iComCapId)
    VALUES (1000202, 'BOSS00102B', 'SUCCURSALE', 'LICEO AURORA, SUCCURSALE', 1000004);
INSERT INTO TSed_Sedi (iSedId, sSedMecCod, sSedNomSDesc, sSedNomLDesc, iComCapId)
    VALUES (1000203, 'BOMM00201C', 'BELVEDERE', 'SCUOLA MEDIA BELVEDERE', 1000002);

INSERT INTO TDwgSed (iDwgSedId, iDwgId, iSedId, lDwgSedMain) VALUES (1000012, 1000002, 1000202, 0);
INSERT INTO TDwgSed (iDwgSedId, iDwgId, iSedId, lDwgSedMain) VALUES (1000013, 1000003, 1000203, 1);

INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, sScuSDesc, sScuIndirizzo, iComCapId, dEnd)
    VALUES (1000001, 'BOSS00101A', 'LICEO AURORA', 'AURORA', 'VIA DEI TIGLI 10', 1000001, NULL);
INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, sScuSDesc, sScuIndirizzo, iComCapId, dEnd)
    VALUES (1000002, 'BOMM00201C', 'SCUOLA MEDIA BELVEDERE', 'BELVEDERE', 'VIA DEL COLLE 4', 1000002, NULL);
INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, sScuSDesc, sScuIndirizzo, iComCapId, dEnd)
    VALUES (1000003, 'BOMM00301D', 'SCUOLA MEDIA DEL MULINO', 'MULINO', 'VIA DEL CANALE 7', 1000003, '2015-08-31');
INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, sScuSDesc, sScuIndirizzo, iComCapId, dEnd)
    VALUES (1000004, 'MOSS00401E', 'LICEO DELLE ACACIE', 'ACACIE', 'VIALE ACACIE 21', Example_Place('F257'), NULL);

INSERT INTO TOtgScu (iOtgScuId, iScuId, iScuTypOrdGraId) VALUES (1000101, 1000001, 1000001);
INSERT INTO TOtgScu (iOtgScuId, iScuId, iScuTypOrdGraId) VALUES (1000102, 1000002, 1000002);
INSERT INTO TOtgScu (iOtgScuId, iScuId, iScuTypOrdGraId) VALUES (1000103, 1000003, 1000002);
INSERT INTO TOtgScu (iOtgScuId, iScuId, iScuTypOrdGraId) VALUES (1000104, 1000004, 1000001);

INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc, sQuaDettSDesc)
    VALUES (1000101, 'IL DIRIGENTE SCOLASTICO', 'D.S.');
INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc, sQuaDettSDesc)
    VALUES (1000102, 'IL DIRETTORE AMMINISTRATIVO', 'D.S.G.A.');
INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc, sQuaDettSDesc)
    VALUES (1000103, 'IL VICARIO', 'VIC.');

INSERT INTO TQuf_QuaFirme (iQufId, iQuaId, iQuaDettId, sQufCodice) VALUES (1000001, 1, 1000101, 'DS');
INSERT INTO TQuf_QuaFirme (iQufId, iQuaId, iQuaDettId, sQufCodice) VALUES (1000002, 2, 1000102, 'DSGA');
INSERT INTO TQuf_QuaFirme (iQufId, iQuaId, iQuaDettId, sQufCodice) VALUES (1000003, 3, 1000103, 'VIC');

INSERT INTO TFir_Firme (iFirId, iQufId, iDwgId, sFirNome, dStart)
    VALUES (1000001, 1000001, 1000001, 'VALENTI ORNELLA', Example_Date(-1, '09-01'));
INSERT INTO TFir_Firme (iFirId, iQufId, iDwgId, sFirNome, dStart)
    VALUES (1000002, 1000002, 1000001, 'SERRA GIANLUCA', Example_Date(-1, '09-01'));
