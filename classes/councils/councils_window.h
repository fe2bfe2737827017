#pragma once

#include "classes/common/year_window.h"
#include "classes/councils/teachers_frame.h"

/// Lists the classes whose councils are to be filled.
class TfrqrlCMDClassi : public TfrZyDBROGrid
{
public:
    explicit TfrqrlCMDClassi(QWidget *parent);
};

/// Lists the subjects of all the plans of a class.
class TfrqrlCMDMaterie : public TfrZyDBROGrid
{
public:
    explicit TfrqrlCMDMaterie(QWidget *parent);
};

/// The window "Classi Materie Docenti", in which the subjects of each class get their teachers.
class TfmqrlCMD : public YearWindow
{
public:
    explicit TfmqrlCMD(QWidget *parent);

protected:
    void ShowClasses(int iAnsId, int iDwgId) override;

private:
    TfrqrlCMDClassi *const frqrlCMDClassi;
    TfrqrlCMDMaterie *const frqrlCMDMaterie;
    TfrqrlCMDDocenti *const frqrlCMDDocenti;
};

/// Empty while the window is not open.
extern QPointer<TfmqrlCMD> fmqrlCMD;
