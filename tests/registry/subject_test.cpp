#include "tests/registry/registry_test.h"

#include "platform/people/names.h"
#include "registry/switches.h"

#include <QLineEdit>

using namespace example;
using testing::ElementsAre;

class Subjects : public RegistryTest
{
protected:
    void StartNew(const QString &surname, const QString &name, const QString &birthDate)
    {
        clerk.Trigger("frAnaSubject/xacInsert");
        clerk.Type("xdeCognome", surname);
        clerk.Type("xdeNome", name);
        clerk.Type("xdeDataNascita", birthDate);
    }
    void Save() { clerk.Trigger("frAnaSubject/xacPost"); }
    void Delete()
    {
        clerk.Expect("Confermi la cancellazione").Press("Sì");
        clerk.Trigger("frAnaSubject/xacDelete");
    }

    /// Columns of the current subject's own row and of those that it has one of.
    QString OfCurrent(const QString &columns)
    {
        const QString sql = R"(
            SELECT %1
            FROM TAna_Anagrafiche ana
            JOIN TAnaCag USING (iAnaId)
            LEFT JOIN TAnaStc USING (iAnaId)
            LEFT JOIN TAnaPrf USING (iAnaId)
            LEFT JOIN TAnaTsd USING (iAnaId)
            LEFT JOIN TSrpc USING (iSrpcId)
            WHERE iAnaId = :iAnaId)";
        return StoredRows(sql.arg(columns), {{"iAnaId", Data().GetValueIAnaId()}}).join('\n');
    }
    /// As place 900000, from 2015.
    void RefoundBazzanoInModena()
    {
        Sql(R"(INSERT INTO TSrpc (iSrpcId, iStaId, iProId, iComId, dStart)
               SELECT 900000, 1, (SELECT iProId FROM TPro_Province WHERE sProSigla = 'MO'), iComId, '2015-01-01'
               FROM TCom_Comuni WHERE sComDesc = 'BAZZANO')");
    }

    const int subjectsAtFirst = Count("TAna_Anagrafiche");
};

TEST_F(Subjects, APupilIsEnteredByKeyboardAloneAndDeleted)
{
    OpenAll(afi_CAG_Alunni);
    clerk.Key("Ins");
    for (const char *text : {"d'angiò", "anna maria", "05032012", "imola", "f", "celibe", "", "", "", "licenza m"}) {
        clerk.TypeHere(text);
        clerk.Key("Return");
    }
    clerk.TypeHere("operaio");
    clerk.Key("Ctrl+S");

    EXPECT_EQ(OfCurrent("sAnaCognome, sAnaNome, sAnaCognomeNomeIdx, dAnaNascita, sSrpcCodCata, iSexId, iVomId"),
              "D'ANGIÒ|ANNA MARIA|DANGIO ANNAMARIA|05/03/2012|E289|2|1");
    EXPECT_EQ(OfCurrent("iCagId, sAnaCagCode, iStcSexId, iTsdLegTsdId, iPrfLegPrfId"), "1|0000000309|2|102|103");
    EXPECT_EQ(clerk.Text("xdlStatoCivile"), "NUBILE");
    EXPECT_EQ(clerk.Text("xdlPrf"), "OPERAIO");

    Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst);
}

TEST_F(Subjects, NeedOnlyTheirNames)
{
    OpenAll(afi_CAG_Tutori);
    StartNew("", "", "");
    for (const auto &[refusal, edit, text] : {std::tuple("Il cognome non può essere vuoto", "xdeCognome", "NERI"),
                                              {"Il nome non può essere vuoto", "xdeNome", "UGO"}}) {
        clerk.Expect(refusal);
        Save();
        EXPECT_EQ(clerk.Focused(), edit);
        // Nor does what cannot be seen make a name.
        clerk.Paste("\u3164\u200B");
        clerk.Expect(refusal);
        Save();
        EXPECT_EQ(clerk.Focused(), edit);
        clerk.Type(edit, text);
    }
    // A birth date that nobody knows is passed over, with Tab as by the save.
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xdeDataNascita");
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xdcLocoNas");
    Save();
    EXPECT_EQ(OfCurrent("sAnaNome, dAnaNascita, iSrpcId, iSexId, iStcSexId, iCagId"), "UGO|||3|15|2");
}

