/* Duplication: how next year is prepared from this one. */

CREATE EXCEPTION EY_Origine 'L''elemento da duplicare non esiste più.';
CREATE EXCEPTION EY_Destinazione 'La destinazione della duplicazione non esiste.';

SET TERM ^ ;

/* Copies a study plan with its subject rows. */
CREATE PROCEDURE PQrl_ClonePst (iPstId INTEGER)
RETURNS (iNewPstId INTEGER)
AS
BEGIN
    iNewPstId = NEXT VALUE FOR G_TPst_PianiStudio;

    INSERT INTO TPst_PianiStudio (iPstId, sPstLDesc, sPstSDesc, iIndId, iPstTotOre)
    SELECT :iNewPstId, LEFT(sPstLDesc, 92) || ' (COPIA)', sPstSDesc, iIndId, iPstTotOre
    FROM TPst_PianiStudio
    WHERE iPstId = :iPstId;
    IF (ROW_COUNT = 0) THEN
        EXCEPTION EY_Origine;

    INSERT INTO TMatRmaPst (iMatRmaPstId, iPstId, iMatRmaId, iMatRmaPstOrdine, iMatRmaPstnInseg,
                            iMatRmaPstInMedia, iOanId, iAdiId, iCmaId, iTstUstId, iCompAsseId)
    SELECT NEXT VALUE FOR G_TMatRmaPst, :iNewPstId, iMatRmaId, iMatRmaPstOrdine, iMatRmaPstnInseg,
           iMatRmaPstInMedia, iOanId, iAdiId, iCmaId, iTstUstId, iCompAsseId
    FROM TMatRmaPst
    WHERE iPstId = :iPstId AND dDelete IS NULL;

    SUSPEND;
END^

/* The counterpart of a class in a school year, or NULL: the class of that year with the same site
   (and so the same institute), course year, section and track. */
CREATE PROCEDURE PQrl_FindClasse (iAnsId INTEGER, iClsId INTEGER)
RETURNS (iFoundClsId INTEGER)
AS
BEGIN
    SELECT MIN(other.iClsId)
    FROM TCls_Classi cls
    JOIN TAns_AnniScolast ans ON ans.iAnsId = :iAnsId
    JOIN TCls_Classi other ON other.dStart BETWEEN ans.dAnsZyrosInizio AND ans.dAnsZyrosFine
                          AND other.iDwgSedId = cls.iDwgSedId
                          AND other.iAcsId = cls.iAcsId
                          AND other.iSezId = cls.iSezId
                          AND other.iIndId IS NOT DISTINCT FROM cls.iIndId
    WHERE cls.iClsId = :iClsId AND other.dDelete IS NULL
    INTO iFoundClsId;
    SUSPEND;
END^

/* Copies a class with its plans into a school year, where it goes last.
   Gives -1, and copies nothing, when the class has a counterpart there already. */
CREATE PROCEDURE PQrl_CloneClasse (iAnsId INTEGER, iClsId INTEGER)
RETURNS (iNewClsId INTEGER)
AS
    DECLARE yearStart DATE;
    DECLARE yearEnd DATE;
BEGIN
    SELECT dAnsZyrosInizio, dAnsZyrosFine FROM TAns_AnniScolast WHERE iAnsId = :iAnsId
    INTO yearStart, yearEnd;
    IF (yearStart IS NULL) THEN
        EXCEPTION EY_Destinazione;

    IF ((SELECT iFoundClsId FROM PQrl_FindClasse(:iAnsId, :iClsId)) IS NOT NULL) THEN
        iNewClsId = -1;
    ELSE
    BEGIN
        iNewClsId = NEXT VALUE FOR G_TCls_Classi;

        INSERT INTO TCls_Classi (iClsId, iDwgId, iDwgSedId, iAcsId, iSezId, iIndId, iSpzId,
                                 dStart, dEnd, iClsOrdine)
        SELECT :iNewClsId, cls.iDwgId, cls.iDwgSedId, cls.iAcsId, cls.iSezId, cls.iIndId, cls.iSpzId,
               :yearStart, :yearEnd,
               (SELECT COALESCE(MAX(other.iClsOrdine), 0) + 1 FROM TCls_Classi other
                WHERE other.iDwgId = cls.iDwgId AND other.dDelete IS NULL
                  AND other.dStart BETWEEN :yearStart AND :yearEnd)
        FROM TCls_Classi cls
        WHERE cls.iClsId = :iClsId;
        IF (ROW_COUNT = 0) THEN
            EXCEPTION EY_Origine;

        INSERT INTO TClsPst (iClsPstId, iClsId, iPstId, dStart, dEnd)
        SELECT NEXT VALUE FOR G_TClsPst, :iNewClsId, iPstId, :yearStart, :yearEnd
        FROM TClsPst
        WHERE iClsId = :iClsId AND dDelete IS NULL;
    END
    SUSPEND;
