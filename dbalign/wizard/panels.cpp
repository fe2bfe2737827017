#include "dbalign/wizard/panels.h"

#include "dbalign/chain/versions.h"
#include "platform/controls/appearance.h"
#include "platform/controls/widgets.h"

#include <QFileInfo>
#include <QFormLayout>

namespace {

const QColor lightGreen(0xe3, 0xf5, 0xe0);
const QColor lightRed(0xff, 0xdc, 0xdc);

/// A read-only field. The keyboard passes it by.
QLineEdit *Field(const QString &name, const QString &text = {}, const QColor &background = lightGreen)
{
    auto *field = Named<QLineEdit>(name, text);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, background);
    field->setPalette(palette);
    return field;
}

/// The same, as wide as a version or a count.
QLineEdit *ShortField(const QString &name, const QString &text = {}, const QColor &background = lightGreen)
{
    QLineEdit *field = Field(name, text, background);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(Scaled(58));
    return field;
}

/// Fields and the words between them, from the left.
QHBoxLayout *Phrase(std::initializer_list<QWidget *> parts)
{
    auto *row = new QHBoxLayout;
    for (QWidget *part : parts)
        row->addWidget(part);
    row->addStretch();
    return row;
}

} // namespace

GeneralPanel::GeneralPanel(const AlignmentRequest &request, const ConnectionSettings &settings)
    : QGroupBox("Informazioni generali"), im(Named<QLabel>("im"))
{
    auto *lines = new QFormLayout;
    lines->addRow("Connessione", Field("edConnDescription", request.description));
    lines->addRow("URL", Field("edURL", settings.database));
    lines->addRow("Nome driver", Field("edDriverName", "FIREBIRD  (LIBFBCLIENT.SO) "));
    lines->addRow("Versione richiesta",
                  Phrase({ShortField("edVerRequested", FormatVerWithDot(request.requested), lightRed),
                          new QLabel("attuale"), ShortField("edVerFound", FormatVerWithDot(request.found)),
                          new QLabel("Codice data base"), ShortField("edCodDB", request.givenCode)}));

    im->setMargin(Scaled(8));
    auto *content = new QHBoxLayout(this);
    content->addWidget(im);
    content->addLayout(lines, 1);
}

ProgressPanel::ProgressPanel()
    : edDeltaSqlFile(Field("edDeltaSqlFile", "DSQL_XX_MMmmrr-MMmmrr.XML")), edVerFrom(ShortField("edVerFrom")),
      edVerTo(ShortField("edVerTo")), laCompiling(Named<QLabel>("laCompiling"))
{
    const auto of = [] { return new QLabel("su"); };
    auto *lines = new QFormLayout(this);
    lines->setContentsMargins({});
    lines->addRow("Allineamenti", Phrase({files.current, of(), files.total}));
    lines->addRow("File-istruzione in elaborazione", edDeltaSqlFile);
    lines->addRow("Allineamento dalla versione", Phrase({edVerFrom, new QLabel("alla versione"), edVerTo}));
    lines->addRow("In elaborazione l'istruzione",
                  Phrase({statements.current, of(), statements.total, new QLabel("della sezione"), sections.current,
                          of(), sections.total}));
    lines->addRow(laCompiling, Phrase({objects.current, of(), objects.total}));
}

void ProgressPanel::Show(const AlignmentProgress &progress)
{
    files.Show(progress.files);
    if (!progress.file.isEmpty())
        edDeltaSqlFile->setText(QFileInfo(progress.file).fileName());
    edVerFrom->setText(FormatVerWithDot(ExtractVerFromFile(progress.file, VER_START)));
    edVerTo->setText(FormatVerWithDot(ExtractVerFromFile(progress.file, VER_END)));
    statements.Show(progress.statements);
    sections.Show(progress.sections);
    laCompiling->setText(progress.chore.label);
    objects.Show(progress.chore.objects);
}

ProgressPanel::CounterFields::CounterFields(const QString &currentName, const QString &totalName)
    : current(ShortField(currentName)), total(ShortField(totalName))
{
}

void ProgressPanel::CounterFields::Show(AlignmentProgress::Counter counter) const
{
    current->setText(QString::number(counter.current));
    total->setText(QString::number(counter.total));
}
