/* How a subject is reached: addresses, phones and e-mail. */

/* Address types: residence, domicile and so on. */
CREATE TABLE TLoc_Locazioni (
    iLocId     D_Key CONSTRAINT PK_Loc PRIMARY KEY,
    sLocSDesc  D_ShortText NOT NULL,
    dDelete    D_Moment
);

/* Physical addresses. The members of a family share one row. */
CREATE TABLE TAbt_Abitaz (
    iAbtId         D_Key CONSTRAINT PK_Abt PRIMARY KEY,
    iComCapId      D_OptionalKey CONSTRAINT FK_Abt_ComCap REFERENCES TComCap,
    sAbtIndirizzo  D_LongText,
    dStart         D_Start,
    dEnd           D_End,
    dDelete        D_Moment
);

/* The link from a subject to an address. */
CREATE TABLE TAnaAbt (
    iAnaAbtId  D_Key CONSTRAINT PK_AnaAbt PRIMARY KEY,
    iAnaId     D_Key CONSTRAINT FK_AnaAbt_Ana REFERENCES TAna_Anagrafiche,
    iAbtId     D_Key CONSTRAINT FK_AnaAbt_Abt REFERENCES TAbt_Abitaz,
    dStart     D_Start,
    dEnd       D_End,
    dDelete    D_Moment
);

/* The types under which a link holds: one row of the address list each. */
CREATE TABLE TAbtLoc (
    iAbtLocId  D_Key CONSTRAINT PK_AbtLoc PRIMARY KEY,
    iAnaAbtId  D_Key CONSTRAINT FK_AbtLoc_AnaAbt REFERENCES TAnaAbt,
    iLocId     D_Key CONSTRAINT FK_AbtLoc_Loc REFERENCES TLoc_Locazioni,
    dStart     D_Start,
    dEnd       D_End,
    dDelete    D_Moment
);

/* Kinds of phone. A phone without a kind shows as kind 1. */
CREATE TABLE TTnc_TelNumCat (
    iTncId    D_Key CONSTRAINT PK_Tnc PRIMARY KEY,
    sTncDesc  D_ShortText NOT NULL
);

/* The phones of a subject. */
CREATE TABLE TTel_Telefono (
    iTelId        D_Key CONSTRAINT PK_Tel PRIMARY KEY,
    iAnaId        D_Key CONSTRAINT FK_Tel_Ana REFERENCES TAna_Anagrafiche,
    iTncId        D_OptionalKey CONSTRAINT FK_Tel_Tnc REFERENCES TTnc_TelNumCat,
    sTelTelefono  D_ShortText NOT NULL,
    sTelDescr     D_LongText
);

/* The e-mail addresses of a subject. */
CREATE TABLE TEml_Email (
    iEmlId     D_Key CONSTRAINT PK_Eml PRIMARY KEY,
    iAnaId     D_Key CONSTRAINT FK_Eml_Ana REFERENCES TAna_Anagrafiche,
    sEmlEmail  VARCHAR(254) NOT NULL
);

/* Service categories: what a phone or an e-mail address may be used for. The scope is 0 for both,
   1 for e-mail and 2 for phones. A service with a registry category is offered to that one alone. */
CREATE TABLE TTet_TipiEmlTel (
    iTetId     D_Key CONSTRAINT PK_Tet PRIMARY KEY,
    sTetLDesc  D_LongText NOT NULL,
    sTetSDesc  D_Code NOT NULL,
    iTetScope  SMALLINT DEFAULT 0 NOT NULL,
    iCagId     D_OptionalKey CONSTRAINT FK_Tet_Cag REFERENCES TCag_AnaCateg
);

/* The services of a phone. */
CREATE TABLE TTetTel (
    iTetTelId  D_Key CONSTRAINT PK_TetTel PRIMARY KEY,
    iTelId     D_Key CONSTRAINT FK_TetTel_Tel REFERENCES TTel_Telefono ON DELETE CASCADE,
    iTetId     D_Key CONSTRAINT FK_TetTel_Tet REFERENCES TTet_TipiEmlTel
);

/* The services of an e-mail address. */
CREATE TABLE TTetEml (
    iTetEmlId  D_Key CONSTRAINT PK_TetEml PRIMARY KEY,
    iEmlId     D_Key CONSTRAINT FK_TetEml_Eml REFERENCES TEml_Email ON DELETE CASCADE,
    iTetId     D_Key CONSTRAINT FK_TetEml_Tet REFERENCES TTet_TipiEmlTel
);

SET TERM ^ ;

/* The services of a phone in one line, NULL when it has none. A category keeps only the services
   offered to it. Wording 2 gives the short descriptions, any other the long ones. */
CREATE PROCEDURE PQre_Get_TelSvc (iTelId INTEGER, iCagId INTEGER, iWording INTEGER)
RETURNS (sLista VARCHAR(1000))
AS
    DECLARE service D_LongText;
BEGIN
    FOR SELECT DISTINCT IIF(:iWording = 2, tet.sTetSDesc, tet.sTetLDesc)
        FROM TTetTel link
        JOIN TTet_TipiEmlTel tet ON tet.iTetId = link.iTetId + 0
        WHERE link.iTelId = :iTelId AND COALESCE(tet.iCagId = :iCagId, TRUE)
        ORDER BY 1
        INTO service
    DO sLista = COALESCE(sLista || ', ', '') || service;
    SUSPEND;
END^

/* The same for an e-mail address. */
CREATE PROCEDURE PQre_Get_EmlSvc (iEmlId INTEGER, iCagId INTEGER, iWording INTEGER)
RETURNS (sLista VARCHAR(1000))
AS
    DECLARE service D_LongText;
BEGIN
    FOR SELECT DISTINCT IIF(:iWording = 2, tet.sTetSDesc, tet.sTetLDesc)
        FROM TTetEml link
        JOIN TTet_TipiEmlTel tet ON tet.iTetId = link.iTetId + 0
        WHERE link.iEmlId = :iEmlId AND COALESCE(tet.iCagId = :iCagId, TRUE)
        ORDER BY 1
        INTO service
    DO sLista = COALESCE(sLista || ', ', '') || service;
    SUSPEND;
END^

SET TERM ; ^