END^

/* Gives the counterpart of a class, in another session, the subjects and components that the class
   has in its own. It adds only what is missing, beginning with the counterpart's place in that
   session. Gives the counterpart, or NULL when there is none and nothing was copied. */
CREATE PROCEDURE PQrs_ClonClsMatCmp (iOldClsId INTEGER, iOldAnsSesDwgId INTEGER,
                                     iNewAnsSesDwgId INTEGER)
RETURNS (iNewClsId INTEGER)
AS
    DECLARE newYear INTEGER;
    DECLARE yearStart DATE;
    DECLARE yearEnd DATE;
    DECLARE newClassSession INTEGER;
    DECLARE newSubject INTEGER;
BEGIN
    SELECT ans.iAnsId, ans.dAnsZyrosInizio, ans.dAnsZyrosFine
    FROM TAnsSesDwg ses
    JOIN TAns_AnniScolast ans ON ans.iAnsId = ses.iAnsId
    WHERE ses.iAnsSesDwgId = :iNewAnsSesDwgId
    INTO newYear, yearStart, yearEnd;
    IF (newYear IS NULL) THEN
        EXCEPTION EY_Destinazione;

    EXECUTE PROCEDURE PQrl_FindClasse(newYear, iOldClsId) RETURNING_VALUES iNewClsId;
    IF (iNewClsId IS NULL) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END

    SELECT MIN(iClsSesId) FROM TClsSes WHERE iAnsSesDwgId = :iNewAnsSesDwgId AND iClsId = :iNewClsId
    INTO newClassSession;
    IF (newClassSession IS NULL) THEN
        INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId, dStart, dEnd, iTbnId,
                             iClsSesVot, iClsSesVtp, iClsSesTas, iClsSesAss, iClsSesAiu, iClsSesNot,
                             iClsSesDeb, iClsSesEsi, iClsSesCre, iClsSesGdz, iClsSesComp)
        SELECT FIRST 1 NEXT VALUE FOR G_TClsSes, :iNewAnsSesDwgId, :iNewClsId, :yearStart, :yearEnd,
               iTbnId, iClsSesVot, iClsSesVtp, iClsSesTas, iClsSesAss, iClsSesAiu, iClsSesNot,
               iClsSesDeb, iClsSesEsi, iClsSesCre, iClsSesGdz, iClsSesComp
        FROM TClsSes
        WHERE iAnsSesDwgId = :iOldAnsSesDwgId AND iClsId = :iOldClsId
        RETURNING iClsSesId INTO newClassSession;

    FOR SELECT subject.iClsSesMatId, subject.iMatRmaId
        FROM TClsSes cls
        JOIN TClsSesMat subject ON subject.iClsSesId = cls.iClsSesId
        WHERE cls.iAnsSesDwgId = :iOldAnsSesDwgId AND cls.iClsId = :iOldClsId
        AS CURSOR oldSubject
    DO
    BEGIN
        newSubject = (SELECT iClsSesMatId FROM TClsSesMat
                      WHERE iClsSesId = :newClassSession AND iMatRmaId = :oldSubject.iMatRmaId);
        IF (newSubject IS NULL) THEN
            INSERT INTO TClsSesMat (iClsSesMatId, iClsSesId, iMatRmaId, dStart, dEnd)
            VALUES (NEXT VALUE FOR G_TClsSesMat, :newClassSession, :oldSubject.iMatRmaId,
                    :yearStart, :yearEnd)
            RETURNING iClsSesMatId INTO newSubject;

        INSERT INTO TClsMatCmp (iClsMatCmpId, iClsSesMatId, iCmpScaId, dStart, dEnd)
        SELECT NEXT VALUE FOR G_TClsMatCmp, :newSubject, component.iCmpScaId, :yearStart, :yearEnd
        FROM TClsMatCmp component
        WHERE component.iClsSesMatId = :oldSubject.iClsSesMatId
          AND NOT EXISTS (SELECT 1 FROM TClsMatCmp present
                          WHERE present.iClsSesMatId = :newSubject
                            AND present.iCmpScaId = component.iCmpScaId);
    END
    SUSPEND;
END^

SET TERM ; ^
