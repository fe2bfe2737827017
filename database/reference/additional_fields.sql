/* The additional fields of a subject: one for all, two for pupils and one for staff. */

INSERT INTO TXDef_DefCA (iXDefId, sXDefSDesc, sXDefTabella, iCagId, iXDefOrdine)
    VALUES (1, 'Note', 'TANA_ANAGRAFICHE', NULL, 1);
INSERT INTO TXDef_DefCA (iXDefId, sXDefSDesc, sXDefTabella, iCagId, iXDefOrdine)
    VALUES (2, 'Mezzo di trasporto', 'TANA_ANAGRAFICHE', 1, 2);
INSERT INTO TXDef_DefCA (iXDefId, sXDefSDesc, sXDefTabella, iCagId, iXDefOrdine)
    VALUES (3, 'Mensa', 'TANA_ANAGRAFICHE', 1, 3);
INSERT INTO TXDef_DefCA (iXDefId, sXDefSDesc, sXDefTabella, iCagId, iXDefOrdine)
    VALUES (4, 'Classe di concorso', 'TANA_ANAGRAFICHE', 3, 4);

INSERT INTO TXTab_Tabelle (iXTabId, sXTabNome) VALUES (1, 'Mezzi di trasporto');
INSERT INTO TXTab_Tabelle (iXTabId, sXTabNome) VALUES (2, 'Diete');

INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (1, 1, 'A PIEDI');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (2, 1, 'AUTOBUS');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (3, 1, 'BICICLETTA');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (4, 1, 'TRENO');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (5, 2, 'DIETA ORDINARIA');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (6, 2, 'DIETA VEGETARIANA');
INSERT INTO TXTvl_ValoriTab (iXTvlId, iXTabId, sXTvlDesc) VALUES (7, 2, 'DIETA SENZA GLUTINE');

INSERT INTO TXDefTab (iXDefTabId, iXDefId, iXTabId) VALUES (1, 2, 1);
INSERT INTO TXDefTab (iXDefTabId, iXDefId, iXTabId) VALUES (2, 3, 2);