TEST_F(Subjects, KeepTheBirthDateThatTheClerkErased)
{
    OpenOn(afi_CAG_Tutori, person::mother);
    for (const auto &[typed, keys] : {std::pair("", "Ctrl+S"), {"", "Tab"}, {" ", "Ctrl+S"}}) {
        SCOPED_TRACE(keys);
        clerk.Type("xdeDataNascita", typed);
        clerk.Expect("La data di nascita non può essere vuota");
        clerk.Key(keys);
        EXPECT_EQ(clerk.Focused(), "xdeDataNascita");
        EXPECT_EQ(OfCurrent("dAnaNascita"), "20/05/1978");
    }
    clerk.Type("xdeDataNascita", "21051978");
    Save();
    EXPECT_EQ(OfCurrent("dAnaNascita"), "21/05/1978");
}

TEST_F(Subjects, ANewSurnameAndBirthplaceBringWhatIsDerivedFromThem)
{
    OpenOn(afi_CAG_Tutori, person::mother);
    clerk.Type("xdeCognome", "AAROE");
    clerk.Pick("xdcLocoNas", "MODENA");
    Save();

    TPuxAnaIoccGen controlCode;
    controlCode.SetCognome("AAROE");
    controlCode.SetNome("LAURA");
    controlCode.SetDataNascita({1978, 5, 20});
    EXPECT_EQ(OfCurrent("sAnaCognomeNomeIdx, iIOCtrlCode, sSrpcCodCata, sAnaPwPert, iStcSexId"),
              QString("AAROE LAURA|%1|F257|PAPAVERO|4").arg(controlCode.Generate()));
    EXPECT_EQ(Data().GetValueIAnaId(), person::mother);
    EXPECT_EQ(Data().xqcAnaBase->Position(), 0);
}

TEST_F(Subjects, KeepAConsentThatWasGivenAfterTheWindowReadThem)
{
    Sql("UPDATE TAna_Anagrafiche SET lAnaConsPrivacy = 0");
    OpenOn(afi_CAG_Tutori, person::mother);
    clerk.Type("xdeNome", "LAURA MARIA");
    Sql("UPDATE TAna_Anagrafiche SET lAnaConsPrivacy = 1");
    clerk.Expect("è stato modificato");
    Save();
    EXPECT_EQ(OfCurrent("sAnaNome, lAnaConsPrivacy"), "LAURA|1");

    clerk.Key("F5");
    EXPECT_EQ(clerk.Text("xdeNome"), "LAURA MARIA");
    Save();
    EXPECT_EQ(OfCurrent("sAnaNome, lAnaConsPrivacy"), "LAURA MARIA|1");
}

TEST_F(Subjects, OneBornAbroadKeepsHerStateUntilAnotherPlaceIsChosen)
{
    OpenOn(afi_CAG_Alunni, person::bornAbroad);
    EXPECT_EQ(clerk.Text("xdcLocoNas"), "ROMANIA");
    clerk.Type("xdeNome", "IOANA MARIA");
    Save();
    EXPECT_EQ(OfCurrent("sAnaNome, sSrpcCodCata"), "IOANA MARIA|Z129");

    // Typing takes a place of the state that the search opens on, which is hers; F8 turns to the state of the text.
    const auto chosenBySearch = [&](const QString &typed, const QString &state, const QString &listed) {
        clerk.Type("xdcLocoNas", typed);
        clerk.Expect(QString("«%1» è un luogo di un altro stato (%2): premere F8 per trovarlo.").arg(typed, state));
        clerk.Key("Tab");
        clerk.Expect("Luogo di nascita").Then([&] {
            EXPECT_EQ(clerk.Text("cbStato"), state);
            EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(listed));
            clerk.Key("Return");
        });
        clerk.Key("F8");
        Save();
    };
    chosenBySearch("imola", "ITALIA", "IMOLA|BO");
    EXPECT_EQ(OfCurrent("sSrpcCodCata"), "E289");

    for (const auto &[place, code] : {std::pair("modena", "F257"), {"", ""}}) {
        clerk.Type("xdcLocoNas", place);
        Save();
        EXPECT_EQ(OfCurrent("sSrpcCodCata"), code);
    }
    chosenBySearch("romania", "ROMANIA", "ROMANIA|EE");
    EXPECT_EQ(OfCurrent("sSrpcCodCata"), "Z129");

    clerk.Type("xdcLocoNas", "atlantide");
    clerk.Expect("Nessun elemento corrisponde a «atlantide»");
    Save();
}

