/* The two calendars of a school. */

/* School years, numbered by the calendar year in which they start. Lessons run from dAnsInizio to
   dAnsFine. The year window, dAnsZyrosInizio to dAnsZyrosFine, runs from 1 September to 31 August:
   a class, an enrolment or a council row belongs to the year whose window holds its dStart. */
CREATE TABLE TAns_AnniScolast (
    iAnsId           D_Key CONSTRAINT PK_Ans PRIMARY KEY,
    iAnsValore       INTEGER NOT NULL CONSTRAINT UQ_Ans_Valore UNIQUE,
    dAnsInizio       DATE,
    dAnsFine         DATE,
    dAnsZyrosInizio  DATE NOT NULL CONSTRAINT UQ_Ans_ZyrosInizio UNIQUE,
    dAnsZyrosFine    DATE NOT NULL,
    sAnsNote         D_Note
);

/* The school years with their display text, such as "2025/2026". */
CREATE VIEW VAns_AnniScolast AS
SELECT iAnsId, iAnsValore, CAST(iAnsValore || '/' || (iAnsValore + 1) AS VARCHAR(9)) AS sAnsAnnoDesc,
       dAnsInizio, dAnsFine, dAnsZyrosInizio, dAnsZyrosFine, sAnsNote
FROM TAns_AnniScolast;

/* Financial years, which are calendar years. */
CREATE TABLE TAnf_AnniFinanz (
    iAnfId      D_Key CONSTRAINT PK_Anf PRIMARY KEY,
    iAnfValore  INTEGER NOT NULL CONSTRAINT UQ_Anf_Valore UNIQUE
);
