/* Fills an empty database with ten years of one institute. The words in braces are the school's sizes.
   Every sequence is still at its start, so the n-th row of a table gets the key 1000000 + n. */

/* Fifty municipalities in which everybody was born and lives, and the schools there. */
INSERT INTO TCap (iCapId, sCapValue) SELECT NEXT VALUE FOR G_TCap, 40000 + iNum FROM PYCounter(1, 50);

INSERT INTO TComCap (iComCapId, iSrpcId, iCapId)
SELECT NEXT VALUE FOR G_TComCap, iSrpcId, 1000000 + ROW_NUMBER() OVER (ORDER BY iSrpcId)
FROM (SELECT FIRST 50 iSrpcId FROM TSrpc
      WHERE iStaId = 1 AND iComId IS NOT NULL AND dEnd IS NULL AND COALESCE(dStart, '0001-01-01') < '1950-01-01'
        AND MOD(iSrpcId, 100) = 0);

UPDATE TSed_Sedi SET iComCapId = 1000001;

INSERT INTO TScu_Scuole (iScuId, sScuMecCod, sScuLDesc, iComCapId)
SELECT NEXT VALUE FOR G_TScu_Scuole, 'XXSS' || LPAD(iNum, 6, '0'), 'SCUOLA ' || iNum, 1000001 + MOD(iNum, 50)
FROM PYCounter(1, {staff});

/* The subjects: first the pupils, then as many mothers, as many fathers, and the staff. Odd numbers are male among
   pupils and staff. Surnames are made of three syllables, and come in no order. */
INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome, sAnaCognomeNomeIdx, iSexId, dAnaNascita, iSrpcId,
                              sAnaCodFiscale, iIOCtrlCode, lAnaConsPrivacy)
SELECT NEXT VALUE FOR G_TAna_Anagrafiche, surname, name, surname || ' ' || name, sex,
       CAST(IIF(iNum <= {pupils}, '{year}-01-01', '1995-01-01') AS DATE) - 4000 - MOD(iNum * 37, 4999),
       (SELECT iSrpcId FROM TComCap WHERE iComCapId = 1000001 + MOD(iNum, 50)),
       LEFT(surname, 6) || LPAD(iNum, 10, '0'), iNum, 1
FROM (SELECT iNum, sex,
             SUBSTRING('BABECACODEFAFEGAGILALOMAMONAPAPERIROSAVI' FROM 1 + 2 * MOD(iNum * 7, 20) FOR 2)
             || SUBSTRING('RBANDELDIRTOSCANTIMBERCOLLAZZOSSENZARDIGNOLVESTRI' FROM 1 + 3 * MOD(iNum, 13) FOR 3)
             || SUBSTRING('NILILOTINARESI' FROM 1 + 2 * MOD(iNum, 7) FOR 2) AS surname,
             SUBSTRING(IIF(sex = 1, 'MARCOPAOLOLUIGI', 'LAURAELENASOFIA') FROM 1 + 5 * MOD(iNum, 3) FOR 5) AS name
      FROM (SELECT iNum, DECODE((iNum - 1) / {pupils}, 1, 2, 2, 1, 2 - MOD(iNum, 2)) AS sex
            FROM PYCounter(1, 3 * {pupils} + {staff})));

INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId, sAnaCagCode)
SELECT NEXT VALUE FOR G_TAnaCag, 1000000 + iNum, category,
       LPAD(DECODE(category, 1, NEXT VALUE FOR GAnaCag_1, 2, NEXT VALUE FOR GAnaCag_2, NEXT VALUE FOR GAnaCag_3),
            10, '0')
FROM (SELECT iNum, DECODE((iNum - 1) / {pupils}, 0, 1, 1, 2, 2, 2, 3) AS category
      FROM PYCounter(1, 3 * {pupils} + {staff}));

INSERT INTO TAnaStc (iAnaStcId, iAnaId, iStcSexId)
SELECT NEXT VALUE FOR G_TAnaStc, iAnaId, IIF(iSexId = 1, 14, 13) FROM TAna_Anagrafiche;

INSERT INTO TAnaCitt (iAnaCittId, iAnaId, iStaId) SELECT NEXT VALUE FOR G_TAnaCitt, iAnaId, 1 FROM TAna_Anagrafiche;

INSERT INTO TAnaPrf (iAnaPrfId, iAnaId, iPrfLegPrfId)
SELECT NEXT VALUE FOR G_TAnaPrf, iAnaId, 101 + MOD(iAnaId, 5) FROM TAnaCag WHERE iCagId = 2;

INSERT INTO TAnaTsd (iAnaTsdId, iAnaId, iTsdLegTsdId)
SELECT NEXT VALUE FOR G_TAnaTsd, iAnaId, 101 + MOD(iAnaId, 5) FROM TAnaCag WHERE iCagId = 2;

INSERT INTO TAnaPer_Personale (iAnaPerId, iAnaCagId, iDwgId, iQuapId, iCalId)
SELECT NEXT VALUE FOR G_TAnaPer_Personale, iAnaCagId, 1000001, 1, 1 FROM TAnaCag WHERE iCagId = 3;

