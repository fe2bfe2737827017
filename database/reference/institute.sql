/* One institute with its site, in a group of its own, for the school to rename. The aggregate
   institute shares the site, from which the school search takes its default province. */

INSERT INTO TDow_DataOwner (iDowId, sDowSDesc) VALUES (1000101, 'ISTITUZIONE SCOLASTICA');
INSERT INTO TDow_DataOwner (iDowId, sDowSDesc) VALUES (1000102, 'ISTITUTO');

INSERT INTO TDwg_DataOwnerGrp (iDwgId, iDowId, iDowId_p) VALUES (1000001, NULL, 1000101);
INSERT INTO TDwg_DataOwnerGrp (iDwgId, iDowId, iDowId_p) VALUES (1000002, 1000102, 1000101);

INSERT INTO TSed_Sedi (iSedId, sSedMecCod, sSedNomSDesc, sSedNomLDesc, iComCapId)
SELECT 1000201, 'RMSS000000', 'SEDE CENTRALE', 'SEDE CENTRALE', iSrpcId FROM TSrpc WHERE sSrpcCodCata = 'H501';

INSERT INTO TDwgSed (iDwgSedId, iDwgId, iSedId, lDwgSedMain) VALUES (1000010, 1000001, 1000201, 1);
INSERT INTO TDwgSed (iDwgSedId, iDwgId, iSedId, lDwgSedMain) VALUES (1000011, 1000002, 1000201, 1);

INSERT INTO TDwgAnf (iDwgAnfId, iDwgId, iAnfId)
SELECT NEXT VALUE FOR G_TDwgAnf, dwg.iDwgId, anf.iAnfId
FROM TDwg_DataOwnerGrp dwg CROSS JOIN TAnf_AnniFinanz anf;
