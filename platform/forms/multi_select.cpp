#include "platform/forms/multi_select.h"

#include "platform/forms/frame.h"
#include "platform/forms/wizard.h"

TfmZyMultiSelect::TfmZyMultiSelect(QWidget *parent)
    : TfmZyDialog(parent, "Selezione"), xqcMultiSelect(new TZyDataSet(this, "xqcMultiSelect")), topRow(new QHBoxLayout),
      clMultiSelect(new TZyCheckList(this, "clMultiSelect"))
{
    Body()->addLayout(topRow);
    Body()->addWidget(SelectionBar("xoaSelect", *clMultiSelect,
                                   {{{"acSelectAll", "Seleziona tutto"},
                                     {"acDeselectAll", "Annulla selezione"},
                                     {"acInvert", "Inverti selezione"}}}));
    Body()->addWidget(clMultiSelect);
    SetSize(480, 340);
    xqcMultiSelect->AfterOpen.Add(this, &TfmZyMultiSelect::ListRows);
}

void TfmZyMultiSelect::FormShow()
{
    // A subclass makes its selectors last, but they stand above the list.
    for (int index = topRow->count() - 1; index >= 0; --index) {
        const QWidget *selector = topRow->itemAt(index)->widget();
        if (QWidget *stop = selector ? LastTabStop(selector) : nullptr) {
            setTabOrder(stop, clMultiSelect);
            break;
        }
    }
    TfmZyDialog::FormShow();
    xqcMultiSelect->Open();
}

void TfmZyMultiSelect::ListRows()
{
    clMultiSelect->clear();
    for (const Record &row : xqcMultiSelect->Rows()) {
        QStringList texts;
        const auto shown = static_cast<qsizetype>(row.fields->size());
        std::ranges::transform(row.values.mid(1, shown - 1), std::back_inserter(texts), DisplayText);
        clMultiSelect->Add({ToInteger(row[0]), texts.join(' ')}, false);
    }
}
