#pragma once

#include "registry/data/registry_data.h"

/// The rules that save the current subject's addresses, and the ways of reusing one.
///
/// An address is stored once, however many subjects live there. Each has a link to it, and each link has a row for
/// every type under which it holds; those rows are what the list shows. A subject has one address of each type.
class TdmAuxAbt : public TdmAux
{
public:
    explicit TdmAuxAbt(TdmModAnaDB &db);

    TZyDataSet *const qcdCAPElenco;         ///< the postal codes of the place :iSrpcId
    TZyDataSet *const qcdFraQuaElenco;      ///< its fractions
    TZyQueryCollection *const qcdAbtShared; ///< the subjects that `ISAbtCondivisa` last found

    /// Whether a subject other than this one has the address, under that type or else under any.
    bool ISAbtCondivisa(int anaId, int abtId, std::optional<int> locId) const;
    /// Whether the subject has an address of this type; if so, it warns with the message, when there is one.
    bool ISAbtTypeExists(int anaId, int locId, const QString &message) const;

    /// Gives a new row of a detail to the current subject. It serves e-mail addresses and citizenships.
    void EmlBeforeExec(TZyQueryProp &prop, bool &execute) const;
    void TelBeforeExec(TZyQueryProp &prop, bool &execute) const { EmlBeforeExec(prop, execute); }

    // Reusing an address. Each is a write of its own, and does nothing for a key of 0.

    /// Gives the current address one more type.
    WriteOutcome AbtShareSelfInsert(int locId);
    /// Gives another subject the current address, under the same type.
    WriteOutcome AbtShareInsert(int anaId);
    /// Gives the current subject the address that another has under this type, from today on.
    WriteOutcome AbtShareGet(int locId, int anaId);

private:
    void AbtBeforeExec(TZyQueryProp &prop, bool &execute);
    void CompleteInsert(TZyQueryProp &prop) const;
    void CompleteUpdate(TZyQueryProp &prop);
    bool DeletesForEverybody();
    QVariant PostalPoint() const;

    WriteOutcome PassAction(const QString &attempt, const std::function<void(Write &)> &work);
    void RefuseSecondOfType(int anaId, int locId) const;
    void InsertLink(Write &write, int anaId, int abtId, int locId, QDate start) const;
    void InsertType(Write &write, int anaAbtId, int locId, QDate start) const;

    TdmModAnaDB &db;
    TZyQueryCollection &row;
    int DuplicatedAbtId = 0; ///< the copy that the update in progress writes to; 0 for none
    int LastDeletedAbtLocId = 0;
    bool DeleteAnswer = false; ///< whether that row's deletion reaches those who share the address
};
