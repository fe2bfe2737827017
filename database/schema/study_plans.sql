/* What is taught: subjects, tracks and study plans. */

/* Discipline areas. */
CREATE TABLE TAdi_AreeDiscip (
    iAdiId     D_Key CONSTRAINT PK_Adi PRIMARY KEY,
    sAdiLDesc  D_LongText NOT NULL,
    sAdiSDesc  D_ShortText,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* The headings under which debts in a subject are classified. */
CREATE TABLE TCld_Clas_Debiti (
    iCldId     D_Key CONSTRAINT PK_Cld PRIMARY KEY,
    sCldLDesc  D_LongText NOT NULL,
    sCldSDesc  D_ShortText
);

/* School subjects. */
CREATE TABLE TMat_Materie (
    iMatId          D_Key CONSTRAINT PK_Mat PRIMARY KEY,
    sMatLDesc       D_LongText NOT NULL,
    sMatSDesc       D_ShortText,
    sMatCodUser     D_Code,
    sMatCodMin      D_Code,
    sMatCodZyros    D_Code,
    sMatLinguaStra  D_Code,
    iAdiId          D_OptionalKey CONSTRAINT FK_Mat_Adi REFERENCES TAdi_AreeDiscip,
    iCldId          D_OptionalKey CONSTRAINT FK_Mat_Cld REFERENCES TCld_Clas_Debiti,
    dDelete         D_Moment,
    iLocked         D_Flag
);

/* One row for each subject, naming its main subject (iMatId_p), which is usually itself.
   Plans and sessions refer to a subject through this row. */
CREATE TABLE TMatRma (
    iMatRmaId  D_Key CONSTRAINT PK_MatRma PRIMARY KEY,
    iMatId     D_Key CONSTRAINT FK_MatRma_Mat REFERENCES TMat_Materie,
    iMatId_p   D_OptionalKey CONSTRAINT FK_MatRma_Mat_Main REFERENCES TMat_Materie,
    dDelete    D_Moment,
    CONSTRAINT UQ_MatRma UNIQUE (iMatId)
);

/* Diplomas that a track leads to. */
CREATE TABLE TDpl_Diplomi (
    iDplId     D_Key CONSTRAINT PK_Dpl PRIMARY KEY,
    sDplLDesc  D_LongText NOT NULL,
    sDplSDesc  D_ShortText
);

/* Experimentations that a track may follow. */
CREATE TABLE TSpe_Sperimentaz (
    iSpeId    D_Key CONSTRAINT PK_Spe PRIMARY KEY,
    sSpeDesc  D_LongText NOT NULL,
    sSpeCod   D_Code,
    dInsert   D_Moment DEFAULT CURRENT_TIMESTAMP,
    dDelete   D_Moment,
    iLocked   D_Flag
);

/* Tracks. Track 1 serves the classes that name none. The type is 1 regular, 2 experimental or
   3 assisted project. */
CREATE TABLE TInd_Indirizzo (
    iIndId      D_Key CONSTRAINT PK_Ind PRIMARY KEY,
    sIndLDesc   D_LongText NOT NULL,
    sIndSDesc   D_ShortText,
    sIndCodMin  D_Code,
    sIndCod     D_Code,
    iIndTipo    INTEGER,
    iDplId      D_OptionalKey CONSTRAINT FK_Ind_Dpl REFERENCES TDpl_Diplomi,
    iSpeId      D_OptionalKey CONSTRAINT FK_Ind_Spe REFERENCES TSpe_Sperimentaz,
    dInsert     D_Moment DEFAULT CURRENT_TIMESTAMP,
    dDelete     D_Moment,
    iLocked     D_Flag
);

/* Study plans. iPstTotOre is the yearly total of hours, as the clerk types it. */
CREATE TABLE TPst_PianiStudio (
    iPstId      D_Key CONSTRAINT PK_Pst PRIMARY KEY,
    sPstLDesc   D_LongText NOT NULL,
    sPstSDesc   D_ShortText,
    iIndId      D_OptionalKey CONSTRAINT FK_Pst_Ind REFERENCES TInd_Indirizzo,
    iPstTotOre  INTEGER,
    dDelete     D_Moment
);

/* Teaching loads, in hours a week and a year. */
CREATE TABLE TOan_OreAn (
    iOanId           D_Key CONSTRAINT PK_Oan PRIMARY KEY,
    sOanLDesc        D_LongText NOT NULL,
    sOanSDesc        D_ShortText,
    iOanSettimanali  INTEGER,
    iOanAnnuali      INTEGER,
    dDelete          D_Moment,
    iLocked          D_Flag
);

/* Categories of a subject within a plan: compulsory, optional and so on. */
CREATE TABLE TCma_CategMateria (
    iCmaId    D_Key CONSTRAINT PK_Cma PRIMARY KEY,
    sCmaDesc  D_ShortText NOT NULL,
    dDelete   D_Moment
);

/* Competence axes. */
CREATE TABLE TCompAsse (
    iCompAsseId    D_Key CONSTRAINT PK_CompAsse PRIMARY KEY,
    sCompAsseDesc  D_LongText NOT NULL
);

/* Types of room. */
CREATE TABLE TTst_TipoStanza (
    iTstId     D_Key CONSTRAINT PK_Tst PRIMARY KEY,
    sTstLDesc  D_LongText NOT NULL,
    sTstSDesc  D_ShortText
);

/* Uses of a room. */
CREATE TABLE TUst_UsoStanza (
    iUstId     D_Key CONSTRAINT PK_Ust PRIMARY KEY,
    sUstLDesc  D_LongText NOT NULL,
    sUstSDesc  D_ShortText
);

/* The rooms that a subject can ask for: a type put to a use. */
CREATE TABLE TTstUst (
    iTstUstId  D_Key CONSTRAINT PK_TstUst PRIMARY KEY,
    iTstId     D_Key CONSTRAINT FK_TstUst_Tst REFERENCES TTst_TipoStanza,
    iUstId     D_Key CONSTRAINT FK_TstUst_Ust REFERENCES TUst_UsoStanza,
    dDelete    D_Moment
);

/* The subjects of a plan, in teaching order. iMatRmaPstnInseg counts the teachers present at once. */
CREATE TABLE TMatRmaPst (
    iMatRmaPstId       D_Key CONSTRAINT PK_MatRmaPst PRIMARY KEY,
    iPstId             D_Key CONSTRAINT FK_MatRmaPst_Pst REFERENCES TPst_PianiStudio,
    iMatRmaId          D_Key CONSTRAINT FK_MatRmaPst_MatRma REFERENCES TMatRma,
    iMatRmaPstOrdine   D_Position,
    iMatRmaPstnInseg   INTEGER,
    iMatRmaPstInMedia  D_Flag DEFAULT 1,
    iOanId             D_OptionalKey CONSTRAINT FK_MatRmaPst_Oan REFERENCES TOan_OreAn,
    iAdiId             D_OptionalKey CONSTRAINT FK_MatRmaPst_Adi REFERENCES TAdi_AreeDiscip,
    iCmaId             D_OptionalKey CONSTRAINT FK_MatRmaPst_Cma REFERENCES TCma_CategMateria,
    iTstUstId          D_OptionalKey CONSTRAINT FK_MatRmaPst_TstUst REFERENCES TTstUst,
    iCompAsseId        D_OptionalKey CONSTRAINT FK_MatRmaPst_CompAsse REFERENCES TCompAsse,
    dDelete            D_Moment
);

/* The subjects of each plan, spelled out. The columns that end in _p are the main subject's. As in
   VCls_Classi, sub-selects stand in for outer joins, which would fix the order of every query's joins. */
CREATE VIEW VMatPst AS
SELECT item.iMatRmaPstId, item.iPstId, item.iMatRmaId, item.iMatRmaPstOrdine, item.iMatRmaPstnInseg,
       item.iMatRmaPstInMedia, item.iTstUstId, rma.iMatId, rma.iMatId_p, mat.sMatLDesc, mat.sMatSDesc, mat.sMatCodMin,
       (SELECT sMatLDesc FROM TMat_Materie WHERE iMatId = rma.iMatId_p) AS sMatLDesc_p,
       (SELECT sMatSDesc FROM TMat_Materie WHERE iMatId = rma.iMatId_p) AS sMatSDesc_p,
       (SELECT sMatCodMin FROM TMat_Materie WHERE iMatId = rma.iMatId_p) AS sMatCodMin_p,
       (SELECT sAdiLDesc FROM TAdi_AreeDiscip WHERE iAdiId = COALESCE(item.iAdiId, mat.iAdiId)) AS sAdiLDesc,
       (SELECT sAdiSDesc FROM TAdi_AreeDiscip WHERE iAdiId = COALESCE(item.iAdiId, mat.iAdiId)) AS sAdiSDesc,
       (SELECT sCmaDesc FROM TCma_CategMateria WHERE iCmaId = item.iCmaId) AS sCmaDesc,
       (SELECT sOanLDesc FROM TOan_OreAn WHERE iOanId = item.iOanId) AS sOanLDesc,
       (SELECT iOanSettimanali FROM TOan_OreAn WHERE iOanId = item.iOanId) AS iOanSettimanali,
       (SELECT iOanAnnuali FROM TOan_OreAn WHERE iOanId = item.iOanId) AS iOanAnnuali
FROM TMatRmaPst item
JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId
JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId
WHERE item.dDelete IS NULL AND rma.dDelete IS NULL AND mat.dDelete IS NULL;
