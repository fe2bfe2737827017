#include "registry/diagnostics/debug_info.h"

#include "platform/controls/guard.h"
#include "platform/controls/mouse.h"
#include "platform/controls/widgets.h"
#include "platform/forms/wizard.h"
#include "registry/data/registry_data.h"
#include "registry/subject/password.h"

#include <QPlainTextEdit>

TfmDbgInfo::TfmDbgInfo(QWidget *parent, const QString &title, const QStringList &lines)
    : TfmZyVuota(parent, "Debug Info")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetSize(621, 392);

    QLabel *paTitle = Heading(title);
    paTitle->setObjectName("paTitle");
    auto *meOut = Named<QPlainTextEdit>("meOut", lines.join('\n'));
    meOut->setReadOnly(true);
    QFont fixedPitch("Courier New");
    fixedPitch.setStyleHint(QFont::Monospace);
    meOut->setFont(fixedPitch);
    auto *buClose = Named<QPushButton>("buClose", "Chiudi");
    Connect(buClose, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });

    Body()->addWidget(paTitle);
    Body()->addWidget(meOut, 1);
    Body()->addWidget(buClose, 0, Qt::AlignRight);
    buClose->setDefault(true);
    buClose->setFocus();
}

void ShowDebugInfo(QWidget *parent, const QString &title, const QStringList &lines)
{
    CreateForm<TfmDbgInfo>(parent, title, lines)->ShowModal();
}

void OnDiagnosticClick(QWidget *widget, std::function<void()> show, Qt::MouseButton button)
{
    OnClick(widget, button, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, std::move(show));
}

void TdmModAnaDB::GetCurrentRecordInfo(const TZyDataSet *dataSet) const
{
    if (!dataSet || !dataSet->Active())
        return;
    QStringList lines;
    for (int column = 0; const TField &field : dataSet->Fields()) {
        const bool secret = SameName(field.name, passwordField) && !MaySeePasswords();
        const QVariant value = dataSet->ValueAt(column++);
        lines << field.name + " = " + (secret ? "********" : DisplayText(value));
    }
    ShowDebugInfo(Window(), "Value del record corrente", lines);
    ShowDebugInfo(Window(), QString("Query di %1: %2").arg(dataSet->objectName(), ClassName(typeid(*dataSet))),
                  {dataSet->CommandText()});
}