TEST_F(Subjects, TabGoesRoundTheSubjectsOwnFields)
{
    OpenAll(afi_CAG_Tutori);
    clerk.Focus("xdlPrf");
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xdeCognome");
    clerk.Key("F2, Shift+Tab");
    EXPECT_EQ(clerk.Focused(), "xdlPrf");
    clerk.Key("Esc, F12");
    EXPECT_EQ(clerk.Focused(), "grFrame");
    clerk.Key("Ins, Shift+Tab");
    EXPECT_EQ(clerk.Focused(), "xdfFraQua");
}

TEST_F(Subjects, TitleAndProfessionStayWithOneWhoLeavesTheFilter)
{
    OpenWith([&] {
        Begin(afi_CAG_Tutori, true);
        clerk.Choose("cbBYop", "=");
        clerk.Type("mdBY", "1982");
        Apply();
    });
    GoTo(person::motherOfNeverEnrolled);
    const int titles = Count("TAnaTsd");
    clerk.Pick("xdlTsd", "DOTTORATO");
    clerk.Type("xdlPrf", "ARTIGIANO");
    clerk.Type("xdeDataNascita", "15/01/1950");
    Save();

    EXPECT_NE(Data().GetValueIAnaId(), person::motherOfNeverEnrolled);
    EXPECT_THAT(
        StoredRows("SELECT iTsdLegTsdId, iPrfLegPrfId FROM TAnaTsd JOIN TAnaPrf USING (iAnaId) WHERE iAnaId = :id",
                   {{"id", person::motherOfNeverEnrolled}}),
        ElementsAre("106|104"));
    EXPECT_EQ(Count("TAnaTsd"), titles + 1);
}

TEST_F(Subjects, OnAnEmptyListATitleOrAProfessionBeginsOneWhereTheFilterAllowsIt)
{
    Sql("DELETE FROM TAnaCag WHERE iCagId = 6");
    OpenWith([&] {
        Begin(afi_CAG_Eda, true);
        Apply();
    });
    for (const char *lookup : {"xdlTsd", "xdlPrf"})
        EXPECT_TRUE(clerk.Find<QLineEdit>(lookup).isReadOnly()) << lookup;
    clerk.CloseForm();

    OpenAll(afi_CAG_Eda);
    clerk.Focus("xdlTsd");
    clerk.Key("Ins");
    EXPECT_EQ(clerk.Focused(), "xdeCognome");
    clerk.Key("Esc");
    clerk.Pick("xdlTsd", "LAUREA");
    EXPECT_EQ(clerk.Focused(), "xdlTsd");
    clerk.Key("Tab");
    clerk.TypeHere("ARTIGIANO");
    clerk.Type("xdeCognome", "NUOVO");
    clerk.Type("xdeNome", "PIO");
    Save();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst + 1);
    EXPECT_EQ(OfCurrent("sAnaCognome, iCagId, iTsdLegTsdId, iPrfLegPrfId"), "NUOVO|6|105|104");
}

