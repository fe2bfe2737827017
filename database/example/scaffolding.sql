/* Shorthands for the other files of this folder. They are dropped again once the school stands. */

SET TERM ^ ;

/* The school year so many years from the current one, which turns on 1 September. */
CREATE FUNCTION Example_Year (shift INTEGER) RETURNS INTEGER AS
BEGIN
    RETURN EXTRACT(YEAR FROM DATEADD(-8 MONTH TO CURRENT_DATE)) + shift;
END^

/* A day, as 'mm-dd', of the calendar year in which that school year starts. */
CREATE FUNCTION Example_Date (shift INTEGER, monthAndDay VARCHAR(5)) RETURNS DATE AS
BEGIN
    RETURN Example_Year(shift) || '-' || monthAndDay;
END^

/* The place with a cadastral code, which is also the key of its bare postal-code point. */
CREATE FUNCTION Example_Place (cadastralCode VARCHAR(4)) RETURNS INTEGER AS
BEGIN
    RETURN (SELECT iSrpcId FROM TSrpc WHERE sSrpcCodCata = :cadastralCode);
END^

/* An item of a list with commas, counting from 0 and starting again after the last. */
CREATE FUNCTION Example_Pick (items VARCHAR(1000), number INTEGER) RETURNS VARCHAR(100) AS
BEGIN
    number = MOD(number, CHAR_LENGTH(items) - CHAR_LENGTH(REPLACE(items, ',', '')) + 1);
    WHILE (number > 0) DO
    BEGIN
        items = SUBSTRING(items FROM POSITION(',', items) + 1);
        number = number - 1;
    END
    RETURN TRIM(LEFT(items, POSITION(',', items || ',') - 1));
END^

/* Puts a subject into a category, with the next registry code. */
CREATE PROCEDURE Example_Category (subject INTEGER, category INTEGER) AS
BEGIN
    INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId, sAnaCagCode)
    SELECT NEXT VALUE FOR G_TAnaCag, :subject, :category, LPAD(Loc_iYGenValue, 10, '0')
    FROM PYSetGetGenId('GANACAG_' || :category, NULL);
END^

/* A subject with category, default civil status and the citizenship of the birthplace. */
CREATE PROCEDURE Example_Subject (subject INTEGER, category INTEGER, surname D_ShortText, name D_ShortText,
                                  sex CHAR(1), born DATE, birthplace VARCHAR(4)) AS
BEGIN
    INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome, iSexId, dAnaNascita, iSrpcId, lAnaConsPrivacy,
                                  dModified)
    VALUES (:subject, :surname, :name, DECODE(:sex, 'M', 1, 'F', 2, 3), :born, Example_Place(:birthplace), 1,
            CURRENT_TIMESTAMP);
    EXECUTE PROCEDURE Example_Category(subject, category);
    INSERT INTO TAnaStc (iAnaStcId, iAnaId, iStcSexId)
    VALUES (NEXT VALUE FOR G_TAnaStc, :subject, DECODE(:sex, 'M', 14, 'F', 13, 15));
    INSERT INTO TAnaCitt (iAnaCittId, iAnaId, iStaId)
    SELECT NEXT VALUE FOR G_TAnaCitt, :subject, iStaId FROM TSrpc WHERE sSrpcCodCata = :birthplace;
END^

/* Links a child to its father or mother, with authority and guardianship. */
CREATE PROCEDURE Example_Parent (child INTEGER, parent INTEGER) AS
    DECLARE link INTEGER;
BEGIN
    /* The keys of the sexes are also those of "father" and "mother". */
    INSERT INTO TAnaGpt (iAnaGptId, iAnaId, iAnaId_P, iGptId)
    SELECT NEXT VALUE FOR G_TAnaGpt, :child, iAnaId, iSexId FROM TAna_Anagrafiche WHERE iAnaId = :parent
    RETURNING iAnaGptId INTO link;
    INSERT INTO TAnaPta (iAnaPtaId, iAnaGptId) VALUES (NEXT VALUE FOR G_TAnaPta, :link);
    INSERT INTO TAnaTut (iAnaTutId, iAnaGptId) VALUES (NEXT VALUE FOR G_TAnaTut, :link);
