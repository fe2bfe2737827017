/* Grading scales: what is assessed with them, and the marks that they allow. */

/* Scales. Scale 1 is the default one, and the only one in single-scale mode. */
CREATE TABLE TSca_Scale (
    iScaId    D_Key CONSTRAINT PK_Sca PRIMARY KEY,
    sScaDesc  D_LongText NOT NULL,
    dDelete   D_Moment,
    iLocked   D_Flag
);

/* Components of an assessment: written, oral and so on. */
CREATE TABLE TCmp_Componenti (
    iCmpId     D_Key CONSTRAINT PK_Cmp PRIMARY KEY,
    sCmpLDesc  D_LongText NOT NULL,
    sCmpSDesc  D_ShortText,
    iCmpPeso   INTEGER,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* The components of a scale. */
CREATE TABLE TCmpSca (
    iCmpScaId       D_Key CONSTRAINT PK_CmpSca PRIMARY KEY,
    iScaId          D_Key CONSTRAINT FK_CmpSca_Sca REFERENCES TSca_Scale,
    iCmpId          D_Key CONSTRAINT FK_CmpSca_Cmp REFERENCES TCmp_Componenti,
    iCmpScaOrdine   D_Position,
    iCmpScaTass     D_Flag,
    iCmpScaInMedia  D_Flag,
    dDelete         D_Moment,
    iLocked         D_Flag
);

/* Levels: the names of whole marks. */
CREATE TABLE TLiv_Livelli (
    iLivId     D_Key CONSTRAINT PK_Liv PRIMARY KEY,
    sLivLDesc  D_LongText NOT NULL,
    sLivSDesc  D_ShortText,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* The levels of a scale, with their values. */
CREATE TABLE TScaLiv (
    iScaLivId           D_Key CONSTRAINT PK_ScaLiv PRIMARY KEY,
    iScaId              D_Key CONSTRAINT FK_ScaLiv_Sca REFERENCES TSca_Scale,
    iLivId              D_Key CONSTRAINT FK_ScaLiv_Liv REFERENCES TLiv_Livelli,
    iScaLivOrd          D_Position,
    iScaLivValore       INTEGER,
    iScaLivSufficiente  D_Flag,
    iScaLivInMedia      D_Flag,
    dDelete             D_Moment,
    iLocked             D_Flag
);

/* Open marks: the names of the shades between levels, such as "6+". */
CREATE TABLE TPrp_Proposti (
    iPrpId     D_Key CONSTRAINT PK_Prp PRIMARY KEY,
    sPrpLDesc  D_LongText NOT NULL,
    sPrpSDesc  D_ShortText,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* Types of debt. */
CREATE TABLE TDtp_DebTipo (
    iDtpId     D_Key CONSTRAINT PK_Dtp PRIMARY KEY,
    sDtpLDesc  D_LongText NOT NULL
);

/* Degrees of debt. */
CREATE TABLE TDtd_DebTpDett (
    iDtdId     D_Key CONSTRAINT PK_Dtd PRIMARY KEY,
    sDtdLDesc  D_LongText NOT NULL,
    sDtdSDesc  D_ShortText NOT NULL
);

/* Kinds of debt: a type in a degree. */
CREATE TABLE TDtpDtd (
    iDtpDtdId  D_Key CONSTRAINT PK_DtpDtd PRIMARY KEY,
    iDtpId     D_Key CONSTRAINT FK_DtpDtd_Dtp REFERENCES TDtp_DebTipo,
    iDtdId     D_Key CONSTRAINT FK_DtpDtd_Dtd REFERENCES TDtd_DebTpDett
);

/* Kinds of recovery. */
CREATE TABLE TTre_TipoRec (
    iTreId     D_Key CONSTRAINT PK_Tre PRIMARY KEY,
    sTreLDesc  D_LongText NOT NULL,
    sTreSDesc  D_ShortText NOT NULL
);

/* The open marks of a level. They are ordered across the whole scale. */
CREATE TABLE TPrpScaLiv (
    iPrpScaLivId       D_Key CONSTRAINT PK_PrpScaLiv PRIMARY KEY,
    iScaLivId          D_Key CONSTRAINT FK_PrpScaLiv_ScaLiv REFERENCES TScaLiv,
    iPrpId             D_Key CONSTRAINT FK_PrpScaLiv_Prp REFERENCES TPrp_Proposti,
    iPrpScaLivOrd      D_Position,
    fPrpScaLivValore   D_Mark,
    iDtpDtdId          D_OptionalKey CONSTRAINT FK_PrpScaLiv_DtpDtd REFERENCES TDtpDtd,
    iTreId             D_OptionalKey CONSTRAINT FK_PrpScaLiv_Tre REFERENCES TTre_TipoRec,
    lPrpScaLivVisible  D_Flag DEFAULT 1,
    dDelete            D_Moment,
    iLocked            D_Flag
);