INSERT INTO TACom_Compensi (iAComId, iAnaPerId, iAnfId)
SELECT NEXT VALUE FOR G_TACom_Compensi, iAnaPerId, iAnfId
FROM TAnaPer_Personale JOIN TAnf_AnniFinanz ON iAnfValore BETWEEN {year} - 8 AND {year} + 1;

/* Each pupil has both parents, and the three share a residence. Everybody has a phone, an e-mail address and a note. */
INSERT INTO TAnaGpt (iAnaGptId, iAnaId, iAnaId_P, iGptId)
SELECT NEXT VALUE FOR G_TAnaGpt, 1000000 + pupil.iNum, 1000000 + pupil.iNum + parent.iNum * {pupils}, 3 - parent.iNum
FROM PYCounter(1, {pupils}) pupil CROSS JOIN PYCounter(1, 2) parent;

INSERT INTO TAnaPta (iAnaPtaId, iAnaGptId) SELECT NEXT VALUE FOR G_TAnaPta, iAnaGptId FROM TAnaGpt;

INSERT INTO TAnaTut (iAnaTutId, iAnaGptId) SELECT NEXT VALUE FOR G_TAnaTut, iAnaGptId FROM TAnaGpt;

INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo)
SELECT NEXT VALUE FOR G_TAbt_Abitaz, 1000001 + MOD(iNum, 50), 'VIA DEL MULINO ' || iNum FROM PYCounter(1, {pupils});

INSERT INTO TAnaAbt (iAnaAbtId, iAnaId, iAbtId)
SELECT NEXT VALUE FOR G_TAnaAbt, 1000000 + iNum, 1000001 + MOD(iNum - 1, {pupils}) FROM PYCounter(1, 3 * {pupils});

INSERT INTO TAbtLoc (iAbtLocId, iAnaAbtId, iLocId) SELECT NEXT VALUE FOR G_TAbtLoc, iAnaAbtId, 1 FROM TAnaAbt;

INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono)
SELECT NEXT VALUE FOR G_TTel_Telefono, iAnaId, 2, '300 ' || iAnaId FROM TAna_Anagrafiche;

INSERT INTO TTetTel (iTetTelId, iTelId, iTetId) SELECT NEXT VALUE FOR G_TTetTel, iTelId, 2 FROM TTel_Telefono;

INSERT INTO TEml_Email (iEmlId, iAnaId, sEmlEmail)
SELECT NEXT VALUE FOR G_TEml_Email, iAnaId, iAnaId || '@example.org' FROM TAna_Anagrafiche;

INSERT INTO TTetEml (iTetEmlId, iEmlId, iTetId) SELECT NEXT VALUE FOR G_TTetEml, iEmlId, 1 FROM TEml_Email;

INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, sXValTesto)
SELECT NEXT VALUE FOR G_TXVal_ValoriCA, iAnaId, 1, 'NOTA' FROM TAna_Anagrafiche;

/* Twelve school subjects, all of them in each of forty plans: the first five are followed, one for each course year,
   and the others are those of other tracks and of past years. */
INSERT INTO TMat_Materie (iMatId, sMatLDesc, sMatSDesc)
SELECT NEXT VALUE FOR G_TMat_Materie, 'MATERIA ' || iNum, 'M' || iNum FROM PYCounter(1, 12);

INSERT INTO TMatRma (iMatRmaId, iMatId, iMatId_p) SELECT NEXT VALUE FOR G_TMatRma, iMatId, iMatId FROM TMat_Materie;

INSERT INTO TPst_PianiStudio (iPstId, sPstLDesc, iIndId)
SELECT NEXT VALUE FOR G_TPst_PianiStudio, 'PIANO ' || iNum, 1 FROM PYCounter(1, 40);

INSERT INTO TMatRmaPst (iMatRmaPstId, iPstId, iMatRmaId, iMatRmaPstOrdine, iOanId, iCmaId)
SELECT NEXT VALUE FOR G_TMatRmaPst, iPstId, iMatRmaId, iMatRmaId - 1000000, 3, 1
FROM TPst_PianiStudio CROSS JOIN TMatRma;

/* The classes, with their councils and 25 pupils each. From one year to the next the oldest pupils make room. */
INSERT INTO TSez_Sezioni (iSezId, sSezLDesc, sSezSDesc)
SELECT NEXT VALUE FOR G_TSez_Sezioni, 'S' || iNum, 'S' || iNum FROM PYCounter(1, ({classes} + 4) / 5);

INSERT INTO TCls_Classi (iClsId, iDwgId, iDwgSedId, iAcsId, iSezId, iClsOrdine, dStart, dEnd)
SELECT NEXT VALUE FOR G_TCls_Classi, 1000002, 1000011, 1 + MOD(iNum, 5), 1000001 + iNum / 5, iNum + 1,
       dAnsZyrosInizio, dAnsZyrosFine
