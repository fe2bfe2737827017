#pragma once

#include "platform/forms/data_frames.h"

/// Lists and edits the teachers of one subject in one class.
class TfrqrlCMDDocenti : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlCMDDocenti(QWidget *parent);

    /// Offers the teachers of that institute's group, who are recorded under its aggregate.
    void SetDataOwnerAnnoScol(int iDwgId);

protected:
    void xacPostExecute() override;

private:
    void acCompresenzaUpdate();

    TZyDBLookupEdit *xdliAnaId;
    TZyDBCheckBox *xdclClsMatAnaComp;
    TZyDBLookupEdit *xdliMatID_I;
};
