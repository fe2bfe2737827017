#include "registry/filter/filter_queries.h"

const std::array<std::array<QString, 3>, 7> FilterBase_Description = {{
    {"Inattivo", "", ""},
    {"Inattivo", "Alunno", "Alunni"},
    {"Inattivo", "Genitore / Tutore", "Genitori / Tutori"},
    {"Inattivo", "Personale", "Personale"},
    {"Inattivo", "Beneficiario", "Beneficiari"},
    {"Inattivo", "Altro", "Altro"},
    {"Inattivo", "Eda", "Eda"},
}};

const std::array<QString, 19> AnaFilters = {
    " AND (CAG.iCagId = %1 ) ",
    " AND (EXTRACT( YEAR FROM ANA.dAnaNascita) %1 %2 ) ",
    " AND ((SIT.isitordine = 1) AND (CLSPST.iclsid = %1) ) ",
    " AND ((SIT.isitordine = 1) AND (SIT.dstart='%1') ) ",
    " AND ((SIT.isitordine = 1) AND (SIT.dstart='%1') AND (CLS.idwgid=%2)) ",
    " AND (CLS.idwgsedid=%1)  ",
    " AND (UPPER(ANA.sAnaCognome) LIKE UPPER(%1) )  ",
    " AND (ANACAG.SANACAGCODE >= '%1') ",
    " AND (ANACAG.SANACAGCODE <= '%1') ",
    " AND (ANAPER.ICALID = %1) ",
    " AND (ANAPER.IQUAPID = %1) ",
    "",
    " AND (ACOM.IANFID= %1) ",
    " AND (ANAPER.IDCTID = %1) ",
    " AND (ANAPER.IDWGID= %1) ",
    " AND ((SIT.isitordine = 1) AND (SIT.dstart='%1') AND (CLS.idwgsedid=%2)) ",
    "  ",
    "  ",
    "  ",
};

const std::array<QString, 4> AnaOrdersBy = {"ANA.sAnaCognomeNomeIdx ", "ANA.dAnaNascita ", "ANA.sAnaCodFiscale ",
                                            "ANACAG.sAnaCagCode "};

namespace {

const auto subjectsSql = R"(
    SELECT DISTINCT ANA.iAnaId, ANA.sAnaCognome, ANA.sAnaNome, ANA.dAnaNascita, ANA.sAnaCodFiscale, ANA.iIOCtrlCode,
           ANA.sAnaCognomeNomeIdx, ANA.iSrpcId, ANA.iSrpcId AS iSrpcIdCom, ANA.iSrpcId AS iSrpcIdSta, SRPC.iComId,
           SRPC.iStaId, ANACAG.iAnaCagId, ANACAG.sAnaCagCode, CAG.iCagId, CAG.sCagLDescZyros, SEX.sSexSDesc,
           ANASTC.iAnaStcId, ANASTC.iStcSexId, ANA.iVomId, VOM.sVomDesc,
           %1 ANA.iSexId, ANA.lAnaConsPrivacy, ANA.sAnaPwPert, %2
    FROM TAna_Anagrafiche ANA
    %3
    LEFT JOIN TVom_VivoMorto VOM ON VOM.iVomId = ANA.iVomId
    LEFT JOIN TSrpc SRPC ON SRPC.iSrpcId = ANA.iSrpcId
    LEFT JOIN TAnaStc ANASTC ON ANASTC.iAnaId = ANA.iAnaId
    LEFT JOIN TStcSex STCSEX ON STCSEX.iStcSexId = ANASTC.iStcSexId
    LEFT JOIN TStcNew STCNEW ON STCNEW.iStcNewId = STCSEX.iStcNewId
    LEFT JOIN TSex_Sesso SEX ON SEX.iSexId = STCSEX.iSexId
    %4
    WHERE (ANA.dDelete IS NULL))";

const auto categoryJoins = R"(
    JOIN TAnaCag ANACAG ON ANACAG.iAnaId = ANA.iAnaId
    JOIN TCag_AnaCateg CAG ON CAG.iCagId = ANACAG.iCagId)";

/// Each "+ 0" keeps the optimiser from beginning with every pupil of every year: see docs/performance.md.
const auto enrolmentJoins = R"(
    JOIN TSit_Situazioni SIT ON SIT.iAnaId + 0 = ANA.iAnaId
    JOIN TClsPst CLSPST ON CLSPST.iClsPstId + 0 = SIT.iClsPstId
    JOIN TAnaCag ANACAG ON ANACAG.iAnaId = ANA.iAnaId + 0
    JOIN TCag_AnaCateg CAG ON CAG.iCagId = ANACAG.iCagId + 0)";

const auto staffJoins = R"(
    LEFT JOIN TAnaPer_Personale ANAPER ON ANAPER.iAnaCagId = ANACAG.iAnaCagId
    LEFT JOIN TACom_Compensi ACOM ON ACOM.iAnaPerId = ANAPER.iAnaPerId
    LEFT JOIN TAPer_Personale APER ON APER.iAnaPerId = ANAPER.iAnaPerId)";

const auto classJoins = R"(
    LEFT JOIN VCls_Classi CLS ON CLS.iClsId = CLSPST.iClsId
    LEFT JOIN VSed_Sedi SED ON SED.iDwgSedId = CLS.iDwgSedId)";

const auto generalTag = "'qpt_ANA_Select' AS qid";
const QString pupilsTag = "'qpt_ANA_ALU_Select' AS qid, 0 AS TheEnd";

QString SubjectsSelect(const QString &classColumns, const QString &lastColumns, const QString &innerJoins,
                       const QString &outerJoins = {})
{
    return QString(subjectsSql).arg(classColumns, lastColumns, innerJoins, outerJoins).simplified();
}

} // namespace

QString GeneralSelect()
{
    return SubjectsSelect("", generalTag, categoryJoins);
}

QString StaffSelect()
{
    return SubjectsSelect("", generalTag, categoryJoins, staffJoins);
}

QString PupilsWithClassesSelect()
{
    return SubjectsSelect("CLS.iDwgSedId, CLS.iDwgId, CLS.sClsDesc,", "SED.sSedMecCod, " + pupilsTag, enrolmentJoins,
                          classJoins);
}

QString PupilsSelect()
{
    return SubjectsSelect("NULL AS iDwgSedId, NULL AS iDwgId, NULL AS sClsDesc,", pupilsTag, categoryJoins);
}
