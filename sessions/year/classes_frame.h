#pragma once

#include "platform/forms/data_frames.h"

/// Lists and edits the classes that take part in a session, with what is recorded for each.
class TfrqrsClsSes : public TfrZyDBRWGrid
{
public:
    explicit TfrqrsClsSes(QWidget *parent);

    /// The year whose classes are offered.
    void SetAnsId(int iAnsId);

private:
    void CreateFlags(PageBuilder paDati);
    void ProposeFlags();
    void AddClasses();

    TZyDBLookupEdit *xdliClassi;
    TZyDBCheckBox *xdbcVot;
    TZyDBCheckBox *xdbcVtp;
    TZyDBCheckBox *xdbcTas;
    TZyDBCheckBox *xdbcAss;
    TZyDBCheckBox *xdbcAiu;
    TZyDBCheckBox *xdbcNot;
    TZyDBCheckBox *xdbcEsi;
    TZyDBCheckBox *xdbcGdz;
    TZyDBCheckBox *xdbcCre;
    TZyDBCheckBox *xdbcComp;
    TZyDBLookupEdit *xdliTbnId;
};