TEST_F(Subjects, ADuplicateIsSavedOnlyAsANamesake)
{
    OpenOn(afi_CAG_Tutori, person::father);
    clerk.Type("xdeCognome", " BIANCHI");
    clerk.Type("xdeNome", "LAURA ");
    clerk.Type("xdeDataNascita", "20/05/1978");
    clerk.Expect("Si tratta dello stesso soggetto").Press("Sì");
    clerk.Expect("Operazione interrotta!");
    Save();
    clerk.Trigger("frAnaSubject/xacCancel");
    EXPECT_EQ(OfCurrent("sAnaNome"), "ANDREA");

    StartNew("  BIANCHI ", " LAURA", "20/05/1978");
    clerk.Expect("Cognome: BIANCHI\nNome: LAURA\nData di nascita: 20/05/1978").Press("No");
    Save();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst + 1);
    EXPECT_EQ(OfCurrent("sAnaCognome, sAnaNome, sAnaCognomeNomeIdx"), "BIANCHI|LAURA|BIANCHI LAURA");
}

TEST_F(Subjects, TheSwitchesDecideWhatANameMayHold)
{
    xgvmGlobalVar.SetValues(PQRE_ONLYALPHA_NAMES, "si");
    xgvmGlobalVar.SetValues(PQRE_LOWCASE_NAMES, "si");
    OpenAll(afi_CAG_Altro);
    StartNew("R0ssi", "Ug0", "");
    clerk.Expect("#QRE-W110\nValore non valido per il campo \"Cognome\"");
    Save();
    clerk.Type("xdeCognome", "Dell'Aglio");
    clerk.Expect("#QRE-W111");
    Save();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst);

    clerk.Type("xdeNome", "Ugo");
    Save();
    EXPECT_EQ(OfCurrent("sAnaCognome, sAnaCognomeNomeIdx"), "Dell'Aglio|DELLAGLIO UGO");
}

TEST_F(Subjects, TheBirthplaceMustHaveExistedOnTheBirthDate)
{
    OpenOn(afi_CAG_Tutori, person::motherOfNeverEnrolled);
    const QString bazzano = OfCurrent("iSrpcId");
    const auto saveAnswering = [&](const QString &question, const QString &answer) {
        clerk.Expect(question).Press(answer);
        clerk.Type("xdeDataNascita", "01/01/2020");
        Save();
        return OfCurrent("iSrpcId");
    };
    const auto bornInBazzanoAgain = [&] {
        Sql("UPDATE TAna_Anagrafiche SET iSrpcId = :place WHERE iAnaId = :id",
            {{"place", bazzano}, {"id", person::motherOfNeverEnrolled}});
        clerk.Trigger("frAnaSubject/xacRefresh");
    };
    EXPECT_EQ(saveAnswering("BAZZANO (BO) risulta incompatibile con la data 01/01/2020", "Sì"), bazzano);
    EXPECT_EQ(saveAnswering("VUOI MANTENERE COMUNQUE IL DATO ?", "No"), "");

    bornInBazzanoAgain();
    RefoundBazzanoInModena();
    EXPECT_EQ(saveAnswering("sostituito con BAZZANO (MO)", "No"), bazzano);
    EXPECT_EQ(saveAnswering("CONFERMI LA SOSTITUZIONE ?", "Sì"), "900000");

    // Within the same province only the key changes, so nobody is asked.
    bornInBazzanoAgain();
    Sql("UPDATE TSrpc SET iProId = (SELECT iProId FROM TPro_Province WHERE sProSigla = 'BO') WHERE iSrpcId = 900000");
    clerk.Type("xdeNome", "ANNINA");
    Save();
    EXPECT_EQ(OfCurrent("iSrpcId"), "900000");
}

