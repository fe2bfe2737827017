#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/data_frames.h"
#include "registry/data/registry_data.h"

class QSplitter;
class QTabWidget;
class TfrAnaBase;

/// What the host has configured for one category.
struct TAnaBaseCagType
{
    QStringList Frames; ///< the registered classes of the detail frames, in the order of their tabs
    QStringList Names;  ///< the tabs' captions; unless there is one for each frame, the class names serve
    TCfgDenyActions DenyActions;
};

/// A tab of the registry window.
class TAnaBaseTabSheet : public QWidget
{
public:
    /// Makes a frame of this registered class, named after it without the T.
    TAnaBaseTabSheet(QWidget *parent, const QString &frameClass);

    /// Null for a frame that shows no dataset.
    TfrZyDB *DataFrame() const;

    TfrZyVuoto *const SheetFrame;
};

/// The window "Dati anagrafici": the current subject above, and below it a tab for each detail of its category.
///
/// A detail frame's dataset follows the subject while its tab is on show, and its source is disabled while there is no
/// stored subject.
class TfmAnaBase : public TfmZyChildDBAna
{
public:
    explicit TfmAnaBase(QWidget *parent);
    ~TfmAnaBase() override;

    /// The window that a frame of this class is being put in; raises when `parent` does not stand in one.
    static TfmAnaBase &Containing(QWidget *parent, const std::type_info &frameClass);

    TdmModAnaDB *const dmModAnaDB;

    /// The categories that a new filter may choose from.
    void SetAnaFilterCAGAmmesse(TAnaFilterCAGs value) { admitted = value; }
    TAnaFilterCAGs AnaFilterCAGAmmesse() const { return admitted; }
    /// Replaces what the category had.
    void CagTypeAdd(TAnaFilterCAG categoria, const TAnaBaseCagType &type) { cagTypes[categoria] = type; }
    void CagTypeClear() { cagTypes.clear(); }

    /// Runs an action that pushes a filter, and sets the window up for it.
    void ApplicaNuovoFiltro(const std::function<void()> &action);
    /// The same for one that pulls a filter; the detail tab that was on show under the former one comes back.
    void RipristinaFiltro(const std::function<void()> &action);
    /// Pushes the filter at the next idle moment, since that frees the frame that asks for it.
    void SetDirectAnaFilter(const TAnaFilter &filter) { pendingFilter = filter; }

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void OpenFormDatasets();
    void FormStabilizzata();
    void EseguiOnIdle();
    void MainFrame_AfterSetFilter(); // list_columns.cpp
    void CagTypeSetCurrent();
    void CaricaFrames(const QStringList &frames, const QStringList &names);
    void ScaricaFrames();
    void CambioPaginaBefore();
    void CambioPaginaAfter();
    void FocusDetail();
    void EnableDetails();
    TAnaBaseTabSheet *ActiveSheet() const;
    void SetFindMode(bool on);
    void FitSubject();

    TfrAnaBase *frAnaSubject;
    QTabWidget *pcDetailContainer;
    QWidget *paBase;
    QWidget *paDetail;
    QSplitter *Splitter1;

    TAnaFilterCAGs admitted;
    std::map<TAnaFilterCAG, TAnaBaseCagType> cagTypes;
    TAnaFilter pendingFilter;
    QString registeredDataSet;
};
