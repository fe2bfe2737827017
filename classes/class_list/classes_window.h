#pragma once

#include "classes/common/year_window.h"

class TfrqrlClassi;

/// The window "Classi": the classes of a year, above the plans of the current class and their subjects.
class TfmqrlClassi : public YearWindow
{
public:
    explicit TfmqrlClassi(QWidget *parent);

protected:
    void ShowClasses(int iAnsId, int iDwgId) override;

private:
    void obClassiCloneClick();

    TfrqrlClassi *const frqrlClassi;
};

/// Empty while the window is not open.
extern QPointer<TfmqrlClassi> fmqrlClassi;
