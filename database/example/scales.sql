/* Marks from 1 to 10 on the default scale, a scale in words, and one that is still empty. */

INSERT INTO TSca_Scale (iScaId, sScaDesc) VALUES (1000001, 'GIUDIZI');
INSERT INTO TSca_Scale (iScaId, sScaDesc) VALUES (1000002, 'SCALA IN PREPARAZIONE');

INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, iCmpPeso) VALUES (1000001, 'SCRITTO', 'S', 1);
INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, iCmpPeso) VALUES (1000002, 'ORALE', 'O', 1);
INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, iCmpPeso) VALUES (1000003, 'PRATICO', 'P', 1);
INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, iCmpPeso) VALUES (1000004, 'COMPORTAMENTO', 'C', 0);
INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, iCmpPeso) VALUES (1000005, 'GRAFICO', 'G', 1);

INSERT INTO TCmpSca (iCmpScaId, iScaId, iCmpId, iCmpScaOrdine, iCmpScaTass, iCmpScaInMedia)
    VALUES (1000101, 1, 1000001, 1, 0, 1);
INSERT INTO TCmpSca (iCmpScaId, iScaId, iCmpId, iCmpScaOrdine, iCmpScaTass, iCmpScaInMedia)
    VALUES (1000102, 1, 1000002, 2, 0, 1);
INSERT INTO TCmpSca (iCmpScaId, iScaId, iCmpId, iCmpScaOrdine, iCmpScaTass, iCmpScaInMedia)
    VALUES (1000103, 1, 1000003, 3, 0, 1);
INSERT INTO TCmpSca (iCmpScaId, iScaId, iCmpId, iCmpScaOrdine, iCmpScaTass, iCmpScaInMedia)
    VALUES (1000104, 1000001, 1000004, 1, 1, 0);

INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc)
SELECT 1000000 + iNum, Example_Pick('UNO,DUE,TRE,QUATTRO,CINQUE,SEI,SETTE,OTTO,NOVE,DIECI', iNum - 1), iNum
FROM PYCounter(1, 10);
INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc) VALUES (1000011, 'INSUFFICIENTE', 'INS');
INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc) VALUES (1000012, 'SUFFICIENTE', 'SUF');
INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc) VALUES (1000013, 'OTTIMO', 'OTT');
INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc) VALUES (1000014, 'NON CLASSIFICATO', 'NC');

INSERT INTO TScaLiv (iScaLivId, iScaId, iLivId, iScaLivOrd, iScaLivValore, iScaLivSufficiente, iScaLivInMedia)
SELECT 1000100 + iNum, 1, 1000000 + iNum, iNum, iNum, IIF(iNum >= 6, 1, 0), 1 FROM PYCounter(1, 10);
INSERT INTO TScaLiv (iScaLivId, iScaId, iLivId, iScaLivOrd, iScaLivValore, iScaLivSufficiente, iScaLivInMedia)
SELECT 1000110 + iNum, 1000001, 1000010 + iNum, iNum, DECODE(iNum, 1, 5, 2, 6, 10), IIF(iNum > 1, 1, 0), 0
FROM PYCounter(1, 3);

INSERT INTO TPrp_Proposti (iPrpId, sPrpLDesc, sPrpSDesc) VALUES (1000001, 'CINQUE E MEZZO', '5½');
INSERT INTO TPrp_Proposti (iPrpId, sPrpLDesc, sPrpSDesc) VALUES (1000002, 'SEI MENO', '6-');
INSERT INTO TPrp_Proposti (iPrpId, sPrpLDesc, sPrpSDesc) VALUES (1000003, 'SEI PIÙ', '6+');
INSERT INTO TPrp_Proposti (iPrpId, sPrpLDesc, sPrpSDesc) VALUES (1000004, 'SETTE PIÙ', '7+');

INSERT INTO TPrpScaLiv (iPrpScaLivId, iScaLivId, iPrpId, iPrpScaLivOrd, fPrpScaLivValore, iDtpDtdId, iTreId)
    VALUES (1000101, 1000105, 1000001, 1, 5.5, 11, 3);
INSERT INTO TPrpScaLiv (iPrpScaLivId, iScaLivId, iPrpId, iPrpScaLivOrd, fPrpScaLivValore, iDtpDtdId, iTreId)
    VALUES (1000102, 1000106, 1000002, 2, 5.75, NULL, NULL);
INSERT INTO TPrpScaLiv (iPrpScaLivId, iScaLivId, iPrpId, iPrpScaLivOrd, fPrpScaLivValore, iDtpDtdId, iTreId)
    VALUES (1000103, 1000106, 1000003, 3, 6.25, NULL, NULL);
