/* The lookup rows of the person registry. */

INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (1, 'ALUNNI', 'ALUNNO');
INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (2, 'GENITORI / TUTORI', 'GENITORE / TUTORE');
INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (3, 'PERSONALE', 'PERSONALE');
INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (4, 'BENEFICIARI', 'BENEFICIARIO');
INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (5, 'ALTRI SOGGETTI', 'ALTRO');
INSERT INTO TCag_AnaCateg (iCagId, sCagLDescZyros, sCagSDescZyros) VALUES (6, 'EDA', 'EDA');

INSERT INTO TSex_Sesso (iSexId, sSexLDesc, sSexSDesc) VALUES (1, 'MASCHIO', 'M');
INSERT INTO TSex_Sesso (iSexId, sSexLDesc, sSexSDesc) VALUES (2, 'FEMMINA', 'F');
INSERT INTO TSex_Sesso (iSexId, sSexLDesc, sSexSDesc) VALUES (3, 'NON INDICATO', '-');

INSERT INTO TVom_VivoMorto (iVomId, sVomDesc) VALUES (1, 'VIVENTE');
INSERT INTO TVom_VivoMorto (iVomId, sVomDesc) VALUES (2, 'NON VIVENTE');

INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (1, 'CELIBE');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (2, 'NUBILE');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (3, 'CONIUGATO');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (4, 'CONIUGATA');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (5, 'VEDOVO');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (6, 'VEDOVA');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (7, 'SEPARATO');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (8, 'SEPARATA');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (9, 'DIVORZIATO');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (10, 'DIVORZIATA');
INSERT INTO TStcOld (iStcOldId, sStcOldSDesc) VALUES (11, 'NON INDICATO');

INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (1, 'CELIBE/NUBILE');
INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (2, 'CONIUGATO/A');
INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (3, 'VEDOVO/A');
INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (4, 'SEPARATO/A');
INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (5, 'DIVORZIATO/A');
INSERT INTO TStcNew (iStcNewId, sStcNewSDesc) VALUES (6, 'NON INDICATO');

/* The odd forms are masculine and the even ones feminine; then come the three defaults. */
INSERT INTO TStcSex (iStcSexId, iSexId, iStcOldId, iStcNewId)
SELECT iNum, 2 - MOD(iNum, 2), iNum, (iNum + 1) / 2 FROM PYCounter(1, 10);
INSERT INTO TStcSex (iStcSexId, iSexId, iStcOldId, iStcNewId) VALUES (13, 2, 11, 6);
INSERT INTO TStcSex (iStcSexId, iSexId, iStcOldId, iStcNewId) VALUES (14, 1, 11, 6);
INSERT INTO TStcSex (iStcSexId, iSexId, iStcOldId, iStcNewId) VALUES (15, 3, 11, 6);

INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (1, 'PADRE');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (2, 'MADRE');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (3, 'NONNO');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (4, 'NONNA');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (5, 'ZIO');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (6, 'ZIA');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (7, 'FRATELLO');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (8, 'SORELLA');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (9, 'AFFIDATARIO');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (10, 'TUTORE LEGALE');
INSERT INTO TGpt_GradoParent (iGptId, sGptSDesc) VALUES (22, 'NON INDICATA');

INSERT INTO TPta_PatriaPotesta (iPtaId, sPtaLDesc) VALUES (1, 'SI');
INSERT INTO TPta_PatriaPotesta (iPtaId, sPtaLDesc) VALUES (2, 'NO');

INSERT INTO TTut_Tutorato (iTutId, sTutDesc) VALUES (1, 'SI');
INSERT INTO TTut_Tutorato (iTutId, sTutDesc) VALUES (2, 'NO');

INSERT INTO TLoc_Locazioni (iLocId, sLocSDesc) VALUES (1, 'RESIDENZA');
INSERT INTO TLoc_Locazioni (iLocId, sLocSDesc) VALUES (2, 'DOMICILIO');
INSERT INTO TLoc_Locazioni (iLocId, sLocSDesc) VALUES (3, 'RECAPITO');
INSERT INTO TLoc_Locazioni (iLocId, sLocSDesc) VALUES (4, 'LAVORO');

INSERT INTO TTnc_TelNumCat (iTncId, sTncDesc) VALUES (1, 'FISSO');
INSERT INTO TTnc_TelNumCat (iTncId, sTncDesc) VALUES (2, 'CELLULARE');
INSERT INTO TTnc_TelNumCat (iTncId, sTncDesc) VALUES (3, 'UFFICIO');
INSERT INTO TTnc_TelNumCat (iTncId, sTncDesc) VALUES (4, 'FAX');

INSERT INTO TTet_TipiEmlTel (iTetId, sTetLDesc, sTetSDesc, iTetScope, iCagId)
    VALUES (1, 'COMUNICAZIONI DELLA SCUOLA', 'COMUNICAZIONI', 0, NULL);