END^

/* Gives a subject an address under a type. */
CREATE PROCEDURE Example_Lives (subject INTEGER, address INTEGER, addressType INTEGER) AS
    DECLARE link INTEGER;
BEGIN
    INSERT INTO TAnaAbt (iAnaAbtId, iAnaId, iAbtId) VALUES (NEXT VALUE FOR G_TAnaAbt, :subject, :address)
    RETURNING iAnaAbtId INTO link;
    INSERT INTO TAbtLoc (iAbtLocId, iAnaAbtId, iLocId) VALUES (NEXT VALUE FOR G_TAbtLoc, :link, :addressType);
END^

/* A staff member of the aggregate institute, who may be paid in this financial year. */
CREATE PROCEDURE Example_Staff (subject INTEGER, surname D_ShortText, name D_ShortText, sex CHAR(1), born DATE,
                                qualification INTEGER, payroll INTEGER) AS
    DECLARE staff INTEGER;
BEGIN
    EXECUTE PROCEDURE Example_Subject(subject, 3, surname, name, sex, born, 'A944');
    INSERT INTO TAnaPer_Personale (iAnaPerId, iAnaCagId, iDwgId, iDctId, iQuapId, iCalId)
    SELECT NEXT VALUE FOR G_TAnaPer_Personale, iAnaCagId, 1000001, IIF(:qualification <= 2, 1, 2), :qualification,
           :payroll
    FROM TAnaCag WHERE iAnaId = :subject
    RETURNING iAnaPerId INTO staff;
    INSERT INTO TACom_Compensi (iAComId, iAnaPerId, iAnfId)
    SELECT NEXT VALUE FOR G_TACom_Compensi, :staff, iAnfId
    FROM TAnf_AnniFinanz WHERE iAnfValore = EXTRACT(YEAR FROM CURRENT_DATE);
END^

/* A school subject with its main-subject row, whose key is 100 higher. */
CREATE PROCEDURE Example_SchoolSubject (subject INTEGER, name D_LongText, code D_Code, area INTEGER) AS
BEGIN
    INSERT INTO TMat_Materie (iMatId, sMatLDesc, sMatSDesc, sMatCodUser, iAdiId)
    VALUES (:subject, :name, LEFT(:name, 20), :code, :area);
    INSERT INTO TMatRma (iMatRmaId, iMatId, iMatId_p) VALUES (:subject + 100, :subject, :subject);
END^

/* A plan whose subjects are given in order, by code and weekly hours: 'ITA4,LAT3'. */
CREATE PROCEDURE Example_Plan (studyPlan INTEGER, name D_LongText, track INTEGER, subjects VARCHAR(100)) AS
BEGIN
    INSERT INTO TPst_PianiStudio (iPstId, sPstLDesc, sPstSDesc, iIndId)
    VALUES (:studyPlan, :name, 'P' || MOD(:studyPlan, 100), :track);
    INSERT INTO TMatRmaPst (iMatRmaPstId, iPstId, iMatRmaId, iMatRmaPstOrdine, iOanId, iAdiId, iCmaId, iTstUstId)
    SELECT NEXT VALUE FOR G_TMatRmaPst, :studyPlan, mat.iMatId + 100, item.iNum, RIGHT(item.entry, 1), mat.iAdiId, 1, 1
    FROM (SELECT iNum, Example_Pick(:subjects, iNum - 1) AS entry
          FROM PYCounter(1, (CHAR_LENGTH(:subjects) + 1) / 5)) item
    LEFT JOIN TMat_Materie mat ON mat.sMatCodUser = LEFT(item.entry, 3);
    UPDATE TPst_PianiStudio
    SET iPstTotOre = (SELECT SUM(iOanAnnuali) FROM VMatPst WHERE iPstId = :studyPlan)
    WHERE iPstId = :studyPlan;
