/* The people who each show one case of the registry. */

/* A family: brother and sister, mother and father, all resident at one address. */
EXECUTE PROCEDURE Example_Subject(1000021, 1, 'ROSSI', 'MARCO', 'M', Example_Date(-14, '03-12'), 'A944');
EXECUTE PROCEDURE Example_Subject(1000022, 1, 'ROSSI', 'GIULIA', 'F', Example_Date(-16, '07-04'), 'A944');
EXECUTE PROCEDURE Example_Subject(1000023, 2, 'BIANCHI', 'LAURA', 'F', '1978-05-20', 'F257');
EXECUTE PROCEDURE Example_Subject(1000024, 2, 'ROSSI', 'ANDREA', 'M', '1975-10-08', 'A944');
EXECUTE PROCEDURE Example_Parent(1000021, 1000023);
EXECUTE PROCEDURE Example_Parent(1000021, 1000024);
EXECUTE PROCEDURE Example_Parent(1000022, 1000023);
EXECUTE PROCEDURE Example_Parent(1000022, 1000024);
EXECUTE PROCEDURE Example_Enrol(1000021, 1000201);
EXECUTE PROCEDURE Example_Enrol(1000022, 1000102);
EXECUTE PROCEDURE Example_Enrol(1000022, 1000203);
INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo) VALUES (1000001, 1000001, 'VIA VECCHIA 1');
INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo) VALUES (1000002, 1000003, 'VIA DELLE OFFICINE 8');
EXECUTE PROCEDURE Example_Lives(1000021, 1000001, 1);
EXECUTE PROCEDURE Example_Lives(1000022, 1000001, 1);
EXECUTE PROCEDURE Example_Lives(1000023, 1000001, 1);
EXECUTE PROCEDURE Example_Lives(1000024, 1000001, 1);
EXECUTE PROCEDURE Example_Lives(1000024, 1000002, 4);

UPDATE TAnaStc SET iStcSexId = DECODE(iAnaId, 1000023, 4, 3) WHERE iAnaId IN (1000023, 1000024);
UPDATE TAna_Anagrafiche SET sAnaPwPert = DECODE(iAnaId, 1000021, 'GIRASOLE', 'PAPAVERO')
WHERE iAnaId IN (1000021, 1000023);
INSERT INTO TAnaPrf (iAnaPrfId, iAnaId, iPrfLegPrfId) VALUES (1000001, 1000023, 101);
INSERT INTO TAnaTsd (iAnaTsdId, iAnaId, iTsdLegTsdId) VALUES (1000001, 1000023, 105);

INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono, sTelDescr)
    VALUES (1000001, 1000021, 1, '051 0000001', 'CASA');
INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono, sTelDescr)
    VALUES (1000002, 1000023, 2, '300 0000001', NULL);
INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono, sTelDescr)
    VALUES (1000003, 1000023, NULL, '051 0000002', NULL);
INSERT INTO TTetTel (iTetTelId, iTelId, iTetId) VALUES (1000001, 1000001, 2);
INSERT INTO TTetTel (iTetTelId, iTelId, iTetId) VALUES (1000002, 1000002, 2);
INSERT INTO TTetTel (iTetTelId, iTelId, iTetId) VALUES (1000003, 1000002, 4);
INSERT INTO TEml_Email (iEmlId, iAnaId, sEmlEmail) VALUES (1000001, 1000021, 'marco.rossi@example.org');
INSERT INTO TEml_Email (iEmlId, iAnaId, sEmlEmail) VALUES (1000002, 1000023, 'laura.bianchi@example.org');
INSERT INTO TTetEml (iTetEmlId, iEmlId, iTetId) VALUES (1000001, 1000001, 1);
INSERT INTO TTetEml (iTetEmlId, iEmlId, iTetId) VALUES (1000002, 1000002, 3);
INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, sXValTesto, iXTvlId)
    VALUES (1000001, 1000021, 1, 'ESCE ALLE 13', NULL);
INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, sXValTesto, iXTvlId)
    VALUES (1000002, 1000021, 2, NULL, 2);

/* An apostrophe and an accent, with an address of his own in a quarter. */
EXECUTE PROCEDURE Example_Subject(1000025, 1, 'D''AMICO', 'NICOLÒ', 'M', Example_Date(-14, '11-23'), 'F839');
EXECUTE PROCEDURE Example_Enrol(1000025, 1000201);
INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo) VALUES (1000003, 1000002, 'VIA DEL BORGO 15');
EXECUTE PROCEDURE Example_Lives(1000025, 1000003, 1);

/* Born abroad. */
EXECUTE PROCEDURE Example_Subject(1000026, 1, 'POPESCU', 'IOANA', 'F', Example_Date(-14, '02-17'), 'Z129');
EXECUTE PROCEDURE Example_Enrol(1000026, 1000206);

/* Never enrolled, so he can be deleted, with his mother, address and phone. */
EXECUTE PROCEDURE Example_Subject(1000027, 1, 'VERDI', 'LUCA', 'M', Example_Date(-13, '06-01'), 'E289');
EXECUTE PROCEDURE Example_Subject(1000028, 2, 'GALLO', 'ANNA', 'F', '1982-01-15', 'A726');
EXECUTE PROCEDURE Example_Parent(1000027, 1000028);
INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo) VALUES (1000004, 1000003, 'VIA DEI PRATI 3');
EXECUTE PROCEDURE Example_Lives(1000027, 1000004, 1);
INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono) VALUES (1000004, 1000027, 2, '300 0000002');
INSERT INTO TTetTel (iTetTelId, iTelId, iTetId) VALUES (1000004, 1000004, 1);
INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, iXTvlId) VALUES (1000003, 1000027, 2, 4);

/* Without fiscal code; for the last, who has no birthplace, none can be computed. */
EXECUTE PROCEDURE Example_Subject(1000029, 1, 'FO', 'EVA', 'F', Example_Date(-13, '04-09'), 'A944');
EXECUTE PROCEDURE Example_Subject(1000030, 1, 'ESPOSITO', 'GIANFRANCO', 'M', Example_Date(-13, '12-30'), 'H501');
EXECUTE PROCEDURE Example_Subject(1000031, 1, 'ZANETTI', 'SARA', 'F', Example_Date(-13, '08-19'), NULL);

/* A beneficiary, another subject and an adult learner. */
EXECUTE PROCEDURE Example_Subject(1000032, 4, 'MONTI', 'ALDO', 'M', '1960-02-29', 'F205');
EXECUTE PROCEDURE Example_Subject(1000033, 5, 'SALA', 'RENATA', 'F', '1958-09-03', 'D612');
EXECUTE PROCEDURE Example_Subject(1000034, 6, 'EL AMRANI', 'YOUSSEF', 'M', '1992-06-14', 'Z330');

/* A teacher who is a parent too. */
EXECUTE PROCEDURE Example_Category(1000002, 2);
EXECUTE PROCEDURE Example_Parent(1000025, 1000002);
