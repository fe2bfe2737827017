#pragma once

#include "sessions/year_form.h"

class TfrqrsAnsSesDwg;
class TfrqrsClsSes;

/// The window "Anno - Sessioni - Classi": the sessions of a school year above, the classes of one of them below.
class TfmqrsAnsSesDwg : public TfmqrsCmbAnsBase
{
public:
    explicit TfmqrsAnsSesDwg(QWidget *parent);

protected:
    void FormShow() override;

private:
    void ShowYear(int iAnsId);

    TfrqrsAnsSesDwg *frqrsAnsSesDwg;
    TfrqrsClsSes *frqrsClsSes;
};

/// The window, while it is open. A new session goes into the year that is selected in it.
extern QPointer<TfmqrsAnsSesDwg> fmqrsAnsSesDwg;
