// The part of TfrAnaBase that helps the clerk with fiscal codes, registry codes and bar codes.

#include "platform/controls/appearance.h"
#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/people/fiscal_code.h"
#include "registry/subject/save_rules.h"
#include "registry/subject/subject_frame.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QSaveFile>
#include <QToolButton>

namespace {

/// Does nothing when the clerk names no file.
void ExportLines(QWidget *parent, const QStringList &lines)
{
    QFileDialog acSaveAsTxt(parent, "Salva con nome", {}, "Text file (*.txt);;All file (*.*)");
    acSaveAsTxt.setObjectName("acSaveAsTxt");
    acSaveAsTxt.setAcceptMode(QFileDialog::AcceptSave);
    acSaveAsTxt.setDefaultSuffix("txt");
    if (acSaveAsTxt.exec() != QDialog::Accepted)
        return;
    QSaveFile file(acSaveAsTxt.selectedFiles().value(0));
    if (!file.open(QIODevice::WriteOnly) || file.write((lines.join('\n') + '\n').toUtf8()) < 0 || !file.commit())
        throw EZyException(QString("Impossibile scrivere il file %1.").arg(file.fileName()), file.errorString());
}

/// A pupil's booklet carries its number after one leading character; any other text is a subject's key. Answers -1
/// for a text that stands for nobody.
int SubjectOfBarCode(const QString &text)
{
    QVariant key = text;
    if (text.size() == 9 || text.size() == 12) {
        key = SelectValue(*qqoZyGlobConn, "SELECT FIRST 1 iAnaId FROM TSit_Situazioni WHERE sSitLibAss = :sSitLibAss",
                          {{"sSitLibAss", text.mid(1, 8)}});
    }
    bool isInteger = false;
    const int subject = key.toString().toInt(&isInteger);
    return isInteger ? subject : -1;
}

/// A registry code is a number of ten digits. What the clerk types is brought to that form, or refused, when she
/// leaves the edit or saves: not at each key, while the number is still being typed.
class RegistryCodeEdit : public TZyDBEdit
{
public:
    using TZyDBEdit::TZyDBEdit;

protected:
    void TextTyped() override {}
    QVariant Parse() override
    {
        const QString typed = text().trimmed();
        if (typed.isEmpty())
            return {};
        if (!std::ranges::all_of(typed, [](QChar each) { return each >= '0' && each <= '9'; }))
            throw EZyException("Il codice anagrafico può contenere solo cifre.");
        return PaddedCode(typed);
    }
};

} // namespace

void TfrAnaBase::AddFiscalCode(PageBuilder &page)
{
    xdeCodFiscale = page.Text("xdeCodFiscale", "Codice fiscale", "sAnaCodFiscale");
    xdeCodFiscale->SetUpperCase();
    xdeCodFiscale->SetWidth(140);
    xdeCodFiscale->setMinimumWidth(xdeCodFiscale->maximumWidth());
    SetBold(xdeCodFiscale);
    LabelOf(xdeCodFiscale)->setObjectName("laCodFisc");
    Connect(xdeCodFiscale, &QLineEdit::textChanged, this, [this] { JudgeFiscalCode(); });

    auto *buCFRecalc = page.Attached().Add({}, Named<QToolButton>("buCFRecalc"));
    // Like the button of a lookup: no tab stop, and F8 in its edit presses it.
    buCFRecalc->setFocusPolicy(Qt::NoFocus);
    buCFRecalc->setDefaultAction(new TZyAction(xdeCodFiscale, "acCFRecalc",
                                               {"...", "Ricalcolo del codice fiscale", "", "F8"},
                                               [this] { ComputeFiscalCode(); }));
    buCFRecalc->defaultAction()->setIconText("...");
    laErrCodFisc = page.Attached().Add({}, Named<QLabel>("laErrCodFisc", "Errato !!"));
    laErrCodFisc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    laErrCodFisc->setMinimumWidth(Scaled(55));
    // The edit shows its first code, empty or not, before any change of its text could judge it.
    JudgeFiscalCode();

    auto *acCFCompute = new TZyAction(this, "acCFCompute", {"Calcola codici fiscali non assegnati"},
                                      [this] { ComputeMissingFiscalCodes(); });
    acCFCompute->EnabledWhen([this] { return !xdsMain->IsEditing() && xdsMain->CanModify(); });
    alPlus->addAction(acCFCompute);
    mmFrame->addSeparator();
    mmFrame->addAction(acCFCompute);
}

void TfrAnaBase::JudgeFiscalCode()
{
    const QString code = xdeCodFiscale->text();
    const bool wrong = !code.isEmpty() && !ControlCodiceFiscale(code);
    const QColor color = wrong ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    SetTextColor(xdeCodFiscale, color);
    SetTextColor(LabelOf(xdeCodFiscale), color);
    SetTextColor(laErrCodFisc, wrong ? Qt::red : Qt::darkGreen);
    laErrCodFisc->setText(code.isEmpty() ? "" : wrong ? "Errato!!" : "Corretto!!");
}

