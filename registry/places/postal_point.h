#pragma once

#include <QString>

class TdmModAnaDB;

enum TCtrEsistenzaType {
    cetCtrSolo,   ///< only look for the point
    cetCtrInsert, ///< create it when it is missing
};

/// Turns the place, the postal code and the fraction of an address into the postal-code point that it is stored as.
class TComuneOfAbt
{
public:
    explicit TComuneOfAbt(TdmModAnaDB &owner) : Owner(owner) {}

    int ComCapId = 0; ///< the point, once it is resolved
    int SrpcId = 0;   ///< the place; 0 for none
    QString CapValue;
    QString FraQuaDesc;

    /// Answers -2 without a place and -3 after a database error. Otherwise it answers `ComCapId`, which is the point's
    /// key, or not above 0 when there is none. Without a postal code, any point with the right fraction will do.
    int CtrEsistenza_2(TCtrEsistenzaType mode);

private:
    int FindComCap() const;
    int InsertComCap() const;
    // The key of the text, which is recorded if it is new: 0 for no text, -1 when it cannot be recorded.
    int TestInsertCap() const;
    int TestInsertFraQua() const;

    TdmModAnaDB &Owner;
};
