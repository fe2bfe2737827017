#include "classes/class_list/classes_frame.h"

#include "classes/common/lookups.h"
#include "classes/data_sets.h"
#include "classes/specialisations/specialisation_search.h"

namespace {

const auto courseYearsSql = R"(
    SELECT iAcsId, sAcsSDesc, sAcsLDesc, iAcsAnnoCorso
    FROM TAcs_AnniCorso
    WHERE ##WHERE## AND dDelete IS NULL
    ORDER BY iAcsId)";

const auto sectionsSql = R"(
    SELECT iSezId, sSezLDesc, sSezSDesc, sSezSIDI
    FROM TSez_Sezioni
    WHERE ##WHERE## AND dDelete IS NULL)";

const auto sitesSql = R"(
    SELECT sed.iDwgSedId, sed.sSedMecCodSDesc, sed.sSedMecCod, sed.sSedNomLDesc, com.sComDesc, pro.sProSigla
    FROM VSed_Sedi sed
    JOIN TAns_AnniScolast ans ON sed.dStart_DwgSed <= ans.dAnsZyrosInizio
                             AND (sed.dEnd_DwgSed >= ans.dAnsZyrosInizio OR sed.dEnd_DwgSed IS NULL)
    LEFT JOIN TComCap cap ON cap.iComCapId = sed.iComCapId
    LEFT JOIN TSrpc srpc ON srpc.iSrpcId = cap.iSrpcId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    WHERE ##WHERE## AND sed.iDwgId = :iDwgId AND ans.iAnsId = :iAnsId)";

const auto specialisationsSql = R"(
    SELECT spz.iSpzId, spz.sSpzTipoScuola, spz.sSpzDescr, spz.sSpzSpecial, spz.sSpzSperim, spz.iLocked
    FROM TSpz_SpecSper spz
    JOIN TAns_AnniScolast ans ON spz.dStart <= ans.dAnsZyrosInizio
                             AND (spz.dEnd >= ans.dAnsZyrosFine OR spz.dEnd IS NULL)
    WHERE ##WHERE## AND ans.iAnsId = :iAnsId)";

/// What the search adds to the above; its form gives the two parameters.
const auto searchedSpecialisations = R"(
    spz.sSpzTipoScuola = :sSpzTipoScuola
    AND (COALESCE(spz.iLocked, 0) = :iLocked OR EXISTS (SELECT 1 FROM TCls_Classi cls WHERE cls.iSpzId = spz.iSpzId)))";

/// For an edit that only repeats what a lookup chose.
void MakeEcho(TZyCustomDBEdit *edit, int width)
{
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->SetWidth(width);
}

} // namespace

TfrqrlClassi::TfrqrlClassi(QWidget *parent) : TfrZyOrdGrid(parent, "Classi")
{
    SetDataSet(dmqrlDataSets->xqcClassi);
    SetQueryOrder(TdmqrlDataSets::qquOrderClassi, "iClsId", "iClsOrdine");
    SetColumns({{"iClsOrdine", "Ordine", 40},
                {"sAcsSDesc", "Anno classe", 69},
                {"sSezLDesc", "Sezione", 50},
                {"sIndLDesc", "Indirizzo", 256},
                {"sSedMecCod", "Sede"}});

    auto page = DetailPage();
    AddIdentityEdits(page);
    AddSpecialisationEdits(page);
}

void TfrqrlClassi::SetSediDataOwnerAnnoScol(int iAnsId, int iDwgId)
{
    institute = iDwgId;
    xdliDwgSedId->SetListParams({{"iAnsId", iAnsId}, {"iDwgId", iDwgId}});
    xdliSpzId->SetListParams({{"iAnsId", iAnsId}});
}

void TfrqrlClassi::AddIdentityEdits(PageBuilder &page)
{
    auto *xdliAcsId = page.Lookup("xdliAcsId", "Anno classe",
                                  {.list = courseYearsSql,
                                   .key = "iAcsId",
                                   .shows = "sAcsSDesc",
                                   .columns = {{1, "Anno classe"}, {2, "Descrizione"}, {3, "Anno di corso"}}});
    xdliAcsId->SetWidth(80);
    MakeEcho(page.Attached().Lookup("xdliAcsId1", {}, {.list = courseYearsSql, .key = "iAcsId", .shows = "sAcsLDesc"}),
             214);
    page.Lookup("xdliSezId", "Sezione",
                {.list = sectionsSql,
                 .key = "iSezId",
                 .shows = "sSezLDesc",
                 .columns = {{1, "Descrizione", 100}, {2, "Sigla.", 100}, {3, "Sigla SIDI", 100}}});
    page.Lookup("xdliIndId", "Indirizzo", TrackLookup());
    xdliDwgSedId = page.Lookup("xdliDwgSedId", "Sede",
                               {.list = sitesSql,
                                .key = "iDwgSedId",
                                .shows = "sSedMecCodSDesc",
                                .columns = {{2, "Codice", 85}, {3, "Nome"}, {4, "Comune", 150}, {5, "Prov."}},
                                .width = 600});
}

void TfrqrlClassi::AddSpecialisationEdits(PageBuilder &page)
{
    xdliSpzId = page.Lookup("xdliSpzId", "Sperim./Special.",
                            {.list = specialisationsSql,
                             .key = "iSpzId",
                             .shows = "sSpzDescr",
                             .columns = {{2, "Descrizione", 400}, {3, "Specializ."}, {4, "Sperimentaz."}},
                             .width = 600,
                             .searchForm = "TfmQrlSearchSper"});
    xdliSpzId->OnChangeFKValue.Add(this, &TfrqrlClassi::xdliSpzIdChangeFKValue);
    xdliSpzId->OnSetSearchQuery.Add(this, [](QString &sql) { sql.replace("##WHERE##", searchedSpecialisations); });
    xdliSpzId->OnShowSearchForm.Add(this, &TfrqrlClassi::xdliSpzIdShowSearchForm);
    MakeEcho(page.Text("xdesSpzSperim", "Cod. Sperimentazione", "sSpzSperim"), 100);
    MakeEcho(page.Text("xdesSpzSpecial", "Cod. Specializ.", "sSpzSpecial"), 100);
}

void TfrqrlClassi::xdliSpzIdChangeFKValue()
{
    const std::optional<Record> &chosen = xdliSpzId->ListRow();
    for (const char *code : {"sSpzSperim", "sSpzSpecial"})
        DataSet()->SetValue(code, chosen ? (*chosen)[code] : QVariant());
}

void TfrqrlClassi::xdliSpzIdShowSearchForm(TfmZySearch &search)
{
    QString type;
    if (xdsMain->Mode() == EditMode::Inserting)
        type = TfmQrlSearchSper::GetDefaultSchoolType(institute);
    else if (const std::optional<Record> &chosen = xdliSpzId->ListRow())
        type = (*chosen)["sSpzTipoScuola"].toString();
    dynamic_cast<TfmQrlSearchSper &>(search).SetSchoolTypeCod(type);
}