void TfrAnaBase::ComputeFiscalCode()
{
    ZyMessageBox("La presente funzione di calcolo del codice fiscale\n"
                 "viene fornita come semplice aiuto per l'operatore.\n\n"
                 "Il codice fiscale calcolato, per quanto valido,\n"
                 "          POTREBBE NON CORRISPONDERE\n"
                 "a quello assegnato dal Ministero delle Finanze.",
                 mbInformation);
    // The button takes no focus, so the clerk may still be in one of these.
    xdeDataNascita->StoreTyped();
    xdcLocoNas->StoreTyped();
    xdlSex->StoreTyped();
    if (xdcLocoNas->Key() <= 0 || !xdsMain->IsEditing())
        return;
    xdeCodFiscale->SetValue(db.CalcolaCodiceFiscaleSoggetto(xdeCognome->text(), xdeNome->text(), xdlSex->text(),
                                                            xdcLocoNas->Key(), ToDate(xdeDataNascita->text())));
    TryFocus(xdeCodFiscale);
}

void TfrAnaBase::ComputeMissingFiscalCodes()
{
    Form().SettleEdits();
    const QString question = "Verrà calcolato il codice fiscale per tutti i soggetti del corrente elenco\n"
                             "per i quali tale dato risulta non assegnato.\n\n"
                             "L'attuale elenco è definito dal filtro:\n\n%1\n\nConfermi operazione ?";
    if (ZyMessageBox(question.arg(db.GetAnaFilter_Filtro().Descrizione), mbYesNo) != mrYes)
        return;

    QStringList changes;
    {
        const WaitCursor hourglass;
        RereadAfter([&] { changes = db.CalcolaCodiceFiscaleGruppo(); }, [this] { xdsMain->Refresh(); });
    }
    if (!changes.isEmpty() && ZyMessageBox("Vuoi esportare l'elenco delle modifiche effettuate ?", mbYesNo) == mrYes)
        ExportLines(this, QStringList{"ELENCO DEI SOGGETTI INTERESSATI AL CALCOLO DEL CODICE FISCALE", ""} + changes);
}

void TfrAnaBase::AddRegistryCode(PageBuilder &page)
{
    xdeAnaCagCode = page.Add("Codice anagrafico", new RegistryCodeEdit(page.Panel(), "xdeAnaCagCode"));
    xdeAnaCagCode->Bind(xdsMain, "sAnaCagCode");
    xdeAnaCagCode->SetUpperCase();
    xdeAnaCagCode->SetWidth(100);

    auto *puAnaCagCode = Named<QMenu>("puAnaCagCode", this);
    const auto add = [&](const QString &name, const QString &caption, std::function<void()> number) {
        auto *action = new TZyAction(this, name, {caption}, [this, number = std::move(number)] {
            xdsMain->Edit();
            number();
            TryFocus(xdeAnaCagCode);
        });
        action->EnabledWhen([this] { return xdsMain->AcceptsTyping(); });
        alPlus->addAction(action);
        puAnaCagCode->addAction(action);
    };
    add("acCagcodeReset", "&Ricomincia numerazione da zero", [this] {
        db.dmAuxAna->NuovaMatricolaReset(db.Categoria());
        AssignNewRegistryCode();
    });
    add("acCagcodeSet", "&Imposta numerazione dal valore indicato",
        [this] { xdeAnaCagCode->SetValue(db.dmAuxAna->NuovaMatricolaSet(db.Categoria(), xdeAnaCagCode->text())); });
    add("acCagcodeGet", "&Genera e assegna nuovo valore", [this] { AssignNewRegistryCode(); });

    xdeAnaCagCode->setContextMenuPolicy(Qt::CustomContextMenu);
    Connect(xdeAnaCagCode, &QWidget::customContextMenuRequested, this, [this, puAnaCagCode] {
        puAnaCagCode->popup(xdeAnaCagCode->mapToGlobal(xdeAnaCagCode->rect().bottomLeft()));
    });
}

void TfrAnaBase::AssignNewRegistryCode()
{
    xdeAnaCagCode->SetValue(db.dmAuxAna->NuovaMatricolaGet(db.Categoria()));
}

QWidget *TfrAnaBase::NewBarCodeSearch()
{
    auto *panel = Named<QWidget>("paBarCodeSearch", this);
    auto *edBarCodeSearch = Named<QLineEdit>("edBarCodeSearch", panel);
    edBarCodeSearch->setPlaceholderText("Codice a barre");
    edBarCodeSearch->setFocusPolicy(Qt::ClickFocus);
    QPalette colors = edBarCodeSearch->palette();
    colors.setColor(QPalette::Base, QColor("lightcyan"));
    edBarCodeSearch->setPalette(colors);
    Connect(edBarCodeSearch, &QLineEdit::returnPressed, this, [this, edBarCodeSearch] {
        const QString text = edBarCodeSearch->text();
        edBarCodeSearch->clear();
        FindBarCode(text);
    });

    auto *gaBarCode = Named<QLabel>("gaBarCode", panel);
    const int iconSize = edBarCodeSearch->sizeHint().height();
    gaBarCode->setPixmap(StockImage("view-barcode").pixmap(iconSize, iconSize));
    gaBarCode->setToolTip("Ricerca con il lettore di codici a barre");

    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(gaBarCode);
    row->addWidget(edBarCodeSearch);
    panel->hide();
    return panel;
}

void TfrAnaBase::FindBarCode(const QString &text)
{
    Form().SettleEdits();
    const int subject = SubjectOfBarCode(text);
    if (subject < 0)
        ZyMessageDlg("Attenzione codice letto non corretto!", QMessageBox::Critical);
    else if (!DataSet()->Locate({{"iAnaId", subject}}))
        ZyMessageDlg("Attenzione codice letto non trovato!", QMessageBox::Critical);
}
