/* What any login may do: all the daily work. The system tables (TY...) it may only read, and their
   sequences it may not touch, so it can neither give itself a right nor change the version. */

SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE privilege VARCHAR(100);
BEGIN
    FOR SELECT IIF(RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME NOT STARTING WITH 'TY',
                   'SELECT, INSERT, UPDATE, DELETE', 'SELECT') || ' ON ' || RDB$RELATION_NAME
        FROM RDB$RELATIONS
        WHERE RDB$SYSTEM_FLAG = 0
        UNION ALL
        SELECT 'EXECUTE ON PROCEDURE ' || RDB$PROCEDURE_NAME
        FROM RDB$PROCEDURES
        WHERE RDB$SYSTEM_FLAG = 0
        UNION ALL
        SELECT 'USAGE ON SEQUENCE ' || RDB$GENERATOR_NAME
        FROM RDB$GENERATORS
        WHERE RDB$SYSTEM_FLAG = 0 AND RDB$GENERATOR_NAME NOT STARTING WITH 'G_TY'
        UNION ALL
        SELECT 'USAGE ON EXCEPTION ' || RDB$EXCEPTION_NAME
        FROM RDB$EXCEPTIONS
        WHERE RDB$SYSTEM_FLAG = 0
        INTO privilege
    DO EXECUTE STATEMENT 'GRANT ' || privilege || ' TO PUBLIC';
END^

SET TERM ; ^
