#pragma once

#include "registry/details/detail_frame.h"

/// The subject's addresses, one for each type, and the commands that reuse an address.
class TfrAnaAbt : public SubjectDetailFrame
{
public:
    explicit TfrAnaAbt(QWidget *parent);

protected:
    void xdsMainDataChange() override;
    void xdsMainAfterStateChange() override;

private:
    void AddFields();
    void AddCommands();

    void xdcCittaChange();
    void xdcCittaValidate();
    void AbtCoordinateFissa();
    void AbtCoordinateCambia();
    void SyncCAP_OnComune();
    void SearchPostalPoint(const QString &caption, std::vector<TZyFieldItem> columns);

    void acSameAddressExecute();
    void acSharedAddressExecute();
    void acGetAddressExecute();
    int AbtChooseType(const QString &caption, int width, int excludedLocId);
    int ChooseOtherSubject(const QString &caption);

    TZyDBLookupEdit *xdlTipo;
    TZyDBLookupEdit *xdcCitta;
    TZyDBFreeLookupEdit *xdfCAP;
    TZyDBFreeLookupEdit *xdfFraQua;
    QString comuneDesc; ///< the municipality that the postal code and the fraction were entered for
};
