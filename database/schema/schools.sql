/* The register of schools, with their four classifications. */

/* Categories: state, recognised, private. */
CREATE TABLE TScuTplg (
    iScuTplgId     D_Key CONSTRAINT PK_ScuTplg PRIMARY KEY,
    sScuTplgLDesc  D_LongText NOT NULL
);

/* Grades: first, second. */
CREATE TABLE TScuGra (
    iScuGraId     D_Key CONSTRAINT PK_ScuGra PRIMARY KEY,
    sScuGraLDesc  D_LongText NOT NULL
);

/* Types: lyceum, technical institute and so on. */
CREATE TABLE TScuTyp (
    iScuTypId     D_Key CONSTRAINT PK_ScuTyp PRIMARY KEY,
    sScuTypLDesc  D_LongText NOT NULL
);

/* Orders: infant, primary, secondary. */
CREATE TABLE TScuOrd (
    iScuOrdId     D_Key CONSTRAINT PK_ScuOrd PRIMARY KEY,
    sScuOrdLDesc  D_LongText NOT NULL,
    sScuOrdSDesc  D_ShortText NOT NULL
);

/* One row for each combination of the four in use, shared by all the schools that have it. */
CREATE TABLE TScuTypOrdGra (
    iScuTypOrdGraId  D_Key CONSTRAINT PK_ScuTypOrdGra PRIMARY KEY,
    iScuTplgId       D_Key CONSTRAINT FK_ScuTypOrdGra_ScuTplg REFERENCES TScuTplg,
    iScuGraId        D_Key CONSTRAINT FK_ScuTypOrdGra_ScuGra REFERENCES TScuGra,
    iScuTypId        D_Key CONSTRAINT FK_ScuTypOrdGra_ScuTyp REFERENCES TScuTyp,
    iScuOrdId        D_Key CONSTRAINT FK_ScuTypOrdGra_ScuOrd REFERENCES TScuOrd,
    dStart           D_Start,
    CONSTRAINT UQ_ScuTypOrdGra UNIQUE (iScuTplgId, iScuGraId, iScuTypId, iScuOrdId)
);

/* Schools. Two may share a ministry code, if the clerk insists. */
CREATE TABLE TScu_Scuole (
    iScuId         D_Key CONSTRAINT PK_Scu PRIMARY KEY,
    sScuMecCod     D_SchoolCode NOT NULL,
    sScuLDesc      D_LongText,
    sScuSDesc      D_ShortText,
    sScuIndirizzo  D_LongText,
    iComCapId      D_OptionalKey CONSTRAINT FK_Scu_ComCap REFERENCES TComCap,
    sScuTelefono   D_ShortText,
    dStart         D_Start,
    dEnd           D_End,
    iLocked        D_Flag
);
CREATE INDEX IX_Scu_MecCod ON TScu_Scuole (sScuMecCod);

/* The combination of each school. */
CREATE TABLE TOtgScu (
    iOtgScuId        D_Key CONSTRAINT PK_OtgScu PRIMARY KEY,
    iScuId           D_Key CONSTRAINT FK_OtgScu_Scu REFERENCES TScu_Scuole,
    iScuTypOrdGraId  D_Key CONSTRAINT FK_OtgScu_ScuTypOrdGra REFERENCES TScuTypOrdGra,
    dStart           D_Start
);

/* The combinations with the short name of their order. */
CREATE VIEW VTog_TipOrdGrad AS
SELECT tog.iScuTypOrdGraId, tog.iScuTplgId, tog.iScuGraId, tog.iScuTypId, tog.iScuOrdId,
       ord.sScuOrdSDesc
FROM TScuTypOrdGra tog
JOIN TScuOrd ord ON ord.iScuOrdId = tog.iScuOrdId;
