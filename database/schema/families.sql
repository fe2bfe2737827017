/* Parents and guardians, who are subjects themselves. */

/* Kinds of relationship; 22 is "not stated". */
CREATE TABLE TGpt_GradoParent (
    iGptId     D_Key CONSTRAINT PK_Gpt PRIMARY KEY,
    sGptSDesc  D_ShortText NOT NULL
);

/* Whether a parent has parental authority; 1 is yes. */
CREATE TABLE TPta_PatriaPotesta (
    iPtaId     D_Key CONSTRAINT PK_Pta PRIMARY KEY,
    sPtaLDesc  D_ShortText NOT NULL
);

/* Whether a parent is the guardian; 1 is yes. */
CREATE TABLE TTut_Tutorato (
    iTutId    D_Key CONSTRAINT PK_Tut PRIMARY KEY,
    sTutDesc  D_ShortText NOT NULL
);

/* The link from a subject (iAnaId) to a parent or guardian (iAnaId_P). */
CREATE TABLE TAnaGpt (
    iAnaGptId  D_Key CONSTRAINT PK_AnaGpt PRIMARY KEY,
    iAnaId     D_Key CONSTRAINT FK_AnaGpt_Ana REFERENCES TAna_Anagrafiche,
    iAnaId_P   D_Key CONSTRAINT FK_AnaGpt_Ana_Parent REFERENCES TAna_Anagrafiche,
    iGptId     D_Key DEFAULT 22 CONSTRAINT FK_AnaGpt_Gpt REFERENCES TGpt_GradoParent,
    dStart     D_Start,
    dEnd       D_End
);

/* The parental authority of a link. */
CREATE TABLE TAnaPta (
    iAnaPtaId  D_Key CONSTRAINT PK_AnaPta PRIMARY KEY,
    iAnaGptId  D_Key CONSTRAINT FK_AnaPta_AnaGpt REFERENCES TAnaGpt,
    iPtaId     D_Key DEFAULT 1 CONSTRAINT FK_AnaPta_Pta REFERENCES TPta_PatriaPotesta,
    dStart     D_Start,
    dEnd       D_End
);

/* The guardianship of a link. */
CREATE TABLE TAnaTut (
    iAnaTutId  D_Key CONSTRAINT PK_AnaTut PRIMARY KEY,
    iAnaGptId  D_Key CONSTRAINT FK_AnaTut_AnaGpt REFERENCES TAnaGpt,
    iTutId     D_Key DEFAULT 1 CONSTRAINT FK_AnaTut_Tut REFERENCES TTut_Tutorato,
    dStart     D_Start,
    dEnd       D_End
);
