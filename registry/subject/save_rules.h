#pragma once

#include "registry/data/registry_data.h"

/// Shows the stored subject and asks whether it is the one that the clerk has typed.
bool IsSameSubject(const TDatiBaseSoggetto &stored);

/// The group of institutes that the clerk works in, to which staff belong; NULL when it cannot be told.
QVariant StaffInstitute();

/// The rules that save and delete a subject, and the numbering of its registry code.
class TdmAuxAna : public TdmAux
{
public:
    explicit TdmAuxAna(TdmModAnaDB &db);

    int CurrentIAnaId() const { return currentIAnaId; }
    void SetCurrentIAnaId(int value) { currentIAnaId = value; }

    /// Checks and completes a statement of the subject's lists.
    ///
    /// For `TAna_Anagrafiche` it reads no dataset, so it serves for a parent's row too, with the parent as the current
    /// subject. Sex, alive state, privacy consent and password, where the values lack them, stay as they are stored
    /// for that subject, or take their defaults in a new row.
    void AnaBaseBeforeExec(TZyQueryProp &prop, bool &execute);

    // Registry codes: registry_codes.cpp

    static bool NuovaMatricolaGenAbilitata(TAnaFilterCAG categoria) { return editableCategories.Has(categoria); }
    /// Draws the category's next code. A category without numbering gives ten zeros.
    QString NuovaMatricolaGet(TAnaFilterCAG categoria);
    /// Has the numbering go on from this number, which it answers as a code.
    QString NuovaMatricolaSet(TAnaFilterCAG categoria, const QString &value);
    void NuovaMatricolaReset(TAnaFilterCAG categoria) { NuovaMatricolaSet(categoria, "0"); }

private:
    void AnaBaseAfterExec(const TZyQueryProp &prop);
    int SubjectBeingSaved() const;

    void RefuseDuplicate(const TZyQueryProp &prop) const;
    void CompleteSubject(TZyQueryProp &prop) const;
    QVariant Birthplace(const TZyFieldValue &values) const;
    void CompleteCategory(TZyFieldValue &values) const;
    bool CompleteCivilStatus(TZyQueryProp &prop) const;
    bool CompleteStaff(TZyFieldValue &values) const;
    bool CompleteCompensation(TZyFieldValue &values) const;
    int AskFinancialYear() const;

    void RefuseWithCurriculum() const;
    bool CompleteStaffDeletion(TZyFieldValue &values) const;

    TdmModAnaDB &db;
    int currentIAnaId = 0;
    TZyFieldValue generatedKeys; ///< by the save in progress, under their table's name
};

/// The digits as a registry code: zeros in front, up to ten characters.
QString PaddedCode(const QString &digits);
