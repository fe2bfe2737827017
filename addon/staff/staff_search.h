#pragma once

#include "platform/forms/search_form.h"

#include <QCheckBox>

/// Searches the staff. When the query has the field iStabPerID, it lists only active staff unless told otherwise.
class TfmZyuSearchPersonale : public TfmZySearch
{
public:
    explicit TfmZyuSearchPersonale(QWidget *parent);

    void SetPersonaleAttivo(bool value);
    /// Applies the filter anew.
    void Filter();

protected:
    void FormShow() override;

private:
    /// Whether the rows shown hold the typed start of a name or, when nothing was typed, the starting row.
    bool StartShown();

    QWidget *paFiltri;
    QCheckBox *ckPersonaleAttivo;
    bool activeOnlyPreferred = true;
};