INSERT INTO TTet_TipiEmlTel (iTetId, sTetLDesc, sTetSDesc, iTetScope, iCagId)
    VALUES (2, 'CHIAMATE DI EMERGENZA', 'EMERGENZE', 2, NULL);
INSERT INTO TTet_TipiEmlTel (iTetId, sTetLDesc, sTetSDesc, iTetScope, iCagId)
    VALUES (3, 'INVIO DELLE CIRCOLARI', 'CIRCOLARI', 1, NULL);
INSERT INTO TTet_TipiEmlTel (iTetId, sTetLDesc, sTetSDesc, iTetScope, iCagId)
    VALUES (4, 'AVVISI DI ASSENZA', 'ASSENZE', 0, 2);
INSERT INTO TTet_TipiEmlTel (iTetId, sTetLDesc, sTetSDesc, iTetScope, iCagId)
    VALUES (5, 'CONVOCAZIONI PER SUPPLENZE', 'SUPPLENZE', 0, 3);

INSERT INTO TPrfLeg (iPrfLegId, sPrfLegSDesc) VALUES (1, 'LAVORO DIPENDENTE');
INSERT INTO TPrfLeg (iPrfLegId, sPrfLegSDesc) VALUES (2, 'LAVORO AUTONOMO');
INSERT INTO TPrfLeg (iPrfLegId, sPrfLegSDesc) VALUES (3, 'CONDIZIONE NON PROFESSIONALE');

INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (1, 'IMPIEGATO');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (2, 'INSEGNANTE');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (3, 'OPERAIO');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (4, 'ARTIGIANO');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (5, 'COMMERCIANTE');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (6, 'LIBERO PROFESSIONISTA');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (7, 'PENSIONATO');
INSERT INTO TPrf_Professioni (iPrfId, sPrfSDesc) VALUES (8, 'IN CERCA DI OCCUPAZIONE');
UPDATE TPrf_Professioni SET sPrfLDesc = sPrfSDesc;
INSERT INTO TPrfLegPrf (iPrfLegPrfId, iPrfId, iPrfLegId, iLocked)
SELECT 100 + iPrfId, iPrfId, CASE WHEN iPrfId <= 3 THEN 1 WHEN iPrfId <= 6 THEN 2 ELSE 3 END, 1 FROM TPrf_Professioni;

INSERT INTO TTsdLeg (iTsdLegId, sTsdLegSDesc) VALUES (1, 'SCUOLA DELL''OBBLIGO');
INSERT INTO TTsdLeg (iTsdLegId, sTsdLegSDesc) VALUES (2, 'SCUOLA SUPERIORE');
INSERT INTO TTsdLeg (iTsdLegId, sTsdLegSDesc) VALUES (3, 'UNIVERSITÀ');

INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (1, 'LICENZA ELEMENTARE');
INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (2, 'LICENZA MEDIA');
INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (3, 'QUALIFICA PROFESSIONALE');
INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (4, 'DIPLOMA');
INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (5, 'LAUREA');
INSERT INTO TTsd_TitoloStudi (iTsdId, sTsdSDesc) VALUES (6, 'DOTTORATO DI RICERCA');
UPDATE TTsd_TitoloStudi SET sTsdLDesc = sTsdSDesc;
INSERT INTO TTsdLegTsd (iTsdLegTsdId, iTsdId, iTsdLegId, iLocked)
SELECT 100 + iTsdId, iTsdId, (iTsdId + 1) / 2, 1 FROM TTsd_TitoloStudi;

INSERT INTO TDct_DocenteAta (iDctId, sDctLDesc, iDctCodice) VALUES (1, 'DOCENTE', 1);
INSERT INTO TDct_DocenteAta (iDctId, sDctLDesc, iDctCodice) VALUES (2, 'ATA', 2);

INSERT INTO TCal_CatLiquid (iCalId, sCalSDesc, iCalZyrosCode) VALUES (1, 'TEMPO INDETERMINATO', 10);
INSERT INTO TCal_CatLiquid (iCalId, sCalSDesc, iCalZyrosCode) VALUES (2, 'SUPPLENZA ANNUALE', 20);
INSERT INTO TCal_CatLiquid (iCalId, sCalSDesc, iCalZyrosCode) VALUES (3, 'SUPPLENZA BREVE', 30);

INSERT INTO TQuap_QualPers (iQuapId, sQuapLDesc, iQuapUserCode) VALUES (1, 'DOCENTE', 10);
INSERT INTO TQuap_QualPers (iQuapId, sQuapLDesc, iQuapUserCode) VALUES (2, 'DOCENTE DI SOSTEGNO', 20);
INSERT INTO TQuap_QualPers (iQuapId, sQuapLDesc, iQuapUserCode) VALUES (3, 'ASSISTENTE AMMINISTRATIVO', 30);
INSERT INTO TQuap_QualPers (iQuapId, sQuapLDesc, iQuapUserCode) VALUES (4, 'COLLABORATORE SCOLASTICO', 40);
