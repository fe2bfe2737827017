#include "registry/tables/categorised_table.h"

#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

#include <QApplication>

namespace {

const CategorisedTable professions{.tag = "Prf",
                                   .table = "TPrf_Professioni",
                                   .collection = "xqcPrf",
                                   .shortEdit = "xedPrfShort",
                                   .longEdit = "xedPrfLong",
                                   .caption = "Tabella Professioni",
                                   .itemTitle = "Professione",
                                   .categorySearchTitle = "Professioni",
                                   .weighted = true};

const CategorisedTable studyTitles{.tag = "Tsd",
                                   .table = "TTsd_TitoloStudi",
                                   .collection = "xqcTst",
                                   .shortEdit = "xedTstShort",
                                   .longEdit = "xedTstLong",
                                   .caption = "Tabella Titoli di studio",
                                   .itemTitle = "Titolo di studio",
                                   .categorySearchTitle = "Categoria titoli di studio",
                                   .weighted = false};

const auto rowsSql = R"(
    SELECT link.*, category.s<Tag>LegSDesc, item.s<Tag>SDesc, item.s<Tag>LDesc
    FROM T<Tag>Leg<Tag> link
    JOIN <Table> item ON item.i<Tag>Id = link.i<Tag>Id
    JOIN T<Tag>Leg category ON category.i<Tag>LegId = link.i<Tag>LegId)";

const QStringList insertList = {
    "INSERT INTO <Table> (i<Tag>Id, s<Tag>LDesc, s<Tag>SDesc) VALUES (:ZYGENID, :s<Tag>LDesc, :s<Tag>SDesc)",
    "INSERT INTO T<Tag>Leg<Tag> (i<Tag>Leg<Tag>Id, i<Tag>LegId, i<Tag>Id) VALUES (:ZYGENID, :i<Tag>LegId, :i<Tag>Id)",
};

const QStringList updateList = {
    "UPDATE <Table> SET s<Tag>LDesc = :s<Tag>LDesc, s<Tag>SDesc = :s<Tag>SDesc WHERE i<Tag>Id = :i<Tag>Id",
    "UPDATE T<Tag>Leg<Tag> SET i<Tag>LegId = :i<Tag>LegId WHERE i<Tag>Leg<Tag>Id = :ZYCURRID",
};

const QStringList deleteList = {
    "DELETE FROM T<Tag>Leg<Tag> WHERE i<Tag>Leg<Tag>Id = :ZYCURRID",
    "DELETE FROM <Table> WHERE i<Tag>Id = :i<Tag>Id",
};

const auto weightSql = "UPDATE TPrfLegPrf SET iPrfLegPrfPeso = :iPrfLegPrfPeso WHERE iPrfLegPrfId = :iPrfLegPrfId";

QStringList SqlFor(const CategorisedTable &table, QStringList statements)
{
    return statements.replaceInStrings("<Tag>", table.tag).replaceInStrings("<Table>", table.table);
}

} // namespace

CategorisedTableFrame::CategorisedTableFrame(QWidget *parent, const CategorisedTable &table)
    : TfrZyDBRWGrid(parent, table.caption)
{
    const QString description = table.Tagged("s<Tag>SDesc");
    const QString category = table.Tagged("s<Tag>LegSDesc");
    SetContextBarVisible(false);
    SetColumns({{description, table.itemTitle, 300}, {category, "Categoria", 300}});
    grFrame->SetColsIndex({{0, description}, {1, category + ';' + description}});

    auto page = DetailPage();
    auto *xelCateg =
        page.Lookup("xelCateg", "Categoria",
                    {.list = table.Tagged("SELECT i<Tag>LegId, s<Tag>LegSDesc FROM T<Tag>Leg WHERE ##WHERE##"),
                     .key = table.Tagged("i<Tag>LegId"),
                     .shows = category,
                     .columns = {{1, table.categorySearchTitle, 520}},
                     .width = 550});
    auto *xedShort = page.Text(table.shortEdit, "Descrizione breve", description);
    auto *xedLong = page.Text(table.longEdit, "Descrizione lunga", table.Tagged("s<Tag>LDesc"));
    xedShort->SetUpperCase();
    xedLong->SetUpperCase();
    std::vector<TZyCustomDBEdit *> edits{xelCateg, xedShort, xedLong};
    if (table.weighted)
        edits.push_back(page.Number("xdePrfPeso", "Peso", "iPrfLegPrfPeso"));
    for (TZyCustomDBEdit *edit : edits)
        edit->SetGreyed();

    Connect(qApp, &QApplication::focusChanged, xedLong, [=, this] {
        if (xedLong->hasFocus() && xdsMain->IsEditing() && xedLong->text().isEmpty())
            xedLong->SetValue(xedShort->Value());
    });
}

TfrQrePrfManager::TfrQrePrfManager(QWidget *parent) : CategorisedTableFrame(parent, professions) {}

TfrQreTstManager::TfrQreTstManager(QWidget *parent) : CategorisedTableFrame(parent, studyTitles) {}

CategorisedTableEditor::CategorisedTableEditor(QWidget *parent, const CategorisedTable &table)
    : TfmZyDialog(parent, table.caption),
      rows(new TZyQueryCollection(this, table.collection, SqlFor(table, {rowsSql}).first())),
      keyField(table.Tagged("i<Tag>Id"))
{
    rows->SQLInsert = SqlFor(table, insertList);
    rows->SQLUpdate = SqlFor(table, updateList);
    rows->SQLDelete = SqlFor(table, deleteList);
    if (table.weighted) {
        rows->SQLInsert << weightSql;
        rows->SQLUpdate << weightSql;
    }
    // Each statement of an insert refers to the row that the one before has written.
    rows->ZyBeforeExec.Add(this, [this](TZyQueryProp &prop, bool &) {
        if (rows->Mode() == EditMode::Inserting && prop.Index > 0)
            prop.Values.Add(prop.Index == 1 ? keyField : "iPrfLegPrfId", rows->LastGeneratedId());
    });
    SetSize(660, 380);
}

void CategorisedTableEditor::SetFrame(CategorisedTableFrame *value)
{
    frame = value;
    frame->SetDataSet(rows);
    Body()->addWidget(frame);
}

void CategorisedTableEditor::FormCreate()
{
    TfmZyDialog::FormCreate();
    frame->grFrame->SetIndex(0);
    rows->Open();
}

void CategorisedTableEditor::FormShow()
{
    TfmZyDialog::FormShow();
    frame->FocusFirstControl();
}

TfmQrePrfManager::TfmQrePrfManager(QWidget *parent) : CategorisedTableEditor(parent, professions)
{
    SetFrame(Named<TfrQrePrfManager>("frQrePrfManager", this));
}

TfmQreTstManager::TfmQreTstManager(QWidget *parent) : CategorisedTableEditor(parent, studyTitles)
{
    SetFrame(Named<TfrQreTstManager>("frQreTstManager", this));
}
