#include "platform/forms/multi_select.h"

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
    TfmZyDialog::FormShow();
    xqcMultiSelect->Open();
}

void TfmZyMultiSelect::ListRows()
{
    clMultiSelect->clear();
    for (const Record &row : xqcMultiSelect->Rows()) {
        QStringList texts;
        std::ranges::transform(row.values.mid(1), std::back_inserter(texts), DisplayText);
        clMultiSelect->Add({ToInteger(row[0]), texts.join(' ')}, false);
    }
}
