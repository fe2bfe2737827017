#include "registry/subject/category_rules.h"

#include "platform/controls/messages.h"
#include "registry/filter/filter_queries.h"
#include "registry/subject/statements.h"

namespace {

const auto categoriesSql = R"(
    SELECT anacag.iAnaCagId, anacag.sAnaCagCode, anacag.iAnaId, anacag.iCagId, cag.sCagSDescZyros
    FROM TAnaCag anacag
    JOIN TCag_AnaCateg cag ON cag.iCagId = anacag.iCagId
    WHERE anacag.iAnaId = :iAnaId
    ORDER BY cag.sCagSDescZyros)";

QString PluralCaption(int category)
{
    return FilterBase_Description.at(category)[filterMany].toUpper();
}

} // namespace

TdmAuxCag::TdmAuxCag(TdmModAnaDB &db) : TdmAux(&db), db(db)
{
    db.Declare(db.xqcAnaCAg, {.select = categoriesSql, .insert = {insertCategorySql}});
    db.xqcAnaCAg->ZyBeforeExec.Add(this, &TdmAuxCag::AnaCAgZyBeforeExec);
}

void TdmAuxCag::AnaCAgZyBeforeExec(TZyQueryProp &prop, bool &execute)
{
    const int category = db.xqcAnaCAg->AsInteger("iCagId");
    switch (prop.Kind) {
    case StatementKind::Insert:
        ControllaParametro(prop, "iAnaId", db.GetValueIAnaId());
        execute = MayAdd(category);
        break;
    case StatementKind::Modify:
        ZyMessageBox("Impossibile modificare la categoria anagrafica.Eventualmente cancellarla e reinserirla.",
                     mbWarning);
        execute = false;
        break;
    case StatementKind::Delete:
        execute = MayRemove(category);
        break;
    }
}

bool TdmAuxCag::MayAdd(int category) const
{
    const bool present = db.ContaRecord("TAnaCag", "iAnaId = :iAnaId AND iCagId = :iCagId",
                                        {{"iAnaId", db.GetValueIAnaId()}, {"iCagId", category}}) > 0;
    if (present)
        ZyMessageBox(QString("Categoria anagrafica %1 già presente!").arg(PluralCaption(category)), mbInformation);
    return !present;
}

bool TdmAuxCag::MayRemove(int category) const
{
    if (category != db.Categoria())
        return true;
    const QString refusal =
        "Impossibile escludere il soggetto dalla categoria anagrafica %1, usata per definire il filtro";
    ZyMessageBox(refusal.arg(PluralCaption(category)), mbInformation);
    return false;
}
