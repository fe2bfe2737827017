#pragma once

#include "platform/data/query_collection.h"

/// Every collection of the module's windows, with its statements and hooks. It outlives the windows, which open and
/// close what they show. Each group of members is defined in the folder of its window, in the file `..._data.cpp`.
class TdmqrlDataSets : public QObject
{
public:
    TdmqrlDataSets();

    /// The school type that the specialisation in edit is saved with.
    void SetTipoScuola(const QString &value) { TipoScuola = value; }

    TZySQLConnection *SQLConnection = nullptr;

    TZyQueryCollection *const xqcMaterie = Collection("xqcMaterie");
    TZyQueryCollection *const xqcPianiStudio = Collection("xqcPianiStudio");
    TZyQueryCollection *const xqcPianiMaterie = Collection("xqcPianiMaterie");
    TZyQueryCollection *const xqcClassi = Collection("xqcClassi");
    TZyQueryCollection *const xqcClassiPiani = Collection("xqcClassiPiani");
    TZyQueryCollection *const xqcClassiPianiMaterieRO = Collection("xqcClassiPianiMaterieRO");
    TZyQueryCollection *const xqcCMDClassi = Collection("xqcCMDClassi");
    TZyQueryCollection *const xqcCMDMaterie = Collection("xqcCMDMaterie");
    TZyQueryCollection *const xqcCMDDocenti = Collection("xqcCMDDocenti");
    TZyQueryCollection *const xqcIndirizzi = Collection("xqcIndirizzi");
    TZyQueryCollection *const xqcAnniScol = Collection("xqcAnniScol");
    TZyQueryCollection *const xqcSpecializzazioni = Collection("xqcSpecializzazioni");

    static const char *const qquOrderPianiMaterie;
    /// All the subject rows of the plan :iPstId, in their order.
    static const char *const orderedPlanRows;
    static const char *const qquOrderClassi;

private:
    TZyQueryCollection *Collection(const QString &name) { return new TZyQueryCollection(this, name); }
    void SetSQLConnection(TZySQLConnection *connection);
    /// Gives every collection its statements and hooks.
    void SetCommandTest();

    void SetUpSubjects();
    void xqcMaterieZyBeforeExec(TZyQueryProp &prop, bool &execute) const;
    void xqcMaterieZyAfterExec(const TZyQueryProp &prop);

    void SetUpPlans();
    void xqcPianiMaterieZyBeforeExec(TZyQueryProp &prop, bool &execute);
    void BeforePlanRowUpdate(TZyQueryProp &prop, bool &execute);
    bool MateriaInvariata() const;

    void SetUpClasses();
    void xqcClassiZyBeforeExec(TZyQueryProp &prop, bool &execute) const;
    void xqcClassiPianiZyBeforeExec(TZyQueryProp &prop, bool &execute) const;

    void SetUpCouncils();
    void xqcCMDDocentiZyBeforeExec(TZyQueryProp &prop, bool &execute) const;

    void SetUpSpecialisations();
    void xqcSpecializzazioniZyBeforeExec(TZyQueryProp &prop, bool &execute) const;

    void SetUpTracks();
    void SetUpSchoolYears();

    QString TipoScuola;

    // What one statement of a save hands on to the next.
    int NuovoiMatId = 0;
    bool subjectChangeAllowed = false;
};

/// It lives exactly as long as the activation data module.
extern TdmqrlDataSets *dmqrlDataSets;