TEST_F(Subjects, AnErrorInTheSearchForAValidBirthplaceStopsTheSave)
{
    RefoundBazzanoInModena();
    Sql(R"(ALTER PROCEDURE PZyl_ComSta (sStato VARCHAR(100), sProvincia VARCHAR(100), sComune VARCHAR(100))
           RETURNS (sComStaDesc VARCHAR(203)) AS
           BEGIN
               IF (sComune = 'BAZZANO' AND sProvincia = 'MO') THEN EXCEPTION EY_Contatore USING ('guasto');
               SUSPEND;
           END)");
    OpenOn(afi_CAG_Tutori, person::motherOfNeverEnrolled);
    const QString before = OfCurrent("dAnaNascita, iSrpcId");
    clerk.Type("xdeDataNascita", "01/01/2020");
    clerk.Expect("guasto");
    Save();
    EXPECT_EQ(OfCurrent("dAnaNascita, iSrpcId"), before);
}

TEST_F(Subjects, AHiddenCivilStatusIsKeptAndFollowsTheSex)
{
    activations.OnCfgAnaCateg = [](auto, auto &, auto &, TCfgDenyActions &denied) { denied = {deaDenyStatoCivile}; };
    OpenOn(afi_CAG_Tutori, person::mother);
    for (const auto &[sex, status] :
         {std::pair("FEMMINA", "4"), {"MASCHIO", "3"}, {"NON INDICATO", "15"}, {"F", "13"}}) {
        clerk.Type("xdlSex", sex);
        Save();
        EXPECT_EQ(OfCurrent("iStcSexId"), status) << sex;
    }

    Sql("DELETE FROM TAnaStc WHERE iAnaId = :id", {{"id", person::mother}});
    clerk.Trigger("frAnaSubject/xacRefresh");
    clerk.Type("xdlSex", "M");
    Save();
    EXPECT_EQ(OfCurrent("iStcSexId"), "14");
}

class Staff : public Subjects
{
protected:
    Staff() { OpenAll(afi_CAG_Personale); }

    QStringList StaffRows()
    {
        return StoredRows(R"(
            SELECT iDwgId, iAnfValore
            FROM TAnaCag
            JOIN TAnaPer_Personale USING (iAnaCagId)
            LEFT JOIN TACom_Compensi USING (iAnaPerId)
            LEFT JOIN TAnf_AnniFinanz USING (iAnfId)
            WHERE iAnaId = :iAnaId)",
                          {{"iAnaId", Data().GetValueIAnaId()}});
    }
    static QString InAggregate(const QString &year) { return QString("%1|%2").arg(institute::aggregate).arg(year); }
};

TEST_F(Staff, GetTheirOwnRowsWhileAnotherClerkDrawsKeys)
{
    Data().xqcAnaBase->ZyAfterExec.Add(&window, [&](const TZyQueryProp &prop) { Data().SP_SetGetID(prop.TableName); });
    StartNew("NUOVO", "PIO", "01/02/1980");
    Save();
    EXPECT_THAT(StaffRows(), ElementsAre(InAggregate(QString::number(QDate::currentDate().year()))));

    // With an earlier category row that is not the staff one.
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (1, :id, 2)", {{"id", Data().GetValueIAnaId()}});
    Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst);
}

TEST_F(Staff, OneWhoseNameIsPastedWithInvisibleCharactersIsTheSameName)
{
    StartNew("ZANARDI", "LUCA", "03/04/1985");
    Save();
    // As it was stored before such characters were taken out.
    Sql("UPDATE TAna_Anagrafiche SET sAnaCognome = :surname WHERE iAnaId = :id",
        {{"surname", "ZANARDI\u034F"}, {"id", Data().GetValueIAnaId()}});

    const std::pair<QString, QString> pasted[] = {
        {"\u200BZA\u200BNARDI\uFEFF", "LU\u200DCA "}, {"ZANARDI\u034F", "LUCA"}, {"ZANARDI \u3164", "\u3164LUCA"},
        {"ZANARDI\U000E0100", "LUCA\uFE0F"},          {"ZANARDI", "LUCA"},
    };
    for (const auto &[surname, name] : pasted) {
        clerk.Trigger("frAnaSubject/xacInsert");
        clerk.Focus("xdeCognome");
        clerk.Paste(surname);
        clerk.Focus("xdeNome");
        clerk.Paste(name);
        clerk.Type("xdeDataNascita", "03/04/1985");
        clerk.Expect("Si tratta dello stesso soggetto").Press("No");
        Save();
    }
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE sAnaCognome = 'ZANARDI' AND sAnaNome = 'LUCA' AND "
                    "sAnaCognomeNomeIdx = 'ZANARDI LUCA'"),
              std::size(pasted));

    OpenWith([&] {
        Begin(afi_CAG_Personale, true);
        clerk.Click("buNext");
        clerk.Type("edCognome", "zanardi\u034F ");
        Apply();
    });
    EXPECT_EQ(Data().xqcAnaBase->RecordCount(), 1 + std::size(pasted));
}

