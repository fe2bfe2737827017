#pragma once

#include "platform/controls/lists.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the places of a state.
class TfrQreComEsteri : public TfrZyDBRWGrid
{
public:
    explicit TfrQreComEsteri(QWidget *parent);

    /// Only the home nation has provinces and regions.
    void ShowState(int staId);

private:
    void ProposeCodes();

    TZyDBLookupEdit *xelStato;
    TZyDBEdit *xedCat;
    TZyDBEdit *xedISTAT;
    QWidget *paOpt;
};

/// The editor of places. A place is three rows: its name, itself and its bare postal-code point.
class TfmQreComuniEsteri : public TfmZyDialog
{
public:
    explicit TfmQreComuniEsteri(QWidget *parent);

    void SetStatoId(int staId);

    TZyComboBox *const cbStato;
    /// The list of the search that opened the editor; OK moves it to the current place.
    QPointer<TZyDataSet> SearchDataSet;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    void xqcComuniZyBeforeExec(TZyQueryProp &prop, bool &execute);

    TZyQueryCollection *xqcComuni;
    TfrQreComEsteri *frQreComEsteri;
    int statoId = -1;
};
