#include "registry/details/services.h"

namespace {

const QString offered = "tet.iTetScope IN (0, :iTetScope) AND (tet.iCagId = :iCagId OR tet.iCagId IS NULL)";

const QString offeredSql = R"(
    SELECT tet.iTetId, tet.sTetLDesc, tet.sTetSDesc
    FROM TTet_TipiEmlTel tet
    WHERE ##WHERE## AND %1)";

const QString enabledSql = R"(
    SELECT link.iTet%1Id, link.iTetId, tet.sTetLDesc
    FROM TTet%1 link
    JOIN TTet_TipiEmlTel tet ON tet.iTetId = link.iTetId + 0
    WHERE link.i%1Id = :iContactId AND %2
    ORDER BY tet.sTetLDesc)";

const QString insertSql = "INSERT INTO TTet%1 (iTet%1Id, i%1Id, iTetId) VALUES (:ZYGENID, :iContactId, :iTetId)";

} // namespace

ServicesFrame::ServicesFrame(QWidget *parent, const ContactKind &kind, TZySQLConnection &connection)
    : TfrZyDBRWGrid(parent, kind.hint), scope(kind.scope)
{
    auto *services = new TZyQueryCollection(this, kind.collection, enabledSql.arg(kind.tag, offered));
    services->SetDBConnection(&connection);
    services->SQLInsert << insertSql.arg(kind.tag);
    services->ZyBeforeExec.Add(this, [services](TZyQueryProp &prop, bool &) {
        prop.Values.Add("iContactId", services->Params["iContactId"]);
    });
    SetDataSet(services);
    SetColumns({{"sTetLDesc", "Abilitato per"}});

    xdlServizio = DetailPage().Lookup("xdlServizio", "Abilitato per",
                                      {.list = offeredSql.arg(offered),
                                       .key = "iTetId",
                                       .shows = "sTetLDesc",
                                       .columns = {{1, "Categoria / Servizio", 220}, {2, "Abbreviazione", 100}},
                                       .caption = "Categorie / Servizi disponibili",
                                       .width = 370});
}

void ServicesFrame::QueryParamValues(TAnaFilterCAG categoria, const QVariant &contactId)
{
    const TZyFieldValue params{{"iTetScope", scope}, {"iCagId", int(categoria)}, {"iContactId", contactId}};
    DataSet()->Follow(params);
    xdlServizio->SetListParams(params);
    xdsMain->SetEnabled(!contactId.isNull());
}

TfrAnaTelTip::TfrAnaTelTip(QWidget *parent, TZySQLConnection &connection)
    : ServicesFrame(parent, {"Tel", 2, "xqcTelTip", "Categorie / Servizi telefonici"}, connection)
{
}

TfrAnaEmlTip::TfrAnaEmlTip(QWidget *parent, TZySQLConnection &connection)
    : ServicesFrame(parent, {"Eml", 1, "xqcEmlTip", "Categorie / Servizi E-Mail"}, connection)
{
}