END^

/* A class, named like '1A', last in its institute and year, with a plan and that plan's track. */
CREATE PROCEDURE Example_Class (class INTEGER, shift INTEGER, name CHAR(2), site INTEGER, studyPlan INTEGER) AS
    DECLARE yearStart DATE;
    DECLARE yearEnd DATE;
BEGIN
    yearStart = Example_Date(shift, '09-01');
    yearEnd = Example_Date(shift + 1, '08-31');
    INSERT INTO TCls_Classi (iClsId, iDwgId, iDwgSedId, iAcsId, iSezId, iIndId, iClsOrdine, dStart, dEnd)
    SELECT :class, site.iDwgId, site.iDwgSedId, LEFT(:name, 1), POSITION(RIGHT(:name, 1), 'ABCDEF'),
           COALESCE((SELECT iIndId FROM TPst_PianiStudio WHERE iPstId = :studyPlan), 1),
           (SELECT COUNT(*) + 1 FROM TCls_Classi WHERE iDwgId = site.iDwgId AND dStart = :yearStart),
           :yearStart, :yearEnd
    FROM TDwgSed site WHERE site.iDwgSedId = :site;
    IF (studyPlan IS NOT NULL) THEN
        INSERT INTO TClsPst (iClsPstId, iClsId, iPstId, dStart, dEnd)
        VALUES (NEXT VALUE FOR G_TClsPst, :class, :studyPlan, :yearStart, :yearEnd);
END^

/* Enrols a pupil in a class. The booklet number is the pupil's key, padded to eight digits. */
CREATE PROCEDURE Example_Enrol (pupil INTEGER, class INTEGER) AS
BEGIN
    INSERT INTO TSit_Situazioni (iSitId, iAnaId, iClsPstId, sSitLibAss, dStart, dEnd)
    SELECT NEXT VALUE FOR G_TSit_Situazioni, :pupil, iClsPstId, LPAD(:pupil, 8, '0'), dStart, dEnd
    FROM TClsPst WHERE iClsId = :class;
END^

/* A session, last in its institute and year: the first term, or the second and final one. */
CREATE PROCEDURE Example_Session (session INTEGER, shift INTEGER, institute INTEGER, term INTEGER) AS
BEGIN
    INSERT INTO TAnsSesDwg (iAnsSesDwgId, iAnsId, iDwgId, iSesId, iSfiId, iAnsSesDwgOrdine, dAnsSesDwgInizio,
                            dAnsSesDwgFine)
    SELECT :session, iAnsId, :institute, 1000000 + :term, :term, :term,
           IIF(:term = 1, dAnsInizio, Example_Date(:shift + 1, '02-01')),
           IIF(:term = 1, Example_Date(:shift + 1, '01-31'), dAnsFine)
    FROM TAns_AnniScolast WHERE iAnsValore = Example_Year(:shift);
END^

/* The written component of a subject, by its code, for a class in a session: once for each pupil. */
CREATE PROCEDURE Example_Assessed (session INTEGER, class INTEGER, code D_Code)
RETURNS (iClsMatCmpId INTEGER, iAnaId INTEGER) AS
BEGIN
    FOR SELECT component.iClsMatCmpId, sit.iAnaId
        FROM TClsSes cls
        JOIN TClsSesMat subject ON subject.iClsSesId = cls.iClsSesId
        JOIN TMat_Materie mat ON mat.iMatId + 100 = subject.iMatRmaId
        JOIN TClsMatCmp component ON component.iClsSesMatId = subject.iClsSesMatId
        JOIN TClsPst followed ON followed.iClsId = cls.iClsId
        JOIN TSit_Situazioni sit ON sit.iClsPstId = followed.iClsPstId
        WHERE cls.iAnsSesDwgId = :session AND cls.iClsId = :class AND mat.sMatCodUser = :code
          AND component.iCmpScaId = 1000101
        INTO iClsMatCmpId, iAnaId
    DO SUSPEND;
END^

SET TERM ; ^
