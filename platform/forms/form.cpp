#include "platform/forms/form.h"

#include "platform/controls/appearance.h"
#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

#include <QScreen>

TfmZyVuota::TfmZyVuota(QWidget *parent, const QString &caption) : QDialog(parent), body(new QVBoxLayout)
{
    setWindowTitle(caption);
    (new QVBoxLayout(this))->addLayout(body, 1);
}

ModalResult TfmZyVuota::ShowModal()
{
    modalResult = mrNone;
    FormShow();
    FormActivate();
    if (modalResult == mrNone) {
        const ScopedCursor pointer(Qt::ArrowCursor);
        exec();
    }
    return modalResult == mrNone ? mrCancel : modalResult;
}

void TfmZyVuota::SetSize(int width, int height)
{
    const QSize wanted(width > 0 ? Scaled(width) : this->width(), height > 0 ? Scaled(height) : this->height());
    resize(wanted.boundedTo(screen()->availableSize() * 0.9));
}

void TfmZyVuota::done(int result)
{
    if (RunClosing(static_cast<ModalResult>(result)))
        QDialog::done(result);
}

bool TfmZyVuota::FormCloseQuery()
{
    SettleEdits();
    return true;
}

bool TfmZyVuota::RunClosing(ModalResult result)
{
    modalResult = result;
    bool allowed = false;
    Guarded([&] { allowed = FormCloseQuery(); });
    if (allowed)
        Guarded([this] { FormClose(); });
    else
        modalResult = mrNone;
    return allowed;
}

TfmZyDialog::TfmZyDialog(QWidget *parent, const QString &caption)
    : TfmZyVuota(parent, caption), buOk(Named<QPushButton>("buOk", "OK", this)),
      buCancel(Named<QPushButton>("buCancel", "Annulla", this)), buttonRow(new QHBoxLayout)
{
    buttonRow->addStretch();
    buttonRow->addWidget(buOk);
    buttonRow->addWidget(buCancel);
    static_cast<QVBoxLayout *>(layout())->addLayout(buttonRow);
    buOk->setDefault(true);
    Connect(buOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    Connect(buCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

QPushButton *TfmZyDialog::AddButton(const QString &name, const QString &caption, std::function<void()> click)
{
    auto *button = Named<QPushButton>(name, caption, this);
    buttonRow->insertWidget(buttonRow->indexOf(buOk), button);
    Connect(button, &QPushButton::clicked, this, std::move(click));
    return button;
}

void TfmZyDialog::FormShow()
{
    // The buttons were made before the body, but their place in the tab order is after it. A widget that is given its
    // parent again goes to the end of the chain: setTabOrder cannot move the widget that the chain begins with.
    std::vector<QWidget *> buttons;
    for (int index = 0; index < buttonRow->count(); ++index) {
        if (QWidget *button = buttonRow->itemAt(index)->widget())
            buttons.push_back(button);
    }
    for (QWidget *button : buttons) {
        const int place = buttonRow->indexOf(button);
        const bool hidden = button->isHidden();
        button->setParent(nullptr);
        button->setParent(this);
        buttonRow->insertWidget(place, button);
        button->setHidden(hidden);
    }
}
