/* Staff: what is recorded about the subjects of category 3. */

/* Payroll categories. */
CREATE TABLE TCal_CatLiquid (
    iCalId         D_Key CONSTRAINT PK_Cal PRIMARY KEY,
    sCalSDesc      D_ShortText NOT NULL,
    iCalZyrosCode  INTEGER NOT NULL
);

/* Staff qualifications. */
CREATE TABLE TQuap_QualPers (
    iQuapId        D_Key CONSTRAINT PK_Quap PRIMARY KEY,
    sQuapLDesc     D_LongText NOT NULL,
    iQuapUserCode  INTEGER NOT NULL
);

/* Kinds of staff: 1 teaching, 2 non-teaching. */
CREATE TABLE TDct_DocenteAta (
    iDctId      D_Key CONSTRAINT PK_Dct PRIMARY KEY,
    sDctLDesc   D_ShortText NOT NULL,
    iDctCodice  INTEGER NOT NULL
);

/* Staff rows, under the aggregate institute. No window edits the kind, so a new member is a teacher.
   Here and below an iStab column is a state: 1 active, 2 no longer. */
CREATE TABLE TAnaPer_Personale (
    iAnaPerId    D_Key CONSTRAINT PK_AnaPer PRIMARY KEY,
    iAnaCagId    D_Key CONSTRAINT FK_AnaPer_AnaCag REFERENCES TAnaCag,
    iDwgId       D_OptionalKey CONSTRAINT FK_AnaPer_Dwg REFERENCES TDwg_DataOwnerGrp,
    iDctId       D_Key DEFAULT 1 CONSTRAINT FK_AnaPer_Dct REFERENCES TDct_DocenteAta,
    iCalId       D_OptionalKey CONSTRAINT FK_AnaPer_Cal REFERENCES TCal_CatLiquid,
    iQuapId      D_OptionalKey CONSTRAINT FK_AnaPer_Quap REFERENCES TQuap_QualPers,
    iStabPerId   INTEGER DEFAULT 1 NOT NULL,
    iStabQolmId  INTEGER DEFAULT 1 NOT NULL
);

/* The financial years in which a staff member may be paid a compensation. */
CREATE TABLE TACom_Compensi (
    iAComId    D_Key CONSTRAINT PK_ACom PRIMARY KEY,
    iAnaPerId  D_Key CONSTRAINT FK_ACom_AnaPer REFERENCES TAnaPer_Personale ON DELETE CASCADE,
    iAnfId     D_Key CONSTRAINT FK_ACom_Anf REFERENCES TAnf_AnniFinanz,
    iStabId    INTEGER DEFAULT 1 NOT NULL
);

/* The periods of service of a staff member. No window edits them. */
CREATE TABLE TAPer_Personale (
    iAPerId    D_Key CONSTRAINT PK_APer PRIMARY KEY,
    iAnaPerId  D_Key CONSTRAINT FK_APer_AnaPer REFERENCES TAnaPer_Personale ON DELETE CASCADE,
    dStart     D_Start,
    dEnd       D_End
);
