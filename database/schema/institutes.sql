/* The institutes whose data the database holds, their sites and their signatories. */

/* Data owners: the name of an institute, or of a group of institutes. */
CREATE TABLE TDow_DataOwner (
    iDowId     D_Key CONSTRAINT PK_Dow PRIMARY KEY,
    sDowSDesc  D_ShortText NOT NULL,
    dStart     D_Start,
    dEnd       D_End
);

/* Institutes: an owner (iDowId) within a group (iDowId_p). The row of a group that has no owner is
   its aggregate institute, to which the staff and the signatories of the whole group belong. */
CREATE TABLE TDwg_DataOwnerGrp (
    iDwgId    D_Key CONSTRAINT PK_Dwg PRIMARY KEY,
    iDowId    D_OptionalKey CONSTRAINT FK_Dwg_Dow REFERENCES TDow_DataOwner,
    iDowId_p  D_Key CONSTRAINT FK_Dwg_Dow_Group REFERENCES TDow_DataOwner,
    dStart    D_Start NOT NULL,
    dEnd      D_End
);

/* What kind of school an institute is, over time. */
CREATE TABLE TOtgDwg (
    iOtgDwgId        D_Key CONSTRAINT PK_OtgDwg PRIMARY KEY,
    iDwgId           D_Key CONSTRAINT FK_OtgDwg_Dwg REFERENCES TDwg_DataOwnerGrp,
    iScuTypOrdGraId  D_Key CONSTRAINT FK_OtgDwg_ScuTypOrdGra REFERENCES TScuTypOrdGra,
    dStart           D_Start,
    dEnd             D_End
);

/* The institutes by name, once for each kind that they have been. An aggregate bears its group's. */
CREATE VIEW VDow_DataOwner AS
SELECT dwg.iDwgId, dwg.iDowId, dwg.iDowId_p, dow.sDowSDesc,
       dwg.dStart AS dStart_Dwg, dwg.dEnd AS dEnd_Dwg,
       dow.dStart AS dStart_Dow, dow.dEnd AS dEnd_Dow,
       otg.dStart AS dStart_OtgDwg, otg.dEnd AS dEnd_OtgDwg
FROM TDwg_DataOwnerGrp dwg
LEFT JOIN TDow_DataOwner dow ON dow.iDowId = COALESCE(dwg.iDowId, dwg.iDowId_p)
LEFT JOIN TOtgDwg otg ON otg.iDwgId = dwg.iDwgId;

/* The financial years of an institute. */
CREATE TABLE TDwgAnf (
    iDwgAnfId  D_Key CONSTRAINT PK_DwgAnf PRIMARY KEY,
    iDwgId     D_Key CONSTRAINT FK_DwgAnf_Dwg REFERENCES TDwg_DataOwnerGrp,
    iAnfId     D_Key CONSTRAINT FK_DwgAnf_Anf REFERENCES TAnf_AnniFinanz,
    CONSTRAINT UQ_DwgAnf UNIQUE (iDwgId, iAnfId)
);

/* Sites. The third and fourth characters of the ministry code tell the school type. */
CREATE TABLE TSed_Sedi (
    iSedId        D_Key CONSTRAINT PK_Sed PRIMARY KEY,
    sSedMecCod    D_SchoolCode NOT NULL,
    sSedNomSDesc  D_ShortText NOT NULL,
    sSedNomLDesc  D_LongText NOT NULL,
    iComCapId     D_OptionalKey CONSTRAINT FK_Sed_ComCap REFERENCES TComCap,
    dStart        D_Start,
    dEnd          D_End
);

/* The sites that an institute uses; lDwgSedMain marks its main one. */
CREATE TABLE TDwgSed (
    iDwgSedId    D_Key CONSTRAINT PK_DwgSed PRIMARY KEY,
    iDwgId       D_Key CONSTRAINT FK_DwgSed_Dwg REFERENCES TDwg_DataOwnerGrp,
    iSedId       D_Key CONSTRAINT FK_DwgSed_Sed REFERENCES TSed_Sedi,
    lDwgSedMain  D_Flag,
    dStart       D_Start,
    dEnd         D_End
);

/* The sites of each institute by name. */
CREATE VIEW VSed_Sedi AS
SELECT link.iDwgSedId, link.iDwgId, link.iSedId, link.lDwgSedMain,
       sed.sSedMecCod, sed.sSedNomSDesc, sed.sSedNomLDesc,
       sed.sSedMecCod || ' - ' || sed.sSedNomSDesc AS sSedMecCodSDesc, sed.iComCapId,
       sed.dStart AS dStart_Sed, sed.dEnd AS dEnd_Sed,
       link.dStart AS dStart_DwgSed, link.dEnd AS dEnd_DwgSed
FROM TDwgSed link
JOIN TSed_Sedi sed ON sed.iSedId = link.iSedId;

/* The predefined qualifications under which documents are signed. */
CREATE TABLE TQua_Qualifiche (
    iQuaId          D_Key CONSTRAINT PK_Qua PRIMARY KEY,
    sQuaLDescZyros  D_LongText NOT NULL,
    sQuaSDescZyros  D_Code NOT NULL,
    dDelete         D_Moment
);

/* The school's own wording of a qualification. */
CREATE TABLE TQuaDett (
    iQuaDettId     D_Key CONSTRAINT PK_QuaDett PRIMARY KEY,
    sQuaDettLDesc  D_LongText NOT NULL,
    sQuaDettSDesc  D_ShortText,
    dDelete        D_Moment,
    iLocked        D_Flag
);

/* Signing qualifications: a wording tied to a predefined qualification. */
CREATE TABLE TQuf_QuaFirme (
    iQufId      D_Key CONSTRAINT PK_Quf PRIMARY KEY,
    iQuaId      D_Key CONSTRAINT FK_Quf_Qua REFERENCES TQua_Qualifiche,
    iQuaDettId  D_Key CONSTRAINT FK_Quf_QuaDett REFERENCES TQuaDett,
    sQufCodice  D_Code NOT NULL,
    dDelete     D_Moment,
    iLocked     D_Flag
);

/* The signatories of an aggregate institute. */
CREATE TABLE TFir_Firme (
    iFirId          D_Key CONSTRAINT PK_Fir PRIMARY KEY,
    iQufId          D_Key CONSTRAINT FK_Fir_Quf REFERENCES TQuf_QuaFirme,
    iDwgId          D_Key CONSTRAINT FK_Fir_Dwg REFERENCES TDwg_DataOwnerGrp,
    sFirNome        D_LongText NOT NULL,
    sFirCodFiscale  D_FiscalCode,
    dStart          D_Start,
    dEnd            D_End,
    dDelete         D_Moment
);
