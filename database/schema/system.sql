/* The database's own records. Their names begin with TY, and only the owner may write them. */

/* One row for each version that the database has reached. The note shows an alignment's progress. */
CREATE TABLE TYVer_Versione (
    iYVerId    D_Key CONSTRAINT PK_YVer PRIMARY KEY,
    dYVerData  DATE NOT NULL,
    iYVerMaj   INTEGER NOT NULL,
    iYVerMin   INTEGER NOT NULL,
    iYVerRel   INTEGER NOT NULL,
    iVerTest   INTEGER DEFAULT 0,
    sYVerNote  VARCHAR(8000)
);

/* The status of the database, in row 1: 1 on-line, 2 off-line, 3 quiescent, 6 inconsistent. */
CREATE TABLE TYCon_Conect (
    iYConnId  D_Key CONSTRAINT PK_YCon PRIMARY KEY,
    iYAdsId   INTEGER NOT NULL
);

/* The system log: manual backups, and alignments that went ahead without one. */
CREATE TABLE TYLog (
    iYLogId        D_Key CONSTRAINT PK_YLog PRIMARY KEY,
    sYLogUsrLogin  D_Login,
    sYLogAppCod    D_Code,
    sYLogAppDesc   D_LongText,
    sYLogActCod    D_Code,
    dYLogDataOra   D_Moment DEFAULT CURRENT_TIMESTAMP NOT NULL,
    sYLogDesc      VARCHAR(1000)
);
CREATE INDEX IX_YLog_Activity ON TYLog (sYLogAppCod, sYLogActCod);

/* The rights that the program knows. */
CREATE TABLE TYDir_Diritti (
    iDiritto   D_Key CONSTRAINT PK_YDir PRIMARY KEY,
    sYDirDesc  D_LongText NOT NULL
);

/* The rights given to each database login, named as CURRENT_USER shows it (in capitals). */
CREATE TABLE TYUsr_Diritti (
    sYUsrLogin  D_Login NOT NULL,
    iDiritto    D_Key CONSTRAINT FK_YUsr_YDir REFERENCES TYDir_Diritti,
    CONSTRAINT PK_YUsr PRIMARY KEY (sYUsrLogin, iDiritto)
);

/* The rights of whoever is asking. SYSDBA and the owner of the database hold them all. */
CREATE VIEW VYUsr_Diritti AS
SELECT known.iDiritto, known.sYDirDesc
FROM TYDir_Diritti known
WHERE CURRENT_USER = 'SYSDBA'
   OR CURRENT_USER = (SELECT RDB$OWNER_NAME FROM RDB$RELATIONS
                      WHERE RDB$RELATION_NAME = 'RDB$DATABASE')
   OR EXISTS (SELECT 1 FROM TYUsr_Diritti given
              WHERE given.sYUsrLogin = CURRENT_USER AND given.iDiritto = known.iDiritto);
