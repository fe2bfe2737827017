/* The staff and the class councils. */

EXECUTE PROCEDURE Example_Staff(1000001, 'BELLINI', 'CARLA', 'F', '1968-03-14', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000002, 'CATTANEO', 'PAOLO', 'M', '1972-11-02', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000003, 'DE LUCA', 'IRENE', 'F', '1980-06-25', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000004, 'FONTANA', 'STEFANO', 'M', '1965-01-30', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000005, 'GATTI', 'MONICA', 'F', '1985-09-09', 1, 2);
EXECUTE PROCEDURE Example_Staff(1000006, 'LOMBARDI', 'ENRICO', 'M', '1977-04-18', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000007, 'MARTIN', 'SOPHIE', 'F', '1983-12-05', 1, 2);
EXECUTE PROCEDURE Example_Staff(1000008, 'NERI', 'DARIO', 'M', '1990-07-21', 1, 3);
EXECUTE PROCEDURE Example_Staff(1000009, 'DELL''ORTO', 'SILVIA', 'F', '1988-02-11', 2, 2);
EXECUTE PROCEDURE Example_Staff(1000010, 'ORLANDO', 'GUIDO', 'M', '1955-10-16', 1, 1);
EXECUTE PROCEDURE Example_Staff(1000011, 'PIRAS', 'TERESA', 'F', '1970-08-08', 3, 1);
EXECUTE PROCEDURE Example_Staff(1000012, 'RINALDI', 'OSCAR', 'M', '1974-05-27', 4, 1);

/* ORLANDO has retired. */
UPDATE TAnaPer_Personale SET iStabPerId = 2
WHERE iAnaCagId = (SELECT iAnaCagId FROM TAnaCag WHERE iAnaId = 1000010);
DELETE FROM TACom_Compensi WHERE iAnaPerId IN (SELECT iAnaPerId FROM TAnaPer_Personale WHERE iStabPerId = 2);

/* Every subject has its teacher, and the teacher of Italian coordinates. 1C and next year have no council yet. */
INSERT INTO TClsMatAna (iClsMatAnaId, iClsId, iMatId, iAnaId, iClsMatAnaOre, lClsMatAnaCoord, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsMatAna, followed.iClsId, mat.iMatId,
       CASE WHEN mat.sMatCodUser IN ('ITA', 'LAT') THEN 1000001
            WHEN mat.sMatCodUser IN ('MAT', 'FIS') THEN 1000002
            WHEN mat.sMatCodUser IN ('ING', 'FRA') THEN 1000003
            WHEN mat.sMatCodUser IN ('STO', 'FIL') THEN 1000004
            WHEN mat.sMatCodUser IN ('SCI', 'TEC') THEN 1000005
            WHEN mat.sMatCodUser IN ('ART', 'MUS') THEN 1000006
            WHEN mat.sMatCodUser = 'CON' THEN 1000007
            ELSE 1000008 END,
       item.iOanSettimanali, IIF(mat.sMatCodUser = 'ITA', 1, 0), followed.dStart, followed.dEnd
FROM TClsPst followed
JOIN VMatPst item ON item.iPstId = followed.iPstId
JOIN TMat_Materie mat ON mat.iMatId = item.iMatId
WHERE followed.iClsId NOT IN (1000209, 1000301);

/* Conversation is taught together with French. */
UPDATE TClsMatAna SET lClsMatAnaComp = 1, iMatId_I = 1000011 WHERE iMatId = 1000012;
