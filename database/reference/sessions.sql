/* The predefined rows of grading. */

INSERT INTO TSca_Scale (iScaId, sScaDesc, iLocked) VALUES (1, 'DECIMALE', 1);

INSERT INTO TSfi_SessFinale (iSfiId, sSfiLDesc, sSfiSDesc, iLocked) VALUES (1, 'SCRUTINIO INTERMEDIO', 'INTERMEDIA', 1);
INSERT INTO TSfi_SessFinale (iSfiId, sSfiLDesc, sSfiSDesc, iLocked) VALUES (2, 'SCRUTINIO FINALE', 'FINALE', 1);
INSERT INTO TSfi_SessFinale (iSfiId, sSfiLDesc, sSfiSDesc, iLocked) VALUES (3, 'SCRUTINIO DIFFERITO', 'DIFFERITA', 1);

INSERT INTO TTbn_TipoBanda (iTbnId, sTbnDesc) VALUES (1, 'TERZO ANNO');
INSERT INTO TTbn_TipoBanda (iTbnId, sTbnDesc) VALUES (2, 'QUARTO ANNO');
INSERT INTO TTbn_TipoBanda (iTbnId, sTbnDesc) VALUES (3, 'QUINTO ANNO');

INSERT INTO TFre_FasiRec (iFreId, sFreLDesc, sFreSDesc) VALUES (1, 'RECUPERO IN CORSO D''ANNO', 'INTERMEDIO');
INSERT INTO TFre_FasiRec (iFreId, sFreLDesc, sFreSDesc) VALUES (2, 'RECUPERO ESTIVO', 'ESTIVO');

/* Every year has both phases, for all institutes. */
INSERT INTO TAnsFreDwg (iAnsFreDwgId, iAnsId, iFreId)
SELECT 10 * ans.iAnsId + phase.iFreId, ans.iAnsId, phase.iFreId
FROM TAns_AnniScolast ans CROSS JOIN TFre_FasiRec phase;

INSERT INTO TDtp_DebTipo (iDtpId, sDtpLDesc) VALUES (1, 'DEBITO FORMATIVO');

INSERT INTO TDtd_DebTpDett (iDtdId, sDtdLDesc, sDtdSDesc) VALUES (1, 'CARENZA LIEVE', 'LIEVE');
INSERT INTO TDtd_DebTpDett (iDtdId, sDtdLDesc, sDtdSDesc) VALUES (2, 'CARENZA GRAVE', 'GRAVE');

INSERT INTO TDtpDtd (iDtpDtdId, iDtpId, iDtdId) VALUES (11, 1, 1);
INSERT INTO TDtpDtd (iDtpDtdId, iDtpId, iDtdId) VALUES (12, 1, 2);

INSERT INTO TTre_TipoRec (iTreId, sTreLDesc, sTreSDesc) VALUES (1, 'CORSO DI RECUPERO', 'CORSO');
INSERT INTO TTre_TipoRec (iTreId, sTreLDesc, sTreSDesc) VALUES (2, 'SPORTELLO DIDATTICO', 'SPORTELLO');
INSERT INTO TTre_TipoRec (iTreId, sTreLDesc, sTreSDesc) VALUES (3, 'STUDIO INDIVIDUALE', 'STUDIO');
