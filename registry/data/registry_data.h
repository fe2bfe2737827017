#pragma once

#include "registry/data/base_module.h"
#include "registry/filter/filter_stack.h"

class QWidget;
class TdmAuxAbt;
class TdmAuxAna;
class TdmAuxCag;
class TdmAuxGeo;
class TdmAuxGpt;

/// What the existence queries tell of a subject. Unless `iAnaId` is above 0, the rest means nothing.
struct TDatiBaseSoggetto
{
    int iAnaId = -1;
    QString sAnaCognome;
    QString sAnaNome;
    QDate dAnaNascita;
    int iSrpcId = 0; ///< the birthplace
    QString sComDesc;
    QString sSrpcCodCata;
};

/// A school year's row; all empty when there is none.
struct TAnaStructAnnoScol
{
    int iAnsValore = 0;
    QDate dAnsInizio;
    QDate dAnsFine;
    QDate dAnsZyrosInizio;
    QDate dAnsZyrosFine;
    QString sAnsNote;
};

/// The SQL of one collection. A detail's SELECT takes the current subject as :iAnaId.
struct CollectionSql
{
    QString select;
    QStringList insert;
    QStringList update;
    QStringList remove;
};

/// The data of one registry window: its filters, the subjects that the top one lists, the current subject's details,
/// and the modules with the rules that save them.
class TdmModAnaDB : public TdmAux
{
public:
    explicit TdmModAnaDB(QObject *owner = nullptr);

    TZyQueryCollection *const xqcAnaBase;  ///< the subjects
    TZyQueryCollection *const xqcAnaAbt;   ///< addresses
    TZyQueryCollection *const xqcAnaGpt;   ///< parents and guardians
    TZyQueryCollection *const xqcAnaCA;    ///< the subject's key alone, for the additional fields
    TZyQueryCollection *const xqcAnaTel;   ///< phones
    TZyQueryCollection *const xqcAnaEMail; ///< e-mail addresses
    TZyQueryCollection *const xqcAnaCAg;   ///< categories
    TZyQueryCollection *const xqcAnaPrf;   ///< the profession, a companion of the subject's row
    TZyQueryCollection *const xqcAnaTsd;   ///< the study title, likewise
    TZyQueryCollection *const xqcAnaCitt;  ///< citizenships
    TZyQueryCollection *const xqcAnaSons;  ///< a parent's children

    // The rules. Each module declares the SQL and adds the hooks of the collections that it saves, and every `TdmAux`
    // among this module's children is given its connection.

    TdmAuxAna *dmAuxAna;
    TdmAuxGeo *dmAuxGeo;
    TdmAuxAbt *dmAuxAbt;
    TdmAuxGpt *dmAuxGpt;
    TdmAuxCag *dmAuxCag;

    /// Gives a collection its SELECT for good, and its statements under every filter whose category may be changed.
    void Declare(TZyQueryCollection *collection, const CollectionSql &sql);

    // The filters: filter_stack.cpp

    void AnaFilterPush(const TAnaFilter &filter);
    /// Goes back to the former filter and the subject that was current in it. Answers its index; -1 when none is left.
    int AnaFilterPull();
    void AnaFilterClear() { filters.clear(); }
    int AnaFilterCount() const { return static_cast<int>(filters.size()); }
    /// The top entry; null when there is none.
    const TAnaFilterStruct *GetAnaFilter() const;
    /// The top filter; an empty one when there is none.
    TAnaFilter GetAnaFilter_Filtro() const;
    void SetAnaFilter_Filtro(const TAnaFilter &filter);
    void AnaFilter_SaveDetailActivePage(int index);
    TAnaFilterCAG Categoria() const { return GetAnaFilter_Filtro().Categoria; }
    /// Raises when the top filter has no category.
    void RequireCategory() const;
    /// Runs the filter wizard and pushes its filter; aborts silently when the clerk cancels.
    void AnaFilterDlgShow(TAnaFilterCAGs categories, const SpecificsByCategory &specifics = {});

    // The current subject and the details that follow it: current_subject.cpp

    /// 0 when there is none, and while a new one is being inserted.
    int GetValueIAnaId() const;
    void SetValueIAnaId(int value);
    Event<int, int> OnCambioAnaID; ///< the former subject and the new one

    /// A registered dataset follows the current subject, for as long as it lives.
    void SyncDatasetAdd(TZyDataSet *dataSet) { registered << dataSet; }
    /// -1 when it is not registered.
    int SyncDatasetIndex(TZyDataSet *dataSet) const { return static_cast<int>(registered.indexOf(dataSet)); }
    void SyncDatasetRemove(const QString &name);
    /// Also forgets which subject each dataset shows.
    void SyncDatasetClear();
    /// Reopens a dataset that is registered, or forced, unless it was last opened on this value.
    void SyncDataset(TZyDataSet &dataSet, const QString &paramName, const QVariant &value, bool force);
    void SyncDatasets();
    /// While it is off the details stay where they are; switching it on brings them up to date.
    void SetSyncEnabled(bool on);

    // Looking subjects up: subject_queries.cpp

    /// `iAnaId` is -1 when there is no such subject, and 0 when its data are not exactly these.
    TDatiBaseSoggetto EsisteSoggetto(int iAnaId, const QString &cognome, const QString &nome, QDate dataNascita) const;
    /// The first subject with these data, even one marked as deleted. An invalid date finds an unknown birth date.
    TDatiBaseSoggetto EsisteSoggetto(const QString &cognome, const QString &nome, QDate dataNascita) const;
    /// Whether a subject other than this one has the code in the category.
    bool EsisteCagCode(const QString &code, int iCagId, int iAnaId) const;
    int ContaRecord(const QString &tableName, const QString &condition, const TZyFieldValue &params = {}) const;
    /// Gives a subject a category at once, outside any statement list, as a write of its own.
    WriteOutcome INSERTINTO_TAnaCAG(int iAnaId, int iCagId, const QString &code);

    // Fiscal codes: fiscal_codes.cpp

    /// Empty when the data are not enough for one.
    QString CalcolaCodiceFiscaleSoggetto(const QString &cognome, const QString &nome, const QString &sesso, int iSrpcId,
                                         QDate dataNascita) const;
    /// Stores the code of every listed subject that has none, and answers a line for each.
    QStringList CalcolaCodiceFiscaleGruppo();

    /// Shows an open dataset's current row and then its query, for whoever assists the clerk.
    void GetCurrentRecordInfo(const TZyDataSet *dataSet) const;

    /// The school year that begins in the server's calendar year.
    const TAnaStructAnnoScol &AnnoScolastico() const { return schoolYear; }

protected:
    void InitComponents() override;

private:
    void InitAnnoScolastico(int year);
    void AssegnaVariableSql(bool reopen);
    void FollowCurrentSubject();
    QWidget *Window() const;

    std::vector<std::pair<TZyQueryCollection *, CollectionSql>> declared;
    std::vector<TAnaFilterStruct> filters;
    QList<QPointer<TZyDataSet>> registered;
    TZyFieldValue synchronised;
    bool syncEnabled = true;
    TAnaStructAnnoScol schoolYear;
};
