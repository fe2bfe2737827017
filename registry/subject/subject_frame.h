#pragma once

#include "platform/forms/data_frames.h"
#include "registry/data/registry_data.h"

class QToolButton;
class TfmAnaBase;

/// The upper part of the registry window: the current subject's own data, the list in which to find another, and the
/// commands that change the filter.
class TfrAnaBase : public TfrZyDBRWGrid
{
public:
    explicit TfrAnaBase(QWidget *parent);

    // The filter: filter_bar.cpp

    /// Shows the top filter: its caption, and the columns and commands that suit it.
    void ImpostaControlli();
    /// Pushes a filter that did not come from the wizard.
    void DirectFilterExecute(const TAnaFilter &filter);
    /// Raised when the list takes the place of the subject's data, and when it gives it back.
    Event<bool> OnFindMode;

    /// Hides and locks what is denied, and gives back the rest.
    void ApplyDenyActions(TCfgDenyActions actions);
    /// The height at which all the fields are in view.
    int FittingHeight() const;

protected:
    void xdsMainDataChange() override;
    void xdsMainAfterStateChange() override;
    void grFrameChoose() override { ToggleFindMode(); }

private:
    void AddNamesAndBirth(PageBuilder &page);
    void AddSexAndCivilStatus(PageBuilder &page);
    void AddPrivacyAndPassword(PageBuilder &page);
    void AddStudyTitleAndProfession(PageBuilder &page);
    TZyDataSource *NewCompanionSource(const QString &name, TZyQueryCollection *companion);
    void SetShowStc(bool shown);

    // filter_bar.cpp
    void AddFilterBar();
    TZyAction *AddWindowAction(const QString &name, const ActionLook &look, std::function<void()> execute);
    QAction *AddFilterButton(const QString &name, TZyAction *action);
    void SetBaseFilterCaption(const TAnaFilter &filter);
    void SetListColumns(const TAnaFilter &filter);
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
    TZyDBLookupEdit *xdlTsd;
    TZyDBLookupEdit *xdlPrf;

    TZyToolBar *xoaMain;
    QList<QAction *> filterButtons;
    TZyAction *acFind;
    QLabel *paBaseFilter;
    QWidget *paBarCodeSearch;
};