TEST_F(Staff, AreAskedAFinancialYearWhenTheContextHasNone)
{
    xgvmGlobalVar.SetValues(ZYUP_AnfId, {});
    for (const auto &[typed, button, stored] :
         {std::tuple("2021", "OK", "2021"), {"1066", "OK", ""}, {"2022", "Annulla", ""}}) {
        StartNew("NUOVO", typed, "");
        clerk.Expect("gestione Compensi").Then([&, typed = typed, button = button] {
            clerk.TypeHere(typed);
            clerk.Click(button);
        });
        Save();
        EXPECT_THAT(StaffRows(), ElementsAre(InAggregate(stored))) << typed;
    }
}

TEST_F(Staff, ASaveThatFailsAtItsEndLeavesNothingAndCanBeRepeated)
{
    const QVariant year = xgvmGlobalVar.GetValues(ZYUP_AnfId);
    xgvmGlobalVar.SetValues(ZYUP_AnfId, 99999);
    StartNew("NUOVO", "PIO", "01/02/1980");
    clerk.Type("xdlTsd", "LAUREA");
    clerk.Expect("elemento che non esiste");
    Save();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst);
    EXPECT_EQ(Data().GetValueIAnaId(), 0);

    xgvmGlobalVar.SetValues(ZYUP_AnfId, year);
    Save();
    EXPECT_EQ(OfCurrent("sAnaNome, iTsdLegTsdId"), "PIO|105");
}

TEST_F(Subjects, GoWithAllTheirRowsUnlessTheyWereEverEnrolled)
{
    OpenOn(afi_CAG_Alunni, person::daughter);
    const int year = Stored("SELECT iAnsValore FROM TAns_AnniScolast WHERE iAnsId = :id",
                            {{"id", xgvmGlobalVar.GetValues(ZYUP_AnsId)}})
                         .toInt();
    clerk.Expect(QString("ci sono 2 record riferiti a questo soggetto,\ntra gli anni scolastici %1-%2 e %2-%3")
                     .arg(year - 1)
                     .arg(year)
                     .arg(year + 1));
    Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst);

    GoTo(person::neverEnrolled);
    Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::neverEnrolled}}), 0);
    EXPECT_EQ(Count("TAna_Anagrafiche"), subjectsAtFirst - 1);
}

TEST_F(Subjects, AParentWhoseChildIsStillThereIsKeptWhole)
{
    OpenOn(afi_CAG_Tutori, person::mother);
    clerk.Expect("è in uso");
    Delete();
    EXPECT_EQ(Count("TTel_Telefono WHERE iAnaId = :id", {{"id", person::mother}}), 2);
}

TEST_F(Subjects, OneOfTheStaffIsKeptWholeUnderAnotherCategory)
{
    const TZyFieldValue teacher{{"id", person::teacherWithoutClasses}};
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (1, :id, 5)", teacher);
    Sql("INSERT INTO TTel_Telefono (iTelId, iAnaId, sTelTelefono) VALUES (1, :id, '111')", teacher);
    OpenOn(afi_CAG_Altro, person::teacherWithoutClasses);
    clerk.Expect("è in uso");
    Delete();
    EXPECT_EQ(Count("TTel_Telefono WHERE iTelId = 1"), 1);
    EXPECT_EQ(Count("TAnaCag WHERE iAnaId = :id", teacher), 2);
}

