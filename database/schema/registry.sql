/* The person registry: its subjects, and what is recorded about each of them. */

/* Sexes: 1 male, 2 female, 3 not stated. */
CREATE TABLE TSex_Sesso (
    iSexId     D_Key CONSTRAINT PK_Sex PRIMARY KEY,
    sSexLDesc  D_Code NOT NULL,
    sSexSDesc  VARCHAR(1) NOT NULL
);

/* Alive (1) or dead. */
CREATE TABLE TVom_VivoMorto (
    iVomId    D_Key CONSTRAINT PK_Vom PRIMARY KEY,
    sVomDesc  D_Code NOT NULL
);

/* Subjects: every person that the school knows. The index name and the control code are derived
   from the names and the birth date when a subject is saved (see platform/people). */
CREATE TABLE TAna_Anagrafiche (
    iAnaId              D_Key CONSTRAINT PK_Ana PRIMARY KEY,
    sAnaCognome         D_ShortText NOT NULL,
    sAnaNome            D_ShortText NOT NULL,
    sAnaCognomeNomeIdx  VARCHAR(120),
    dAnaNascita         DATE,
    iSrpcId             D_OptionalKey CONSTRAINT FK_Ana_Srpc REFERENCES TSrpc,
    iSexId              D_OptionalKey DEFAULT 3 CONSTRAINT FK_Ana_Sex REFERENCES TSex_Sesso,
    iVomId              D_OptionalKey DEFAULT 1 CONSTRAINT FK_Ana_Vom REFERENCES TVom_VivoMorto,
    sAnaCodFiscale      D_FiscalCode,
    iIOCtrlCode         INTEGER,
    lAnaConsPrivacy     D_Flag,
    sAnaPwPert          D_Code,
    dModified           D_Moment,
    dDelete             D_Moment
);
CREATE INDEX IX_Ana_CognomeNome ON TAna_Anagrafiche (sAnaCognome, sAnaNome);
CREATE INDEX IX_Ana_CognomeNomeIdx ON TAna_Anagrafiche (sAnaCognomeNomeIdx);
CREATE INDEX IX_Ana_Nascita ON TAna_Anagrafiche (dAnaNascita);

/* Categories: 1 pupils, 2 parents, 3 staff, 4 beneficiaries, 5 others, 6 adult education. */
CREATE TABLE TCag_AnaCateg (
    iCagId          D_Key CONSTRAINT PK_Cag PRIMARY KEY,
    sCagLDescZyros  VARCHAR(30) NOT NULL,
    sCagSDescZyros  D_Code NOT NULL,
    dEnd            D_End,
    dDelete         D_Moment
);

/* The categories of a subject, each with its registry code. A code may be empty, or used twice. */
CREATE TABLE TAnaCag (
    iAnaCagId    D_Key CONSTRAINT PK_AnaCag PRIMARY KEY,
    iAnaId       D_Key CONSTRAINT FK_AnaCag_Ana REFERENCES TAna_Anagrafiche,
    iCagId       D_Key CONSTRAINT FK_AnaCag_Cag REFERENCES TCag_AnaCateg,
    sAnaCagCode  VARCHAR(10),
    CONSTRAINT UQ_AnaCag UNIQUE (iAnaId, iCagId)
);
CREATE INDEX IX_AnaCag_Code ON TAnaCag (sAnaCagCode);

/* Civil statuses as they are worded. 1 and 2, 3 and 4, up to 9 and 10 are the masculine and the
   feminine form of one status. */
CREATE TABLE TStcOld (
    iStcOldId     D_Key CONSTRAINT PK_StcOld PRIMARY KEY,
    sStcOldSDesc  D_Code NOT NULL
);

/* Civil statuses regardless of sex. */
CREATE TABLE TStcNew (
    iStcNewId     D_Key CONSTRAINT PK_StcNew PRIMARY KEY,
    sStcNewSDesc  D_Code NOT NULL
);

/* One row for each civil status and sex. 14, 13 and 15 are the defaults of sexes 1, 2 and 3. */
CREATE TABLE TStcSex (
    iStcSexId  D_Key CONSTRAINT PK_StcSex PRIMARY KEY,
    iSexId     D_Key CONSTRAINT FK_StcSex_Sex REFERENCES TSex_Sesso,
    iStcOldId  D_Key CONSTRAINT FK_StcSex_StcOld REFERENCES TStcOld,
    iStcNewId  D_Key CONSTRAINT FK_StcSex_StcNew REFERENCES TStcNew
);

/* The civil status of a subject: one row at most. */
CREATE TABLE TAnaStc (
    iAnaStcId  D_Key CONSTRAINT PK_AnaStc PRIMARY KEY,
    iAnaId     D_Key CONSTRAINT FK_AnaStc_Ana REFERENCES TAna_Anagrafiche CONSTRAINT UQ_AnaStc UNIQUE,
    iStcSexId  D_Key CONSTRAINT FK_AnaStc_StcSex REFERENCES TStcSex
);

/* The citizenships of a subject. */
CREATE TABLE TAnaCitt (
    iAnaCittId  D_Key CONSTRAINT PK_AnaCitt PRIMARY KEY,
    iAnaId      D_Key CONSTRAINT FK_AnaCitt_Ana REFERENCES TAna_Anagrafiche,
    iStaId      D_Key CONSTRAINT FK_AnaCitt_Sta REFERENCES TSta_Stati,
    dStart      D_Start
);

