#include "registry/activations.h"

#include "registry/window/registry_window.h"

TdmModAnaAtt *dmModAnaAtt = nullptr;

TdmModAnaAtt::TdmModAnaAtt()
    : xafAnaBase(new TZyAttForm(
          this, "xafAnaBase",
          {.Caption = "Dati anagrafici", .ClasseForm = "TfmAnaBase", .MultipleInstance = true, .ImageIndex = 0}))
{
    xafAnaBase->BeforeExecute.Add(this, [this](TZyAttForm &, bool &) {
        if (!initialised)
            Init();
    });
    xafAnaBase->OnInizializedForm.Add(this, &TdmModAnaAtt::xafAnaBaseInizializedForm);
}

void TdmModAnaAtt::Init()
{
    if (!Connessione)
        throw EZyException("Proprietà Connessione non assegnata in TdmModAnaAtt");
    initialised = true;
}

void TdmModAnaAtt::CfgFormAnaBase(TfmZyVuota &form) const
{
    auto *window = dynamic_cast<TfmAnaBase *>(&form);
    if (!window)
        throw EZyInternalError("#QRE-ZY01\nxafAnaBase.ClassForm MUST be \"TfmAnaBase\"");
    if (!OnCfgAnaCateg)
        return;
    for (const TAnaFilterCAGs categories : {admitted, hidden}) {
        for (const TAnaFilterCAG category : allCategories) {
            if (!categories.Has(category))
                continue;
            TAnaBaseCagType type;
            OnCfgAnaCateg(category, type.Frames, type.Names, type.DenyActions);
            window->CagTypeAdd(category, type);
        }
    }
}

void TdmModAnaAtt::xafAnaBaseInizializedForm(TfmZyVuota &form, TZyAttForm &entry) const
{
    auto *window = dynamic_cast<TfmAnaBase *>(&form);
    if (!window)
        return;
    window->SetAnaFilterCAGAmmesse(admitted);
    window->dmModAnaDB->AnaFilterDlgShow(admitted, specifics);
    window->setWindowTitle(entry.Caption);
    CfgFormAnaBase(form);
}