FROM TAns_AnniScolast LEFT JOIN PYCounter(0, {classes} - 1) ON TRUE
WHERE iAnsValore BETWEEN {year} - 9 AND {year};

INSERT INTO TClsPst (iClsPstId, iClsId, iPstId, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsPst, iClsId, 1000000 + iAcsId, dStart, dEnd FROM TCls_Classi;

INSERT INTO TClsMatAna (iClsMatAnaId, iClsId, iMatId, iAnaId, iClsMatAnaOre, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsMatAna, iClsId, iMatId, 1000001 + 3 * {pupils} + MOD(12 * iClsOrdine + iMatId, {staff}), 3,
       dStart, dEnd
FROM TCls_Classi CROSS JOIN TMat_Materie;

INSERT INTO TSit_Situazioni (iSitId, iAnaId, iClsPstId, sSitLibAss, dStart, dEnd)
SELECT NEXT VALUE FOR G_TSit_Situazioni, pupil, iClsPstId, LPAD(pupil, 8, '0'), dStart, dEnd
FROM (SELECT iClsPstId, dStart, dEnd,
             1000000 + ({year} - EXTRACT(YEAR FROM dStart)) * (({pupils} - 25 * {classes}) / 9)
                     + 25 * (iClsOrdine - 1) + iNum AS pupil
      FROM TClsPst JOIN TCls_Classi USING (iClsId, dStart, dEnd) LEFT JOIN PYCounter(1, 25) ON TRUE);

/* Two sessions a year. In the first every class has every subject with three components, and ten marks a pupil. */
INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc)
SELECT NEXT VALUE FOR G_TCmp_Componenti, DECODE(iNum, 1, 'SCRITTO', 2, 'ORALE', 'PRATICO') FROM PYCounter(1, 3);

INSERT INTO TCmpSca (iCmpScaId, iScaId, iCmpId, iCmpScaOrdine)
SELECT NEXT VALUE FOR G_TCmpSca, 1, iCmpId, iCmpId - 1000000 FROM TCmp_Componenti;

INSERT INTO TLiv_Livelli (iLivId, sLivLDesc, sLivSDesc)
SELECT NEXT VALUE FOR G_TLiv_Livelli, iNum, iNum FROM PYCounter(1, 10);

INSERT INTO TScaLiv (iScaLivId, iScaId, iLivId, iScaLivOrd, iScaLivValore)
SELECT NEXT VALUE FOR G_TScaLiv, 1, 1000000 + iNum, iNum, iNum FROM PYCounter(1, 10);

INSERT INTO TSes_Sessione (iSesId, sSesDesc)
SELECT NEXT VALUE FOR G_TSes_Sessione, 'QUADRIMESTRE ' || iNum FROM PYCounter(1, 2);

INSERT INTO TAnsSesDwg (iAnsSesDwgId, iAnsId, iDwgId, iSesId, iSfiId, iAnsSesDwgOrdine)
SELECT NEXT VALUE FOR G_TAnsSesDwg, iAnsId, 1000002, 1000000 + iNum, iNum, iNum
FROM TAns_AnniScolast LEFT JOIN PYCounter(1, 2) ON TRUE
WHERE iAnsValore BETWEEN {year} - 9 AND {year};

INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId, iClsSesVot, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsSes, iAnsSesDwgId, iClsId, 1, dStart, dEnd
FROM TAnsSesDwg JOIN TAns_AnniScolast USING (iAnsId) JOIN TCls_Classi ON dStart = dAnsZyrosInizio;

INSERT INTO TClsSesMat (iClsSesMatId, iClsSesId, iMatRmaId, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsSesMat, iClsSesId, iMatRmaId, dStart, dEnd
FROM TClsSes JOIN TAnsSesDwg USING (iAnsSesDwgId) LEFT JOIN TMatRma ON TRUE
WHERE iAnsSesDwgOrdine = 1;

INSERT INTO TClsMatCmp (iClsMatCmpId, iClsSesMatId, iCmpScaId, dStart, dEnd)
SELECT NEXT VALUE FOR G_TClsMatCmp, iClsSesMatId, iCmpScaId, dStart, dEnd FROM TClsSesMat LEFT JOIN TCmpSca ON TRUE;

/* Outer joins, to fix their order: the statistics of the indexes still tell of empty tables. */
INSERT INTO TVot_Voti (iVotId, iClsMatCmpId, iAnaId, iScaLivId)
SELECT NEXT VALUE FOR G_TVot_Voti, iClsMatCmpId, iAnaId, 1000005 + MOD(iAnaId + iClsMatCmpId, 5)
FROM (SELECT * FROM TClsSesMat WHERE iMatRmaId <= 1000010) subject
LEFT JOIN TClsMatCmp component ON component.iClsSesMatId = subject.iClsSesMatId AND component.iCmpScaId = 1000001
LEFT JOIN TClsSes USING (iClsSesId)
LEFT JOIN TClsPst USING (iClsId)
LEFT JOIN TSit_Situazioni USING (iClsPstId)
