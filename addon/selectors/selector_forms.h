#pragma once

#include "platform/controls/action.h"
#include "platform/controls/lists.h"
#include "platform/forms/child_form.h"

/// The base of the windows that work on one school year. A subclass handles `cbAnniScolastici->OnChange`; by then the
/// clerk has dealt with any unsaved edit.
class TfmZyuFAnnoScol : public TfmZyChildDB
{
public:
    TfmZyuFAnnoScol(QWidget *parent, const QString &caption);

    /// Raises when no year is selected.
    int GetSelectediAnsId() const;
    /// The selected year's window, read from the database at each call.
    QDate GetSelectdAnsZyrosInizio() const;
    QDate GetSelectdAnsZyrosFine() const;
    /// A column of a school year; NULL when there is no such year.
    static QVariant GetValueTAns(int iAnsId, const QString &fieldName);

    TZyToolBar *const xoaAnnoScolastico;
    TZyComboBox *const cbAnniScolastici;

protected:
    void FormShow() override;
    virtual void FillcbAnniScolastici();

    /// Puts a labelled list on a bar of the window; changing it first settles the window's edits.
    void AddSelector(TZyToolBar *bar, const QString &labelName, const QString &caption, TZyComboBox *list);
};

/// The base of the windows that work on one school year of one institute.
class TfmZyuFASDwg : public TfmZyuFAnnoScol
{
public:
    TfmZyuFASDwg(QWidget *parent, const QString &caption);

    /// 0 when no institute is selected.
    int GetSelectediDwgId() const { return cbIstituti->SelectedId().value_or(0); }

    TZyToolBar *const xoaIstituto;
    TZyComboBox *const cbIstituti;

protected:
    void FormShow() override;
    virtual void FillcbIstituti();
};
