#include "tests/sessions/sessions_test.h"

class NewSchool : public SessionsTest
{
protected:
    NewSchool() : SessionsTest(DatabaseKind::Empty)
    {
        for (const char *statement : {
                 "INSERT INTO TMat_Materie (iMatId, sMatLDesc) VALUES (7, 'STORIA')",
                 "INSERT INTO TMatRma (iMatRmaId, iMatId) VALUES (8, 7)",
                 "INSERT INTO TPst_PianiStudio (iPstId, sPstLDesc) VALUES (9, 'UNICO')",
                 "INSERT INTO TMatRmaPst (iMatRmaPstId, iPstId, iMatRmaId) VALUES (10, 9, 8)",
                 R"(INSERT INTO TCls_Classi (iClsId, iDwgId, iDwgSedId, iAcsId, iSezId, dStart)
                    SELECT 11, iDwgId, iDwgSedId, (SELECT MIN(iAcsId) FROM TAcs_AnniCorso),
                           (SELECT MIN(iSezId) FROM TSez_Sezioni), CURRENT_DATE
                    FROM TDwgSed WHERE iDwgSedId = 1000011)",
                 "INSERT INTO TClsPst (iClsPstId, iClsId, iPstId) VALUES (12, 11, 9)",
             })
            Sql(statement);
    }

    void AddToTable(const QString &table, std::initializer_list<std::pair<QString, QString>> texts)
    {
        clerk.Open(table);
        Add("frqrsSimpleTab", texts);
    }
};

TEST_F(NewSchool, ConfiguresItsGradingWithEveryWindowLeftOpen)
{
    AddToTable("Componenti", {{"xdesCmpLDesc", "Orale"}, {"xdesCmpSDesc", "o"}, {"xdeiCmpPeso", "2"}});
    AddToTable("Livelli", {{"xdesLivLDesc", "Buono"}, {"xdesLivSDesc", "b"}});
    AddToTable("Voti aperti", {{"xdesPrpLDesc", "Più che buono"}, {"xdesPrpSDesc", "b+"}});
    AddToTable("Scale", {{"xdesScaDesc", "Giudizi"}});
    AddToTable("Tipo Sessione", {{"xdesSfiLDesc", "Pagellino"}, {"xdesSfiSDesc", "Pag"}});
    AddToTable("Sessioni scolastiche", {{"xdesSesDesc", "Trimestre"}, {"xdesSesNote", "Fino a Natale"}});

    clerk.Open("Scale - Componenti");
    clerk.Select("frqrsSca_Scale/grFrame", "Giudizi");
    Add("frqrsCmpSca", {{"xdliCmpId", "ora"}});
    clerk.Open("Scale - Livelli");
    clerk.Select("frqrsSca_Scale/grFrame", "Giudizi");
    Add("frqrsScaLiv", {{"xdliLivello", "buo"}, {"xdeiValore", "8"}});
    clerk.Open("Scale - Voti aperti");
    clerk.Select("frqrsScale_fmqrsScaPrp/grFrame", "Giudizi");
    Add("frqrsProposti_fmqrsScaPrp", {{"xdliVtpId", "più"}, {"xdeiValore", "8,25"}, {"xdliScaLivId", "b"}});

    clerk.Open("Anno - Sessioni - Classi");
    Add("frqrsAnsSesDwg", {{"xdliSessione", "tri"}, {"xdliTipoSessione", "pag"}});
    Add("frqrsClsSes", {{"xdliClassi", "1A"}});
    clerk.Open("Classi - Materie - Componenti");
    clerk.Click("buApply");

    EXPECT_THAT(StoredRows(R"(
        SELECT sSesDesc, sSesNote, sSfiLDesc, iClsId, iMatRmaId, sCmpLDesc, iCmpPeso, sScaDesc,
               sLivLDesc, iScaLivValore, sPrpSDesc, fPrpScaLivValore, lPrpScaLivVisible
        FROM TClsMatCmp
        JOIN TClsSesMat USING (iClsSesMatId) JOIN TClsSes USING (iClsSesId) JOIN TAnsSesDwg USING (iAnsSesDwgId)
        JOIN TSes_Sessione USING (iSesId) JOIN TSfi_SessFinale USING (iSfiId)
        JOIN TCmpSca USING (iCmpScaId) JOIN TCmp_Componenti USING (iCmpId) JOIN TSca_Scale USING (iScaId)
        JOIN TScaLiv USING (iScaId) JOIN TLiv_Livelli USING (iLivId)
        JOIN TPrpScaLiv USING (iScaLivId) JOIN TPrp_Proposti USING (iPrpId))"),
                ElementsAre("Trimestre|Fino a Natale|Pagellino|11|8|Orale|2|Giudizi|Buono|8|b+|8,25|1"));

    for (const char *command : {"Livelli", "Scale - Livelli"})
        clerk.Open(command);
    EXPECT_EQ(workspace->Forms().size(), 11);
}
