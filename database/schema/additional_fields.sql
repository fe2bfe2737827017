/* Additional fields: data that a school keeps beyond the fixed columns. */

/* Definitions. Each extends the table that sXDefTabella names in capitals: for the subjects of one
   registry category, or for all of them when it has none. */
CREATE TABLE TXDef_DefCA (
    iXDefId       D_Key CONSTRAINT PK_XDef PRIMARY KEY,
    sXDefSDesc    D_ShortText NOT NULL,
    sXDefTabella  VARCHAR(31) NOT NULL,
    iCagId        D_OptionalKey CONSTRAINT FK_XDef_Cag REFERENCES TCag_AnaCateg,
    iXDefOrdine   D_Position
);

/* Value tables: the pick lists. */
CREATE TABLE TXTab_Tabelle (
    iXTabId    D_Key CONSTRAINT PK_XTab PRIMARY KEY,
    sXTabNome  D_ShortText NOT NULL
);

/* The entries of a value table. */
CREATE TABLE TXTvl_ValoriTab (
    iXTvlId    D_Key CONSTRAINT PK_XTvl PRIMARY KEY,
    iXTabId    D_Key CONSTRAINT FK_XTvl_XTab REFERENCES TXTab_Tabelle,
    sXTvlDesc  D_LongText NOT NULL
);

/* The value table of a definition. A definition without one takes free text. */
CREATE TABLE TXDefTab (
    iXDefTabId  D_Key CONSTRAINT PK_XDefTab PRIMARY KEY,
    iXDefId     D_Key CONSTRAINT FK_XDefTab_XDef REFERENCES TXDef_DefCA,
    iXTabId     D_Key CONSTRAINT FK_XDefTab_XTab REFERENCES TXTab_Tabelle,
    CONSTRAINT UQ_XDefTab UNIQUE (iXDefId)
);

/* A subject's value for a definition: the text typed, or the entry picked. */
CREATE TABLE TXVal_ValoriCA (
    iXValId     D_Key CONSTRAINT PK_XVal PRIMARY KEY,
    iAnaId      D_Key CONSTRAINT FK_XVal_Ana REFERENCES TAna_Anagrafiche ON DELETE CASCADE,
    iXDefId     D_Key CONSTRAINT FK_XVal_XDef REFERENCES TXDef_DefCA,
    sXValTesto  D_Note,
    iXTvlId     D_OptionalKey CONSTRAINT FK_XVal_XTvl REFERENCES TXTvl_ValoriTab,
    CONSTRAINT UQ_XVal UNIQUE (iAnaId, iXDefId)
);
