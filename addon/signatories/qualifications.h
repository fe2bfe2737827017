#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the qualifications under which people sign.
class TfrqrmQualifiche : public TfrZyDBRWGrid
{
public:
    explicit TfrqrmQualifiche(QWidget *parent);
};

/// The window "Qualifiche". A qualification is two rows: the institute's own wording, and its link to a predefined
/// qualification.
class TfmqrmQualifiche : public TfmZyChildDB
{
public:
    explicit TfmqrmQualifiche(QWidget *parent);

protected:
    void FormShow() override;

private:
    void xqcQualificheZyBeforeExec(TZyQueryProp &prop, bool &execute);

    TZyQueryCollection *xqcQualifiche;
};
