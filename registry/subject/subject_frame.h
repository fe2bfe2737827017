#pragma once

#include "platform/forms/data_frames.h"
#include "registry/data/registry_data.h"

class QActionGroup;
class TfmAnaBase;

/// The upper part of the registry window: the current subject's own data, the list in which to find another, and the
/// commands that change the filter.
class TfrAnaBase : public TfrZyDBRWGrid
{
public:
    explicit TfrAnaBase(QWidget *parent);

    // The filter: filter_bar.cpp

    /// Shows the top filter: its caption, and the commands that suit it.
    void ImpostaControlli();
    Event<> OnAfterFilterApply; ///< at the end of `ImpostaControlli`
    /// A filter that does not come from the wizard, for `DirectFilterExecute` to push.
    void SetNextDirectFilter(const TAnaFilter &filter) { nextDirectFilter = filter; }
    void DirectFilterExecute();
    /// While it is locked, the clerk can choose no other filter.
    void SetFilterLocked(bool locked);
    /// Raised when the list takes the place of the subject's data, and when it gives it back.
    Event<bool> OnFindMode;
    /// Runs the work whenever the program is idle, for as long as the frame lives.
    void OnIdleUpdate(std::function<void()> work);

    /// Hides and locks what is denied, and gives back the rest.
    void ApplyDenyActions(TCfgDenyActions actions);
    void SetShowStc(bool shown);
    void SetShowVom(bool shown) { xdlVivo->setVisible(shown); }
    void SetShowTsd(bool shown) { ShowCompanion(xdlTsd, shown); }
    void SetShowPrf(bool shown) { ShowCompanion(xdlPrf, shown); }
    void SetShowPrivacyCk(bool shown) { xdcPrivacy->setVisible(shown); }
    void SetShowBarCode(bool shown) { paBarCodeSearch->setVisible(shown); }
    /// The height at which all the fields are in view.
    int FittingHeight() const;

protected:
    void xdsMainDataChange() override;
    void xdsMainAfterStateChange() override;
    void grFrameChoose() override { ToggleFindMode(); }
    void xacInsertExecute() override
    {
        companionBegins = false;
        TfrZyDBRWGrid::xacInsertExecute();
    }

private:
    void AddNamesAndBirth(PageBuilder &page);
    void AddSexAndCivilStatus(PageBuilder &page);
    void AddPrivacyAndPassword(PageBuilder &page);
    void AddStudyTitleAndProfession(PageBuilder &page);
    TZyDataSource *NewCompanionSource(const QString &name, TZyQueryCollection *companion);
    void ShowCompanion(TZyDBLookupEdit *lookup, bool shown);
    void ShareAccessWithCompanions();

    // filter_bar.cpp
    void AddFilterBar();
    TZyAction *AddWindowAction(const QString &name, const ActionLook &look, std::function<void()> execute);
    QAction *AddFilterButton(const QString &name, TZyAction *action);
    void SetBaseFilterCaption(const TAnaFilter &filter);
    void CanExitFrame() const;
    void ToggleFindMode();
    void SetFindMode(bool on);

    // subject_tools.cpp
    void AddFiscalCode(PageBuilder &page);
    void JudgeFiscalCode();
    void ComputeFiscalCode();
    void ComputeMissingFiscalCodes();
    void AddRegistryCode(PageBuilder &page);
    void AssignNewRegistryCode();
    QWidget *NewBarCodeSearch();
    void FindBarCode(const QString &text);

    TfmAnaBase &registryWindow;
    TdmModAnaDB &db;
    TCfgDenyActions denied;
    TAnaFilter nextDirectFilter;
    bool filterLocked = false;
    bool companionBegins = false; ///< the edit that is starting comes from the study title or the profession

    TZyDBEdit *xdeCognome;
    TZyDBEdit *xdeNome;
    TZyDBDateEdit *xdeDataNascita;
    TZyDBLookupEdit *xdcLocoNas;
    TZyDBLookupEdit *xdlSex;
    TZyDBLookupEdit *xdlStatoCivile;
    TZyDBEdit *xdeCodFiscale;
    QLabel *laErrCodFisc;
    TZyDBEdit *xdeAnaCagCode;
    TZyDBLookupEdit *xdlVivo;
    TZyDBCheckBox *xdcPrivacy;
    TZyDataSource *xdsTsd;
    TZyDataSource *xdsPrf;
    QWidget *paTsdPrf;
    TZyDBLookupEdit *xdlTsd;
    TZyDBLookupEdit *xdlPrf;

    QActionGroup *alPlus;
    TZyAction *acOnIdle;
    TZyToolBar *xoaMain;
    QList<QAction *> filterButtons;
    TZyAction *acFind;
    QLabel *paBaseFilter;
    QWidget *paBarCodeSearch;
};
