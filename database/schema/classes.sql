/* Classes: their plans, their teachers and their pupils. */

/* Course years: first, second and so on. */
CREATE TABLE TAcs_AnniCorso (
    iAcsId         D_Key CONSTRAINT PK_Acs PRIMARY KEY,
    sAcsLDesc      D_ShortText NOT NULL,
    sAcsSDesc      D_Code NOT NULL,
    iAcsAnnoCorso  INTEGER,
    dDelete        D_Moment,
    iLocked        D_Flag
);

/* Sections: A, B and so on. */
CREATE TABLE TSez_Sezioni (
    iSezId     D_Key CONSTRAINT PK_Sez PRIMARY KEY,
    sSezLDesc  D_ShortText NOT NULL,
    sSezSDesc  D_Code,
    sSezSidi   D_Code,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* Specialisations and experimentations, by school type (AA, EE, MM, NO, SS). */
CREATE TABLE TSpz_SpecSper (
    iSpzId          D_Key CONSTRAINT PK_Spz PRIMARY KEY,
    sSpzTipoScuola  VARCHAR(2),
    sSpzSpecial     VARCHAR(10),
    sSpzSperim      VARCHAR(10),
    sSpzDescr       D_LongText NOT NULL,
    dSpzDataFile    DATE,
    dStart          D_Start,
    dEnd            D_End,
    iLocked         D_Flag
);

/* Classes. Each lasts one school year, whose window it has as dStart and dEnd. */
CREATE TABLE TCls_Classi (
    iClsId      D_Key CONSTRAINT PK_Cls PRIMARY KEY,
    iDwgId      D_Key CONSTRAINT FK_Cls_Dwg REFERENCES TDwg_DataOwnerGrp,
    iDwgSedId   D_Key CONSTRAINT FK_Cls_DwgSed REFERENCES TDwgSed,
    iAcsId      D_Key CONSTRAINT FK_Cls_Acs REFERENCES TAcs_AnniCorso,
    iSezId      D_Key CONSTRAINT FK_Cls_Sez REFERENCES TSez_Sezioni,
    iIndId      D_OptionalKey DEFAULT 1 CONSTRAINT FK_Cls_Ind REFERENCES TInd_Indirizzo,
    iSpzId      D_OptionalKey CONSTRAINT FK_Cls_Spz REFERENCES TSpz_SpecSper,
    iClsOrdine  D_Position,
    dStart      D_Start NOT NULL,
    dEnd        D_End,
    dInsert     D_Moment DEFAULT CURRENT_TIMESTAMP,
    dDelete     D_Moment
);
CREATE INDEX IX_Cls_Start ON TCls_Classi (dStart);

/* The classes spelled out; sClsDesc reads like "1A SCIENTIFICO". What is optional comes from sub-selects:
   with an outer join here, a query that joins this view would have to begin by reading every class. */
CREATE VIEW VCls_Classi AS
SELECT cls.iClsId, cls.iDwgId, cls.iDwgSedId, cls.iAcsId, cls.iSezId, cls.iIndId, cls.iSpzId,
       cls.iClsOrdine, cls.dStart AS dStart_Cls, cls.dEnd AS dEnd_Cls,
       acs.sAcsLDesc, acs.sAcsSDesc, acs.iAcsAnnoCorso, sez.sSezLDesc, sez.sSezSDesc,
       acs.sAcsSDesc || COALESCE(sez.sSezSDesc, sez.sSezLDesc)
           || COALESCE((SELECT ' ' || sIndLDesc FROM TInd_Indirizzo WHERE iIndId = cls.iIndId), '') AS sClsDesc,
       (SELECT sAnsAnnoDesc FROM VAns_AnniScolast
        WHERE cls.dStart BETWEEN dAnsZyrosInizio AND dAnsZyrosFine) AS sClsAnnoScol,
       (SELECT sIndLDesc FROM TInd_Indirizzo WHERE iIndId = cls.iIndId) AS sIndLDesc,
       (SELECT sIndSDesc FROM TInd_Indirizzo WHERE iIndId = cls.iIndId) AS sIndSDesc,
       (SELECT sIndCodMin FROM TInd_Indirizzo WHERE iIndId = cls.iIndId) AS sIndCodMin,
       (SELECT sIndCod FROM TInd_Indirizzo WHERE iIndId = cls.iIndId) AS sIndCod,
       (SELECT sSpeDesc FROM TInd_Indirizzo JOIN TSpe_Sperimentaz USING (iSpeId) WHERE iIndId = cls.iIndId) AS sSpeDesc,
       (SELECT sSpeCod FROM TInd_Indirizzo JOIN TSpe_Sperimentaz USING (iSpeId) WHERE iIndId = cls.iIndId) AS sSpeCod
FROM TCls_Classi cls
JOIN TAcs_AnniCorso acs ON acs.iAcsId = cls.iAcsId
JOIN TSez_Sezioni sez ON sez.iSezId = cls.iSezId
WHERE cls.dDelete IS NULL;

/* The study plans that a class follows. */
CREATE TABLE TClsPst (
    iClsPstId  D_Key CONSTRAINT PK_ClsPst PRIMARY KEY,
    iClsId     D_Key CONSTRAINT FK_ClsPst_Cls REFERENCES TCls_Classi,
    iPstId     D_Key CONSTRAINT FK_ClsPst_Pst REFERENCES TPst_PianiStudio,
    dStart     D_Start,
    dEnd       D_End,
    dInsert    D_Moment DEFAULT CURRENT_TIMESTAMP,
    dDelete    D_Moment
);

/* Class councils: who teaches a subject in a class. iMatId_I is the subject taught together with it,
   or 0 for none, and so cannot have a foreign key. */
CREATE TABLE TClsMatAna (
    iClsMatAnaId     D_Key CONSTRAINT PK_ClsMatAna PRIMARY KEY,
    iClsId           D_Key CONSTRAINT FK_ClsMatAna_Cls REFERENCES TCls_Classi,
    iMatId           D_Key CONSTRAINT FK_ClsMatAna_Mat REFERENCES TMat_Materie,
    iAnaId           D_Key CONSTRAINT FK_ClsMatAna_Ana REFERENCES TAna_Anagrafiche,
    iClsMatAnaOre    INTEGER,
    lClsMatAnaCoord  D_Flag,
    lClsMatAnaComp   D_Flag,
    iMatId_I         INTEGER DEFAULT 0,
    dStart           D_Start,
    dEnd             D_End,
    dDelete          D_Moment
);

/* The parents and pupils elected to a class council. No window edits them. */
CREATE TABLE TAnaClsCon (
    iAnaClsConId  D_Key CONSTRAINT PK_AnaClsCon PRIMARY KEY,
    iAnaId        D_Key CONSTRAINT FK_AnaClsCon_Ana REFERENCES TAna_Anagrafiche,
    iClsId        D_Key CONSTRAINT FK_AnaClsCon_Cls REFERENCES TCls_Classi
);

/* Enrolments: a pupil on a plan of a class. iSitOrdine 1 marks the one in force for its year, and
   sSitLibAss is the number in the bar code of the pupil's absence booklet. */
CREATE TABLE TSit_Situazioni (
    iSitId      D_Key CONSTRAINT PK_Sit PRIMARY KEY,
    iAnaId      D_Key CONSTRAINT FK_Sit_Ana REFERENCES TAna_Anagrafiche,
    iClsPstId   D_Key CONSTRAINT FK_Sit_ClsPst REFERENCES TClsPst,
    iSitOrdine  D_Position DEFAULT 1,
    sSitLibAss  VARCHAR(8),
    dStart      D_Start NOT NULL,
    dEnd        D_End
);
CREATE INDEX IX_Sit_Start ON TSit_Situazioni (dStart);
CREATE INDEX IX_Sit_LibAss ON TSit_Situazioni (sSitLibAss);