/* Categories of professions. */
CREATE TABLE TPrfLeg (
    iPrfLegId     D_Key CONSTRAINT PK_PrfLeg PRIMARY KEY,
    sPrfLegSDesc  D_ShortText NOT NULL,
    sPrfLegLDesc  D_LongText
);

/* Professions. */
CREATE TABLE TPrf_Professioni (
    iPrfId     D_Key CONSTRAINT PK_Prf PRIMARY KEY,
    sPrfSDesc  D_ShortText NOT NULL,
    sPrfLDesc  D_LongText,
    dDelete    D_Moment
);

/* A profession within its category. */
CREATE TABLE TPrfLegPrf (
    iPrfLegPrfId    D_Key CONSTRAINT PK_PrfLegPrf PRIMARY KEY,
    iPrfLegId       D_Key CONSTRAINT FK_PrfLegPrf_PrfLeg REFERENCES TPrfLeg,
    iPrfId          D_Key CONSTRAINT FK_PrfLegPrf_Prf REFERENCES TPrf_Professioni,
    iPrfLegPrfPeso  INTEGER,
    dDelete         D_Moment,
    iLocked         D_Flag
);

/* The profession of a subject: one row at most. The row is saved with the subject, also when none was chosen. */
CREATE TABLE TAnaPrf (
    iAnaPrfId     D_Key CONSTRAINT PK_AnaPrf PRIMARY KEY,
    iAnaId        D_Key CONSTRAINT FK_AnaPrf_Ana REFERENCES TAna_Anagrafiche CONSTRAINT UQ_AnaPrf UNIQUE,
    iPrfLegPrfId  D_OptionalKey CONSTRAINT FK_AnaPrf_PrfLegPrf REFERENCES TPrfLegPrf,
    dStart        D_Start
);

/* Categories of study titles. */
CREATE TABLE TTsdLeg (
    iTsdLegId     D_Key CONSTRAINT PK_TsdLeg PRIMARY KEY,
    sTsdLegSDesc  D_ShortText NOT NULL
);

/* Study titles. */
CREATE TABLE TTsd_TitoloStudi (
    iTsdId     D_Key CONSTRAINT PK_Tsd PRIMARY KEY,
    sTsdSDesc  D_ShortText NOT NULL,
    sTsdLDesc  D_LongText,
    dDelete    D_Moment
);

/* A study title within its category. */
CREATE TABLE TTsdLegTsd (
    iTsdLegTsdId  D_Key CONSTRAINT PK_TsdLegTsd PRIMARY KEY,
    iTsdLegId     D_Key CONSTRAINT FK_TsdLegTsd_TsdLeg REFERENCES TTsdLeg,
    iTsdId        D_Key CONSTRAINT FK_TsdLegTsd_Tsd REFERENCES TTsd_TitoloStudi,
    dDelete       D_Moment,
    iLocked       D_Flag
);

/* The study title of a subject: one row at most. The row is saved with the subject, also when none was chosen. */
CREATE TABLE TAnaTsd (
    iAnaTsdId     D_Key CONSTRAINT PK_AnaTsd PRIMARY KEY,
    iAnaId        D_Key CONSTRAINT FK_AnaTsd_Ana REFERENCES TAna_Anagrafiche CONSTRAINT UQ_AnaTsd UNIQUE,
    iTsdLegTsdId  D_OptionalKey CONSTRAINT FK_AnaTsd_TsdLegTsd REFERENCES TTsdLegTsd,
    dStart        D_Start
);

/* No window edits the four tables that follow. The registry only clears a subject's rows from them
   when it deletes the subject. */

/* The groups that a subject is a member of. */
CREATE TABLE TAnaGrp (
    iAnaGrpId    D_Key CONSTRAINT PK_AnaGrp PRIMARY KEY,
    iAnaId       D_Key CONSTRAINT FK_AnaGrp_Ana REFERENCES TAna_Anagrafiche,
    sAnaGrpDesc  D_LongText
);

/* A subject's choice about religious education. */
CREATE TABLE TAnaRel (
    iAnaRelId    D_Key CONSTRAINT PK_AnaRel PRIMARY KEY,
    iAnaId       D_Key CONSTRAINT FK_AnaRel_Ana REFERENCES TAna_Anagrafiche,
    sAnaRelDesc  D_LongText
);

/* The electoral groups that a subject votes in. */
CREATE TABLE TAnaGre (
    iAnaGreId    D_Key CONSTRAINT PK_AnaGre PRIMARY KEY,
    iAnaId       D_Key CONSTRAINT FK_AnaGre_Ana REFERENCES TAna_Anagrafiche,
    sAnaGreDesc  D_LongText
);

/* A subject's matriculation sheets. */
CREATE TABLE TAnaSchMtr (
    iAnaSchMtrId    D_Key CONSTRAINT PK_AnaSchMtr PRIMARY KEY,
    iAnaId          D_Key CONSTRAINT FK_AnaSchMtr_Ana REFERENCES TAna_Anagrafiche,
    sAnaSchMtrDesc  D_LongText
);
