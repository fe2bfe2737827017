/* How schools are classified, and who may sign for one. */

INSERT INTO TScuTplg (iScuTplgId, sScuTplgLDesc) VALUES (1, 'STATALE');
INSERT INTO TScuTplg (iScuTplgId, sScuTplgLDesc) VALUES (2, 'PARITARIA');
INSERT INTO TScuTplg (iScuTplgId, sScuTplgLDesc) VALUES (3, 'NON PARITARIA');

INSERT INTO TScuGra (iScuGraId, sScuGraLDesc) VALUES (1, 'PRIMO GRADO');
INSERT INTO TScuGra (iScuGraId, sScuGraLDesc) VALUES (2, 'SECONDO GRADO');
INSERT INTO TScuGra (iScuGraId, sScuGraLDesc) VALUES (3, 'GRADO UNICO');

INSERT INTO TScuTyp (iScuTypId, sScuTypLDesc) VALUES (1, 'LICEO');
INSERT INTO TScuTyp (iScuTypId, sScuTypLDesc) VALUES (2, 'ISTITUTO TECNICO');
INSERT INTO TScuTyp (iScuTypId, sScuTypLDesc) VALUES (3, 'ISTITUTO PROFESSIONALE');
INSERT INTO TScuTyp (iScuTypId, sScuTypLDesc) VALUES (4, 'ISTITUTO COMPRENSIVO');

INSERT INTO TScuOrd (iScuOrdId, sScuOrdLDesc, sScuOrdSDesc) VALUES (1, 'SCUOLA DELL''INFANZIA', 'INFANZIA');
INSERT INTO TScuOrd (iScuOrdId, sScuOrdLDesc, sScuOrdSDesc) VALUES (2, 'SCUOLA PRIMARIA', 'PRIMARIA');
INSERT INTO TScuOrd (iScuOrdId, sScuOrdLDesc, sScuOrdSDesc) VALUES (3, 'SCUOLA SECONDARIA', 'SECONDARIA');

INSERT INTO TQua_Qualifiche (iQuaId, sQuaLDescZyros, sQuaSDescZyros) VALUES (1, 'DIRIGENTE SCOLASTICO', 'DS');
INSERT INTO TQua_Qualifiche (iQuaId, sQuaLDescZyros, sQuaSDescZyros) VALUES (2, 'DIRETTORE DEI SERVIZI', 'DSGA');
INSERT INTO TQua_Qualifiche (iQuaId, sQuaLDescZyros, sQuaSDescZyros) VALUES (3, 'COLLABORATORE VICARIO', 'VIC');
INSERT INTO TQua_Qualifiche (iQuaId, sQuaLDescZyros, sQuaSDescZyros) VALUES (4, 'ASSISTENTE AMMINISTRATIVO', 'AA');
