#pragma once

#include "addon/communications/communications.h"
#include "addon/communications/settings_pages.h"

#include <QTabWidget>

enum TCommCfgType { cctProxy = 1 << 0, cctMail = 1 << 1 };
using TCommCfgTypes = QFlags<TCommCfgType>;

/// The dialog in which the clerk edits the proxy and mail settings, and sends a test mail.
class TfmxComm : public TfmZyVuota
{
public:
    explicit TfmxComm(QWidget *parent);

    /// Call it before showing the dialog: only these kinds of settings are read, shown and saved.
    /// It is virtual so that the host, which does not link this library, can reach it.
    virtual void SetCfgTypes(TCommCfgTypes types);

private:
    void CreateActions();
    void CountChanges();
    void OnChange_General() { ++changes; }
    void acOKExecute();
    void acTestSendMailExecute();

    void ReadAllParams();
    void ReadProxyParams();
    void ReadMailParams();
    void SaveAllParams();
    /// Raises when another program has changed a setting that the clerk changed too, since the window read it.
    void RequireUncontradicted(const std::vector<SettingChange> &proxyChanges,
                               const std::vector<SettingChange> &smtpChanges) const;

    TdmxComm dmxComm;
    TCommCfgTypes shown;
    // As read, and as the boxes showed them.
    QStringList proxySettings;
    QStringList smtpSettings;
    int changes = 0; ///< since the settings were read or saved

    QTabWidget *pcMain;
    QWidget *tsProxy;
    QWidget *tsMail;
    Tfrxcomm_proxy *frxProxyParams;
    Tfrxcomm_smtp *frxSmtpParams;
};
