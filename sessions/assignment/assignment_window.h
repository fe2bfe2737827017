#pragma once

#include "sessions/year_form.h"

class TfrqrsClsMatCmp;

/// The window "Classi - Materie - Componenti": what is assessed, and how, in one session of one school year.
class TfmqrsClsMatCmp : public TfmqrsCmbAnsBase
{
public:
    explicit TfmqrsClsMatCmp(QWidget *parent);

    /// The session to show in place of its year's first. Virtual, so that the host can call it.
    virtual void SetDefaultiAnsSesDwgId(int value);

protected:
    void FormShow() override;

private:
    void ShowYear(int preferredSession);
    void ShowSession();
    void Duplicate();

    TZyComboBox *cbAnsSesDwg;
    TfrqrsClsMatCmp *frqrsClsMatCmp;
    int DefaultiAnsSesDwgId = -1;
};
