#include "host/commands/alignment.h"

#include "dbalign/exports.h"
#include "host/commands/commands.h"
#include "host/main_window.h"
#include "platform/controls/appearance.h"
#include "platform/controls/edits.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/data/context.h"
#include "platform/db/query.h"
#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressDialog>

namespace {

const QString alignCaption = "Allinea database";
const QString recompileCaption = "Ricompila procedure e trigger";

/// As MMmmrr.
QString DatabaseVersion(TZySQLConnection &connection)
{
    const QVariant version =
        SelectValue(connection, "SELECT MAX(iYVerMaj * 10000 + iYVerMin * 100 + iYVerRel) FROM TYVer_Versione");
    if (version.isNull())
        throw EZyException("Il database non ha una versione: la sua creazione non è stata completata.");
    return version.toString().rightJustified(6, '0');
}

QString WithSeparator(const QString &folder)
{
    return QDir(folder).absolutePath() + '/';
}

/// Asks which version to reach, and where the delta files and the log are.
class AlignmentDialog : public TfmZyDialog
{
public:
    AlignmentDialog(QWidget *parent, const QString &version) : TfmZyDialog(parent, alignCaption), version(version)
    {
        Body()->addLayout(lines);
        lines->addRow("Versione attuale", new QLabel(version));
        lines->addRow("&Versione richiesta", edVersion);
        edVersion->setPlaceholderText("MMmmrr");
        LimitToDigits(*edVersion, 6);
        edVersion->setMaximumWidth(Scaled(70));
        AddFolder("Cartella dei file &delta", edDeltas);
        AddFolder("Cartella dei &log", edLogs);
        resize(Scaled(480), 0);
    }

    AlignmentOptions Chosen() const { return {edVersion->text(), edDeltas->text(), edLogs->text()}; }

protected:
    void FormActivate() override { edVersion->setFocus(); }

    bool FormCloseQuery() override
    {
        if (Result() == mrOk) {
            Demand(edVersion, edVersion->text().size() == 6, "La versione è di sei cifre, nel formato MMmmrr.");
            Demand(edVersion, edVersion->text() > version,
                   "La versione richiesta deve essere successiva a quella attuale.");
            for (QLineEdit *folder : {edDeltas, edLogs})
                Demand(folder, QFileInfo(folder->text()).isDir(), "Indicare una cartella esistente.");
        }
        return true;
    }

private:
    void AddFolder(const QString &caption, QLineEdit *edit)
    {
        auto *browse = new QPushButton("Sfoglia…");
        browse->setAutoDefault(false);
        Connect(browse, &QPushButton::clicked, this, [this, edit] {
            if (const QString folder = QFileDialog::getExistingDirectory(this, {}, edit->text()); !folder.isEmpty())
                edit->setText(folder);
        });
        auto *row = new QHBoxLayout;
        lines->addRow(LabelFor(edit, caption), row);
        row->addWidget(edit);
        row->addWidget(browse);
    }

    static void Demand(QLineEdit *edit, bool condition, const QString &refusal)
    {
        if (condition)
            return;
        edit->setFocus();
        throw EZyException(refusal);
    }

    const QString version;
    QFormLayout *lines = new QFormLayout;
    QLineEdit *edVersion = Named<QLineEdit>("edVersion");
    QLineEdit *edDeltas = Named<QLineEdit>("edDeltas");
    QLineEdit *edLogs = Named<QLineEdit>("edLogs");
};

void AskAndAlign(LoadedModule &module, QWidget &window)
{
    const auto dialog = CreateForm<AlignmentDialog>(&window, DatabaseVersion(*qqoZyGlobConn));
    if (dialog->ShowModal() == mrOk && Workspace::Instance().CloseAll())
        AlignDatabase(module, *qqoZyGlobConn, dialog->Chosen());
}

/// The recompiler's progress. The user cannot close it: it is all that keeps her from the menus meanwhile.
class RecompileProgress : public QProgressDialog
{
public:
    explicit RecompileProgress(QWidget *parent) : QProgressDialog(recompileCaption, {}, 0, 0, parent)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(recompileCaption);
        setWindowModality(Qt::ApplicationModal);
        setAutoReset(false);
        setMinimumWidth(Scaled(340));
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

void Recompile(LoadedModule &module, QWidget &window)
{
    RecompileProgress progress(&window);
    progress.show();

    int status = 0;
    QString message;
    QString name;
    const auto compileAll = [&](const char *step, const QString &kind) {
        const auto compileNext = module.Export<decltype(CompileProcedure)>(step);
        int total = 0;
        int current = 0;
        while (status == 0 && !compileNext(total, current, status, message, name)) {
            progress.setLabelText(kind + ' ' + name);
            progress.setMaximum(total);
            progress.setValue(current);
            QCoreApplication::processEvents();
        }
        return current;
    };
    module.Export<decltype(Init)>("Init")(*qqoZyGlobConn, status, message);
    const int procedures = compileAll("CompileProcedure", "Procedura");
    const int triggers = compileAll("CompileTrigger", "Trigger");
    module.Export<decltype(Final)>("Final")(status, message);
    progress.reset(); // or its own timer may show it again
    progress.hide();

    if (status != 0)
        throw EZyException("La ricompilazione non è riuscita" + (name.isEmpty() ? "" : " per " + name) + '.', message);
    ZyMessageBox(QString("Ricompilazione terminata.\nProcedure: %1\nTrigger: %2").arg(procedures).arg(triggers),
                 mbInformation);
}

} // namespace

bool AlignDatabase(LoadedModule &module, TZySQLConnection &connection, const AlignmentOptions &options)
{
    int result = -1;
    module.Export<decltype(alignDB)>("alignDB")(connection, "Scuola", DatabaseVersion(connection), options.version,
                                                "JX", result, WithSeparator(options.deltas),
                                                WithSeparator(options.logs));
    return result == 0;
}

bool AlignUnattended(LoadedModule &module, TZySQLConnection &connection, const AlignmentOptions &options,
                     QString &reason)
{
    int result = -1;
    module.Export<decltype(alignDBUnattended)>("alignDBUnattended")(
        connection, "Scuola", DatabaseVersion(connection), options.version, "JX", options.withoutBackup, result, reason,
        WithSeparator(options.deltas), WithSeparator(options.logs));
    return result == 0;
}

void OfferAlignment(MainWindow &window)
{
    LoadedModule &module = window.Load(alignmentDeliverable);
    window.ProgramMenu()->addSeparator();
    window.AddCommand(window.ProgramMenu(), alignCaption, [&] { AskAndAlign(module, window); });
    window.AddCommand(window.ProgramMenu(), recompileCaption, [&] { Recompile(module, window); });
}
