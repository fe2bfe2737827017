/* The predefined rows from which plans and classes are made. */

INSERT INTO TInd_Indirizzo (iIndId, sIndLDesc, sIndSDesc, iIndTipo, iLocked) VALUES (1, 'ORDINARIO', 'ORD', 1, 1);

INSERT INTO TAcs_AnniCorso (iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, iLocked) VALUES (1, 'PRIMA', '1', 1, 1);
INSERT INTO TAcs_AnniCorso (iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, iLocked) VALUES (2, 'SECONDA', '2', 2, 1);
INSERT INTO TAcs_AnniCorso (iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, iLocked) VALUES (3, 'TERZA', '3', 3, 1);
INSERT INTO TAcs_AnniCorso (iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, iLocked) VALUES (4, 'QUARTA', '4', 4, 1);
INSERT INTO TAcs_AnniCorso (iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, iLocked) VALUES (5, 'QUINTA', '5', 5, 1);

/* Sections A to F. */
INSERT INTO TSez_Sezioni (iSezId, sSezLDesc, sSezSDesc, sSezSidi, iLocked)
SELECT iNum, letter, letter, letter, 1
FROM (SELECT iNum, SUBSTRING('ABCDEF' FROM iNum FOR 1) AS letter FROM PYCounter(1, 6));

/* One to six hours a week, under that number as key, in a year of 33 weeks. */
INSERT INTO TOan_OreAn (iOanId, sOanLDesc, sOanSDesc, iOanSettimanali, iOanAnnuali, iLocked)
SELECT iNum, iNum || IIF(iNum = 1, ' ORA', ' ORE'), iNum, iNum, 33 * iNum, 1 FROM PYCounter(1, 6);

INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, iLocked)
    VALUES (1, 'EE', 'TP', 'ORD', 'TEMPO PIENO', 1);
INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, iLocked)
    VALUES (2, 'MM', 'TPR', 'ORD', 'TEMPO PROLUNGATO', 1);
INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, iLocked)
    VALUES (3, 'MM', 'MUS', 'ORD', 'PERCORSO MUSICALE', 1);
INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, iLocked)
    VALUES (4, 'SS', 'SA', 'ORD', 'SCIENZE APPLICATE', 1);
INSERT INTO TSpz_SpecSper (iSpzId, sSpzTipoScuola, sSpzSpecial, sSpzSperim, sSpzDescr, iLocked)
    VALUES (5, 'SS', 'QUAD', 'SPER', 'PERCORSO QUADRIENNALE', 1);

INSERT INTO TCma_CategMateria (iCmaId, sCmaDesc) VALUES (1, 'OBBLIGATORIA');
INSERT INTO TCma_CategMateria (iCmaId, sCmaDesc) VALUES (2, 'OPZIONALE');
INSERT INTO TCma_CategMateria (iCmaId, sCmaDesc) VALUES (3, 'FACOLTATIVA');

INSERT INTO TCompAsse (iCompAsseId, sCompAsseDesc) VALUES (1, 'ASSE DEI LINGUAGGI');
INSERT INTO TCompAsse (iCompAsseId, sCompAsseDesc) VALUES (2, 'ASSE MATEMATICO');
INSERT INTO TCompAsse (iCompAsseId, sCompAsseDesc) VALUES (3, 'ASSE SCIENTIFICO-TECNOLOGICO');
INSERT INTO TCompAsse (iCompAsseId, sCompAsseDesc) VALUES (4, 'ASSE STORICO-SOCIALE');

INSERT INTO TTst_TipoStanza (iTstId, sTstLDesc, sTstSDesc) VALUES (1, 'AULA', 'AULA');
INSERT INTO TTst_TipoStanza (iTstId, sTstLDesc, sTstSDesc) VALUES (2, 'LABORATORIO', 'LAB');
INSERT INTO TTst_TipoStanza (iTstId, sTstLDesc, sTstSDesc) VALUES (3, 'PALESTRA', 'PAL');

INSERT INTO TUst_UsoStanza (iUstId, sUstLDesc, sUstSDesc) VALUES (1, 'LEZIONE', 'LEZ');
INSERT INTO TUst_UsoStanza (iUstId, sUstLDesc, sUstSDesc) VALUES (2, 'ESERCITAZIONE', 'ESE');
INSERT INTO TUst_UsoStanza (iUstId, sUstLDesc, sUstSDesc) VALUES (3, 'ATTIVITÀ SPORTIVA', 'SPO');

INSERT INTO TTstUst (iTstUstId, iTstId, iUstId) VALUES (1, 1, 1);
INSERT INTO TTstUst (iTstUstId, iTstId, iUstId) VALUES (2, 2, 2);
INSERT INTO TTstUst (iTstUstId, iTstId, iUstId) VALUES (3, 3, 3);
