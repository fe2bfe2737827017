#pragma once

#include "platform/forms/data_frames.h"

/// Lists and edits schools.
class TfrZyuSchools : public TfrZyDBRWGrid
{
public:
    explicit TfrZyuSchools(QWidget *parent);

    TZyDBEdit *xdesScuMecCod;
};

/// The dialog "Scuole". It lists the school it was opened for and those that are added in it. Schools with the same
/// category, grade, type and order share one row for that combination.
class TfmZyuSchools : public TfmZyDialog
{
public:
    explicit TfmZyuSchools(QWidget *parent);

    /// Lists this school alone; 0 for none.
    void OpenListing(int iScuId);

private:
    void xqcScuoleBeforeOpen();
    void xqcScuoleZyBeforeExec(TZyQueryProp &prop, bool &execute);
    void xqcScuoleZyAfterExec(const TZyQueryProp &prop);
    void frZyuSchoolsDlgxdesScuMecCodValidate(bool &valid, QString &message);

    /// -1 when no school has had this combination yet.
    static int GetCurrentiScuTypOrdGraId(int iScuTplgId, int iScuGraId, int iScuTypId, int iScuOrdId);
    /// Whether the save may go on: no other school has the code, or the clerk wants it all the same.
    static bool GetAlreadyExistCodMecc(int iScuId, const QString &code);

    TZyQueryCollection *xqcScuole;
    QList<int> listedSchools;

    // From one statement of a save to the next.
    int newSchool = -1;
    int combination = -1;
};
