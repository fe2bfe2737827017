#include "registry/data/registry_data.h"

#include "platform/controls/cursor.h"
#include "platform/controls/widgets.h"
#include "registry/addresses/address_rules.h"
#include "registry/data/query_support.h"
#include "registry/details/detail_statements.h"
#include "registry/parents/parent_rules.h"
#include "registry/places/geography.h"
#include "registry/subject/category_rules.h"
#include "registry/subject/save_rules.h"

namespace {

const auto schoolYearSql = R"(
    SELECT iAnsValore, dAnsInizio, dAnsFine, dAnsZyrosInizio, dAnsZyrosFine, sAnsNote
    FROM TAns_AnniScolast
    WHERE iAnsValore = :iAnsValore)";

TZyQueryCollection *NewCollection(QObject *owner, const QString &name, int packetRecords)
{
    auto *collection = new TZyQueryCollection(owner, name);
    collection->PacketRecords = packetRecords;
    return collection;
}

} // namespace

TdmModAnaDB::TdmModAnaDB(QObject *owner)
    : TdmAux(owner), xqcAnaBase(NewCollection(this, "xqcAnaBase", 25)), xqcAnaAbt(NewCollection(this, "xqcAnaAbt", 10)),
      xqcAnaGpt(NewCollection(this, "xqcAnaGpt", 10)), xqcAnaCA(NewCollection(this, "xqcAnaCA", 10)),
      xqcAnaTel(NewCollection(this, "xqcAnaTel", 10)), xqcAnaEMail(NewCollection(this, "xqcAnaEMail", 10)),
      xqcAnaCAg(NewCollection(this, "xqcAnaCAg", 10)), xqcAnaPrf(NewCollection(this, "xqcAnaPrf", 25)),
      xqcAnaTsd(NewCollection(this, "xqcAnaTsd", 25)), xqcAnaCitt(NewCollection(this, "xqcAnaCitt", 25)),
      xqcAnaSons(NewCollection(this, "xqcAnaSons", 25))
{
    // In the body, since the rules declare their SQL here as they are made.
    dmAuxAna = new TdmAuxAna(*this);
    dmAuxGeo = new TdmAuxGeo(this);
    dmAuxAbt = new TdmAuxAbt(*this);
    dmAuxGpt = new TdmAuxGpt(*this);
    dmAuxCag = new TdmAuxCag(*this);
    DeclarePlainDetails(*this);

    FollowCurrentSubject();
}

void TdmModAnaDB::Declare(TZyQueryCollection *collection, const CollectionSql &sql)
{
    collection->SetCommandText(LoadQueryStr(sql.select));
    declared.emplace_back(collection, sql);
}

void TdmModAnaDB::InitComponents()
{
    for (TdmAux *rules : Descendants<TdmAux>(this))
        rules->SetConnessione(&Connection());
    InitAnnoScolastico(ServerDate().date().year());
}

void TdmModAnaDB::InitAnnoScolastico(int year)
{
    schoolYear = {};
    if (const std::optional<Record> found = SelectRow(Connection(), schoolYearSql, {{"iAnsValore", year}})) {
        const Record &row = *found;
        schoolYear = {row["iAnsValore"].toInt(),       row["dAnsInizio"].toDate(),    row["dAnsFine"].toDate(),
                      row["dAnsZyrosInizio"].toDate(), row["dAnsZyrosFine"].toDate(), row["sAnsNote"].toString()};
    }
}

/// Brings the collections in line with the top filter.
void TdmModAnaDB::AssegnaVariableSql(bool reopen)
{
    const TAnaFilterStruct *top = GetAnaFilter();
    if (!top || !HasConnection())
        return;

    for (const auto &[collection, sql] : declared) {
        QCClearCollection(*collection);
        if (editableCategories.Has(top->Filtro.Categoria)) {
            QCAddSqlInsert(*collection, sql.insert);
            QCAddSqlUpdate(*collection, sql.update);
            QCAddSqlDelete(*collection, sql.remove);
        }
    }

    const WaitCursor hourglass;
    xqcAnaBase->Close();
    xqcAnaBase->SetIndex({}); // the clerk may have sorted on a column that the new query lacks
    xqcAnaBase->SetCommandText(top->GetMainQuery());
    if (reopen)
        xqcAnaBase->Open();
    if (top->StoredPK > 0)
        xqcAnaBase->Locate({{"iAnaId", top->StoredPK}});
}

QWidget *TdmModAnaDB::Window() const
{
    return Enclosing<QWidget>(parent());
}
