#pragma once

#include "classes/common/list_window.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the specialisations and experimentations of each school type.
class TfrqrlSpecializzazioni : public TfrZyDBRWGrid
{
public:
    explicit TfrqrlSpecializzazioni(QWidget *parent);

protected:
    void xdsMainDataChange() override;

private:
    void SetUpSchoolTypes();
    void cbTipoScuolaChange();

    QComboBox *const cbTipoScuola;
};

/// The window "Specializzazioni".
class TfmqrlSpecializzazioni : public ListWindow<TfrqrlSpecializzazioni>
{
public:
    explicit TfmqrlSpecializzazioni(QWidget *parent) : ListWindow(parent, "Specializzazioni", "frqrlSpecializzazioni")
    {
    }
};

/// Empty while the window is not open.
extern QPointer<TfmqrlSpecializzazioni> fmqrlSpecializzazioni;
