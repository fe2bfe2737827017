/* The grading sessions with their assignments and some marks. Keys tell the year as the classes' do. */

INSERT INTO TSes_Sessione (iSesId, sSesDesc) VALUES (1000001, 'PRIMO QUADRIMESTRE');
INSERT INTO TSes_Sessione (iSesId, sSesDesc) VALUES (1000002, 'SECONDO QUADRIMESTRE');
INSERT INTO TSes_Sessione (iSesId, sSesDesc) VALUES (1000003, 'SCRUTINIO DI SETTEMBRE');

EXECUTE PROCEDURE Example_Session(1000111, -1, 1000002, 1);
EXECUTE PROCEDURE Example_Session(1000112, -1, 1000002, 2);
EXECUTE PROCEDURE Example_Session(1000211, 0, 1000002, 1);
EXECUTE PROCEDURE Example_Session(1000212, 0, 1000002, 2);
EXECUTE PROCEDURE Example_Session(1000221, 0, 1000003, 1);
EXECUTE PROCEDURE Example_Session(1000311, 1, 1000002, 1);

/* Last year every class took part in both sessions. This year the first term has those with pupils. */
INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId, iClsSesVot, iClsSesAss, iClsSesEsi, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsSes, ses.iAnsSesDwgId, cls.iClsId, 1, 1, IIF(ses.iSfiId = 2, 1, 0), cls.dStart, cls.dEnd
FROM TAnsSesDwg ses
JOIN TAns_AnniScolast ans ON ans.iAnsId = ses.iAnsId
JOIN TCls_Classi cls ON cls.iDwgId = ses.iDwgId AND cls.dStart = ans.dAnsZyrosInizio
WHERE ses.iAnsSesDwgId IN (1000111, 1000112, 1000211, 1000221) AND cls.iClsId NOT IN (1000209, 1000210);

/* Some of them have every subject of their plan assigned, written and oral. */
INSERT INTO TClsSesMat (iClsSesMatId, iClsSesId, iMatRmaId, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsSesMat, cls.iClsSesId, item.iMatRmaId, cls.dStart, cls.dEnd
FROM TClsSes cls
JOIN TClsPst followed ON followed.iClsId = cls.iClsId
JOIN TMatRmaPst item ON item.iPstId = followed.iPstId
WHERE cls.iClsId IN (1000101, 1000201, 1000202, 1000203, 1000206);

INSERT INTO TClsMatCmp (iClsMatCmpId, iClsSesMatId, iCmpScaId, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsMatCmp, subject.iClsSesMatId, component.iCmpScaId, subject.dStart, subject.dEnd
FROM TClsSesMat subject CROSS JOIN TCmpSca component
WHERE component.iCmpScaId IN (1000101, 1000102);

/* Marks from 5 to 9. */
INSERT INTO TVot_Voti (iVotId, iClsMatCmpId, iAnaId, iScaLivId)
SELECT NEXT VALUE FOR G_TVot_Voti, iClsMatCmpId, iAnaId, 1000105 + MOD(iAnaId + iClsMatCmpId, 5)
FROM (SELECT * FROM Example_Assessed(1000112, 1000101, 'MAT')
      UNION ALL SELECT * FROM Example_Assessed(1000211, 1000201, 'ITA')
      UNION ALL SELECT * FROM Example_Assessed(1000211, 1000201, 'MAT')
      UNION ALL SELECT * FROM Example_Assessed(1000211, 1000203, 'MAT'));

/* In 1A Italian has taxonomies beside its marks, and history has taxonomies alone. */
INSERT INTO TTas_Tassonomie (iTasId, iClsMatCmpId, iAnaId, sTasDesc)
SELECT NEXT VALUE FOR G_TTas_Tassonomie, iClsMatCmpId, iAnaId, 'Conosce i contenuti e li espone con ordine.'
FROM (SELECT * FROM Example_Assessed(1000211, 1000201, 'ITA')
      UNION ALL SELECT * FROM Example_Assessed(1000211, 1000201, 'STO'));
