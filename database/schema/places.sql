/* Geography: where people are born and where they live. */

/* States, with the wording of their citizenship. State 1 is the home nation. */
CREATE TABLE TSta_Stati (
    iStaId         D_Key CONSTRAINT PK_Sta PRIMARY KEY,
    sStaLDesc      D_LongText NOT NULL,
    sStaCodice     D_Code,
    sStaIstat      D_Code,
    sStaCittLDesc  D_LongText,
    sStaCittSDesc  D_Code,
    dEnd           D_End,
    iLocked        D_Flag
);

/* Regions of the home nation. */
CREATE TABLE TReg_Regioni (
    iRegId    D_Key CONSTRAINT PK_Reg PRIMARY KEY,
    sRegDesc  D_ShortText NOT NULL,
    iLocked   D_Flag
);

/* Provinces. Every place abroad lies in province 20000. */
CREATE TABLE TPro_Province (
    iProId     D_Key CONSTRAINT PK_Pro PRIMARY KEY,
    sProDesc   D_ShortText NOT NULL,
    sProSigla  VARCHAR(4) NOT NULL,
    sProIstat  D_Code,
    iRegId     D_OptionalKey CONSTRAINT FK_Pro_Reg REFERENCES TReg_Regioni,
    dEnd       D_End,
    iLocked    D_Flag
);
CREATE INDEX IX_Pro_Sigla ON TPro_Province (sProSigla);

/* The name of a municipality. Each belongs to one place. */
CREATE TABLE TCom_Comuni (
    iComId    D_Key CONSTRAINT PK_Com PRIMARY KEY,
    sComDesc  D_LongText NOT NULL,
    dStart    D_Start,
    dEnd      D_End,
    dDelete   D_Moment,
    iLocked   D_Flag
);
CREATE INDEX IX_Com_Desc ON TCom_Comuni (sComDesc);

/* Places: state, region, province and municipality, with the cadastral code that fiscal codes use.
   A place without a municipality stands for a whole state; place 1 is the home nation. */
CREATE TABLE TSrpc (
    iSrpcId         D_Key CONSTRAINT PK_Srpc PRIMARY KEY,
    iStaId          D_Key CONSTRAINT FK_Srpc_Sta REFERENCES TSta_Stati,
    iRegId          D_OptionalKey CONSTRAINT FK_Srpc_Reg REFERENCES TReg_Regioni,
    iProId          D_OptionalKey CONSTRAINT FK_Srpc_Pro REFERENCES TPro_Province,
    iComId          D_OptionalKey CONSTRAINT FK_Srpc_Com REFERENCES TCom_Comuni,
    sSrpcCodCata    VARCHAR(4),
    sSrpcComrIstat  D_Code,
    sSrpcFlag       VARCHAR(1),
    dStart          D_Start,
    dEnd            D_End,
    dDelete         D_Moment,
    iLocked         D_Flag
);
CREATE INDEX IX_Srpc_CodCata ON TSrpc (sSrpcCodCata);

/* Postal codes, each recorded the first time that it is typed. */
CREATE TABLE TCap (
    iCapId     D_Key CONSTRAINT PK_Cap PRIMARY KEY,
    sCapValue  VARCHAR(10) NOT NULL,
    dDelete    D_Moment
);
CREATE INDEX IX_Cap_Value ON TCap (sCapValue);

/* Fractions and quarters, recorded likewise. */
CREATE TABLE TFraQua (
    iFraQuaId    D_Key CONSTRAINT PK_FraQua PRIMARY KEY,
    sFraQuaDesc  D_LongText NOT NULL,
    dDelete      D_Moment
);
CREATE INDEX IX_FraQua_Desc ON TFraQua (sFraQuaDesc);

/* Postal-code points, which addresses refer to: a place with an optional postal code and fraction.
   Every place has its bare point, without either. */
CREATE TABLE TComCap (
    iComCapId  D_Key CONSTRAINT PK_ComCap PRIMARY KEY,
    iSrpcId    D_Key CONSTRAINT FK_ComCap_Srpc REFERENCES TSrpc,
    iCapId     D_OptionalKey CONSTRAINT FK_ComCap_Cap REFERENCES TCap,
    iFraQuaId  D_OptionalKey CONSTRAINT FK_ComCap_FraQua REFERENCES TFraQua,
    dStart     D_Start,
    dEnd       D_End,
    dDelete    D_Moment,
    iLocked    D_Flag
);

/* The points with their municipality and postal code spelled out. */
CREATE VIEW VComCap AS
SELECT point.iComCapId, point.iSrpcId, point.iCapId, point.iFraQuaId,
       place.iStaId, place.iProId, place.iComId, com.sComDesc, cap.sCapValue
FROM TComCap point
JOIN TSrpc place ON place.iSrpcId = point.iSrpcId
LEFT JOIN TCom_Comuni com ON com.iComId = place.iComId
LEFT JOIN TCap cap ON cap.iCapId = point.iCapId
WHERE point.dDelete IS NULL;

SET TERM ^ ;

/* How a place reads: "IMOLA (BO)", "IMOLA" without a province, "ROMANIA" without a municipality. */
CREATE PROCEDURE PZyl_ComSta (sStato VARCHAR(100), sProvincia VARCHAR(100), sComune VARCHAR(100))
RETURNS (sComStaDesc VARCHAR(203))
AS
BEGIN
    sComStaDesc = COALESCE(sComune || COALESCE(' (' || sProvincia || ')', ''), sStato);
    SUSPEND;
END^

SET TERM ; ^