TEST_F(Subjects, RegistryCodesAreDrawnSetAndRestarted)
{
    OpenOn(afi_CAG_Alunni, person::withoutBirthplace);
    const auto codeAfter = [&](const QString &action) {
        clerk.Trigger(action);
        return clerk.Text("xdeAnaCagCode");
    };
    clerk.Type("xdeAnaCagCode", "42");
    EXPECT_EQ(codeAfter("acCagcodeSet"), "0000000042");
    for (const auto &[typed, refusal] : {std::pair("4x", "solo se il valore rappresenta un numero intero"),
                                         {"-5", "solo da zero o da un numero positivo"}}) {
        clerk.Type("xdeAnaCagCode", typed);
        clerk.Expect(refusal);
        EXPECT_EQ(codeAfter("acCagcodeSet"), QString(typed).toUpper());
    }
    // What the numbering refused is no code either. A number that is one takes the code's ten digits.
    clerk.Expect("Il codice anagrafico può contenere solo cifre");
    Save();
    EXPECT_EQ(clerk.Focused(), "xdeAnaCagCode");
    EXPECT_EQ(OfCurrent("sAnaCagCode"), "0000000008");
    clerk.Type("xdeAnaCagCode", " 4242");
    Save();
    EXPECT_EQ(OfCurrent("sAnaCagCode"), "0000004242");

    EXPECT_EQ(codeAfter("acCagcodeGet"), "0000000043");
    EXPECT_EQ(codeAfter("acCagcodeReset"), "0000000001");

    clerk.Expect("Esiste già un soggetto con il codice anagrafico 0000000001");
    Save();
    EXPECT_EQ(OfCurrent("sAnaCagCode"), "0000000001");

    Sql("DROP SEQUENCE GAnaCag_1");
    for (const char *action : {"acCagcodeGet", "acCagcodeSet"}) {
        clerk.Expect("GANACAG_1");
        EXPECT_EQ(codeAfter(action), "0000000001");
    }
}

TEST_F(Subjects, AfterEachSaveTheListIsTheOneThatAWholeReadingGives)
{
    OpenOn(afi_CAG_Alunni, person::son);
    TZyQueryCollection &list = *Data().xqcAnaBase;
    const auto shown = [](TZyDataSet &rows) {
        QStringList texts;
        for (const Record &row : rows.Rows())
            texts << QString("%1|%2|%3")
                         .arg(row["iAnaId"].toString(), row["sAnaCognome"].toString(), row["sAnaNome"].toString());
        return texts;
    };
    QString sortedBy;
    const auto expectWhole = [&](const char *after) {
        SCOPED_TRACE(after);
        TZyDataSet whole(nullptr, "xqcWhole", list.CommandText());
        whole.Params = list.Params;
        whole.SetIndex(sortedBy, true);
        whole.Open();
        EXPECT_EQ(shown(list), shown(whole));
    };

    clerk.Type("xdeCognome", "ZANETTI");
    Save();
    expectWhole("a surname that moves the row");
    EXPECT_EQ(list.AsInteger("iAnaId"), person::son);

    clerk.Key("Ins");
    for (const char *text : {"bassi", "ugo", "05032012"}) {
        clerk.TypeHere(text);
        clerk.Key("Tab");
    }
    Save();
    expectWhole("a new subject");
    EXPECT_EQ(list.AsString("sAnaCognome"), "BASSI");

    const int newcomer = list.AsInteger("iAnaId");
    sortedBy = "sAnaNome";
    list.SetIndex(sortedBy, true);
    GoTo(person::daughter);
    clerk.Type("xdeNome", "ZOE");
    Save();
    expectWhole("a new name in a list sorted by a column of the grid");
    EXPECT_EQ(list.AsInteger("iAnaId"), person::daughter);

    GoTo(newcomer);
    Delete();
    expectWhole("a deletion");
}
