#pragma once

#include "registry/data/registry_data.h"

/// What a save has to do about the parent's own rows.
enum TDatiTutoreAction { dtaNone, dtaDiscard, dtaUpdate, dtaInsert, dtaInsertCAG };

/// How far a save has got with the parent.
enum TDatiTutoreStatus {
    dtsNone,      ///< not known yet, or not stored yet
    dtsDiscarded, ///< stored, and the clerk would rather not change the data
    dtsAccepted,  ///< stored
    dtsUpdated,
    dtsInserted,
};

/// A parent or guardian.
struct TDatiTutore
{
    int iAnaId = 0; ///< 0 for none, or one who is not stored yet
    QString sAnaCognome;
    QString sAnaNome;
    QDate dAnaNascita;
    TDatiTutoreAction Action = dtaNone;
    TDatiTutoreStatus Status = dtsNone;
};

/// The rules that save the link from the current subject to a parent. The parent is a subject too, whom the same save
/// creates, changes or only refers to.
class TdmAuxGpt : public TdmAux
{
public:
    explicit TdmAuxGpt(TdmModAnaDB &db);

    /// Makes this stored subject the parent of the row in edit, and puts the subject's data into the row.
    void SetChoosed_iAnaID_P(int iAnaId);

    /// The action is `dtaInsertCAG` for a stored subject who is not among the parents yet.
    TDatiTutore CAGControlla(TDatiTutore parent) const;

private:
    void New_iAnaID_P_reset() { New_iAnaID_P = {}; }
    void AnaGptBeforeExec(TZyQueryProp &prop, bool &execute);
    void AnaGptAfterExec(const TZyQueryProp &prop);
    void ShowParentAmongSubjects();

    TDatiTutore SettleParent(const TZyFieldValue &values) const;
    TDatiTutore SoggettoControlla(TDatiTutore parent) const;
    TDatiTutore SoggettoVerifica(TDatiTutore parent) const;
    void RefuseSenselessLink(int parentId) const;
    void CompleteParent(TZyQueryProp &prop, bool &execute) const;
    bool ChangedByClerk(const QString &field) const;

    TdmModAnaDB &db;
    TZyQueryCollection &row;
    std::optional<Record> Choosed_iAnaID_P; ///< as it was stored when the clerk chose it

    // Of the save in progress.
    TDatiTutore New_iAnaID_P;
    QVariant linkId;
    QVariant writtenParent; ///< the subject whose own row the save wrote
};
