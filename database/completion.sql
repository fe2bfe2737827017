/* The last step of every creation. */

INSERT INTO TYDir_Diritti (iDiritto, sYDirDesc) VALUES (448, 'Duplicazione dei piani di studio');
INSERT INTO TYDir_Diritti (iDiritto, sYDirDesc) VALUES (960, 'Password dei soggetti in anagrafe');

SET TERM ^ ;

/* Each sequence goes on after the keys that the scripts wrote by hand. */
EXECUTE BLOCK AS
    DECLARE highest INTEGER;
BEGIN
    FOR SELECT sTableName, sKeyName FROM VYKey_Chiavi AS CURSOR keyed DO
    BEGIN
        EXECUTE STATEMENT 'SELECT MAX(' || keyed.sKeyName || ') FROM ' || keyed.sTableName INTO highest;
        IF (highest > 1000000) THEN
            EXECUTE PROCEDURE PYSetGenId('G_' || keyed.sTableName, highest);
    END
END^

/* The indexes were made on empty tables, and the optimiser still believes what it measured then. */
EXECUTE BLOCK AS
BEGIN
    FOR SELECT RDB$INDEX_NAME AS name FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 AS CURSOR ix
    DO EXECUTE STATEMENT 'SET STATISTICS INDEX ' || ix.name;
END^

SET TERM ; ^

COMMIT;

/* Only now does the database have a version and go on-line, so one that was left half made has neither. */
INSERT INTO TYVer_Versione (iYVerId, dYVerData, iYVerMaj, iYVerMin, iYVerRel)
VALUES (NEXT VALUE FOR G_TYVer_Versione, CURRENT_DATE, 4, 0, 0);

INSERT INTO TYCon_Conect (iYConnId, iYAdsId) VALUES (1, 1);
