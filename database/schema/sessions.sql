/* Grading sessions, down to the marks: year > session > class > subject > component > mark. */

/* The names of sessions, such as "first term". */
CREATE TABLE TSes_Sessione (
    iSesId    D_Key CONSTRAINT PK_Ses PRIMARY KEY,
    sSesDesc  D_LongText NOT NULL,
    sSesNote  D_Note,
    iLocked   D_Flag
);

/* Session types. 2 and 3 are the final ones. */
CREATE TABLE TSfi_SessFinale (
    iSfiId     D_Key CONSTRAINT PK_Sfi PRIMARY KEY,
    sSfiLDesc  D_LongText NOT NULL,
    sSfiSDesc  D_ShortText,
    iLocked    D_Flag
);

/* Recovery phases. */
CREATE TABLE TFre_FasiRec (
    iFreId     D_Key CONSTRAINT PK_Fre PRIMARY KEY,
    sFreLDesc  D_LongText NOT NULL,
    sFreSDesc  D_ShortText NOT NULL
);

/* The recovery phases of a school year: for one institute, or for all when it names none. */
CREATE TABLE TAnsFreDwg (
    iAnsFreDwgId  D_Key CONSTRAINT PK_AnsFreDwg PRIMARY KEY,
    iAnsId        D_Key CONSTRAINT FK_AnsFreDwg_Ans REFERENCES TAns_AnniScolast,
    iFreId        D_Key CONSTRAINT FK_AnsFreDwg_Fre REFERENCES TFre_FasiRec,
    iDwgId        D_OptionalKey CONSTRAINT FK_AnsFreDwg_Dwg REFERENCES TDwg_DataOwnerGrp
);

/* Credit bands: 1, 2 and 3 for the third, fourth and fifth course year. */
CREATE TABLE TTbn_TipoBanda (
    iTbnId    D_Key CONSTRAINT PK_Tbn PRIMARY KEY,
    sTbnDesc  D_ShortText NOT NULL
);

/* The sessions of an institute in a school year. */
CREATE TABLE TAnsSesDwg (
    iAnsSesDwgId       D_Key CONSTRAINT PK_AnsSesDwg PRIMARY KEY,
    iAnsId             D_Key CONSTRAINT FK_AnsSesDwg_Ans REFERENCES TAns_AnniScolast,
    iDwgId             D_Key CONSTRAINT FK_AnsSesDwg_Dwg REFERENCES TDwg_DataOwnerGrp,
    iSesId             D_Key CONSTRAINT FK_AnsSesDwg_Ses REFERENCES TSes_Sessione,
    iSfiId             D_OptionalKey CONSTRAINT FK_AnsSesDwg_Sfi REFERENCES TSfi_SessFinale,
    iAnsFreDwgId       D_OptionalKey CONSTRAINT FK_AnsSesDwg_AnsFreDwg REFERENCES TAnsFreDwg,
    iAnsSesDwgOrdine   D_Position,
    dAnsSesDwgInizio   DATE,
    dAnsSesDwgFine     DATE,
    lAnsSesDwgPagella  D_Flag DEFAULT 1
);

/* The classes that take part in a session, with what is recorded for each. */
CREATE TABLE TClsSes (
    iClsSesId     D_Key CONSTRAINT PK_ClsSes PRIMARY KEY,
    iAnsSesDwgId  D_Key CONSTRAINT FK_ClsSes_AnsSesDwg REFERENCES TAnsSesDwg,
    iClsId        D_Key CONSTRAINT FK_ClsSes_Cls REFERENCES TCls_Classi,
    iClsSesVot    D_Flag, /* marks */
    iClsSesVtp    D_Flag, /* proposed marks */
    iClsSesTas    D_Flag, /* taxonomies */
    iClsSesAss    D_Flag, /* absences */
    iClsSesAiu    D_Flag, /* aids */
    iClsSesNot    D_Flag, /* notes */
    iClsSesDeb    D_Flag, /* debts */
    iClsSesEsi    D_Flag, /* final result */
    iClsSesCre    D_Flag, /* credits */
    iClsSesGdz    D_Flag, /* final judgement */
    iClsSesComp   D_Flag, /* competences */
    iTbnId        D_OptionalKey CONSTRAINT FK_ClsSes_Tbn REFERENCES TTbn_TipoBanda,
    dStart        D_Start,
    dEnd          D_End,
    dDelete       D_Moment
);

/* The subjects assessed for a class in a session. */
CREATE TABLE TClsSesMat (
    iClsSesMatId  D_Key CONSTRAINT PK_ClsSesMat PRIMARY KEY,
    iClsSesId     D_Key CONSTRAINT FK_ClsSesMat_ClsSes REFERENCES TClsSes,
    iMatRmaId     D_Key CONSTRAINT FK_ClsSesMat_MatRma REFERENCES TMatRma,
    dStart        D_Start,
    dEnd          D_End,
    CONSTRAINT UQ_ClsSesMat UNIQUE (iClsSesId, iMatRmaId)
);

/* The components with which each of those subjects is assessed. */
CREATE TABLE TClsMatCmp (
    iClsMatCmpId  D_Key CONSTRAINT PK_ClsMatCmp PRIMARY KEY,
    iClsSesMatId  D_Key CONSTRAINT FK_ClsMatCmp_ClsSesMat REFERENCES TClsSesMat,
    iCmpScaId     D_Key CONSTRAINT FK_ClsMatCmp_CmpSca REFERENCES TCmpSca,
    dStart        D_Start,
    dEnd          D_End,
    CONSTRAINT UQ_ClsMatCmp UNIQUE (iClsSesMatId, iCmpScaId)
);

/* Marks. The program writes none, but it never deletes anything that one depends on. */
CREATE TABLE TVot_Voti (
    iVotId        D_Key CONSTRAINT PK_Vot PRIMARY KEY,
    iClsMatCmpId  D_Key CONSTRAINT FK_Vot_ClsMatCmp REFERENCES TClsMatCmp,
    iAnaId        D_Key CONSTRAINT FK_Vot_Ana REFERENCES TAna_Anagrafiche,
    iScaLivId     D_OptionalKey CONSTRAINT FK_Vot_ScaLiv REFERENCES TScaLiv
);

/* Taxonomies: assessments in words, protected like the marks. */
CREATE TABLE TTas_Tassonomie (
    iTasId        D_Key CONSTRAINT PK_Tas PRIMARY KEY,
    iClsMatCmpId  D_Key CONSTRAINT FK_Tas_ClsMatCmp REFERENCES TClsMatCmp,
    iAnaId        D_Key CONSTRAINT FK_Tas_Ana REFERENCES TAna_Anagrafiche,
    sTasDesc      D_Note
);
