/* Keys and registry codes. Both come from sequences, which stand outside transactions: nobody waits
   for another's number, and a number drawn is never given again. */

/* The registry codes of the six categories. */
CREATE SEQUENCE GAnaCag_1;
CREATE SEQUENCE GAnaCag_2;
CREATE SEQUENCE GAnaCag_3;
CREATE SEQUENCE GAnaCag_4;
CREATE SEQUENCE GAnaCag_5;
CREATE SEQUENCE GAnaCag_6;

CREATE EXCEPTION EY_Contatore 'Il contatore "@1" non esiste.';

/* The tables whose primary key is a single integer column, with that column. */
CREATE VIEW VYKey_Chiavi (sTableName, sKeyName) AS
SELECT TRIM(pk.RDB$RELATION_NAME), TRIM(segment.RDB$FIELD_NAME)
FROM RDB$RELATION_CONSTRAINTS pk
JOIN RDB$INDICES ix ON ix.RDB$INDEX_NAME = pk.RDB$INDEX_NAME
JOIN RDB$INDEX_SEGMENTS segment ON segment.RDB$INDEX_NAME = ix.RDB$INDEX_NAME
WHERE pk.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND ix.RDB$SEGMENT_COUNT = 1;

COMMIT;

SET TERM ^ ;

/* Each table gets its sequence, G_ and its name. The keys up to 1000000 are for predefined rows. */
EXECUTE BLOCK AS
BEGIN
    FOR SELECT sTableName FROM VYKey_Chiavi AS CURSOR keyed
    DO EXECUTE STATEMENT 'CREATE SEQUENCE G_' || keyed.sTableName || ' START WITH 1000000';
END^

/* Moves a sequence by a step, which may be 0, and gives its value. The statement is built from the
   name that the catalogue holds, never from the caller's text, so that text cannot inject SQL. */
CREATE PROCEDURE PYStepGen (sYGenName VARCHAR(100), iStep INTEGER)
RETURNS (iValue INTEGER)
AS
    DECLARE known VARCHAR(31);
BEGIN
    IF (CHAR_LENGTH(sYGenName) <= 31) THEN
        SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS
        WHERE RDB$GENERATOR_NAME = UPPER(:sYGenName) AND RDB$SYSTEM_FLAG = 0
        INTO known;
    IF (known IS NULL) THEN
        EXCEPTION EY_Contatore USING (sYGenName);

    EXECUTE STATEMENT 'SELECT GEN_ID("' || known || '", ' || iStep || ') FROM RDB$DATABASE' INTO iValue;
END^

/* The next key of a table. iCntId has no effect. */
CREATE PROCEDURE PYSetGetId (sTableName VARCHAR(90), iCntId INTEGER)
RETURNS (L_iCntId INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE PYStepGen('G_' || TRIM(sTableName), 1) RETURNING_VALUES L_iCntId;
    SUSPEND;
END^

/* The last key issued for a table, to anyone. */
CREATE PROCEDURE PYGetId (sTableName VARCHAR(90))
RETURNS (iCntId INTEGER)
AS
BEGIN
    /* Callers take this one for the current version row, which a key lost to a rollback is not. */
    IF (UPPER(TRIM(sTableName)) = 'TYVER_VERSIONE') THEN
        SELECT MAX(iYVerId) FROM TYVer_Versione INTO iCntId;
    ELSE
        EXECUTE PROCEDURE PYStepGen('G_' || TRIM(sTableName), 0) RETURNING_VALUES iCntId;
    SUSPEND;
END^

/* The next value of a sequence. iYGenValue has no effect. */
CREATE PROCEDURE PYSetGetGenId (sYGenName VARCHAR(100), iYGenValue INTEGER)
RETURNS (Loc_iYGenValue INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE PYStepGen(sYGenName, 1) RETURNING_VALUES Loc_iYGenValue;
    SUSPEND;
END^

/* Makes a sequence continue after a value. It steps there, since only the owner may restart one. */
CREATE PROCEDURE PYSetGenId (sYGenName VARCHAR(100), iYGenValue INTEGER)
AS
    DECLARE reached INTEGER;
BEGIN
    EXECUTE PROCEDURE PYStepGen(sYGenName, 0) RETURNING_VALUES reached;
    EXECUTE PROCEDURE PYStepGen(sYGenName, iYGenValue - reached) RETURNING_VALUES reached;
END^

/* One row for each integer of a range, both ends included. */
CREATE PROCEDURE PYCounter (iFrom INTEGER, iTo INTEGER)
RETURNS (iNum INTEGER)
AS
BEGIN
    iNum = iFrom;
    WHILE (iNum <= iTo) DO
    BEGIN
        SUSPEND;
        iNum = iNum + 1;
    END
END^

SET TERM ; ^
