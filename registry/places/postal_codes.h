#pragma once

#include "platform/forms/data_frames.h"

/// Searches the postal codes and fractions of one place. The opener chooses the columns: 1 is the postal code, 2 the
/// fraction and 3 the postal code again.
class TfmQreSearchFraCap : public TfmZySearch
{
public:
    explicit TfmQreSearchFraCap(QWidget *parent);

    void SetComuneId(int srpcId);

    // The point to stand on at first. An empty one of the two matches any.
    QString StartCap;
    QString StartFraQua;

protected:
    void FormActivate() override;

private:
    TZyComboBox *cbComune;
    int comuneId = 0;
};

/// Lists the postal-code points of a place. They come into being with an address, so here they are only deleted.
class TfrQreCapFrazioni : public TfrZyDBRWGrid
{
public:
    explicit TfrQreCapFrazioni(QWidget *parent);
};

/// The editor that the search of a postal code opens.
class TfmQreCapFrazioni : public TfmZyDialog
{
public:
    explicit TfmQreCapFrazioni(QWidget *parent);

    void SetComuneID(int srpcId);

    TZyComboBox *const cbComune;

protected:
    void FormActivate() override { frQreCapFrazioni->FocusFirstControl(); }

private:
    TZyQueryCollection *xqcCapFra;
    TfrQreCapFrazioni *frQreCapFrazioni;
};
