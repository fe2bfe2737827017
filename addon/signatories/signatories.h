#pragma once

#include "platform/forms/child_form.h"
#include "platform/forms/data_frames.h"

/// Lists and edits the people who sign the institute's documents.
class TfrqrmFirme : public TfrZyDBRWGrid
{
public:
    explicit TfrqrmFirme(QWidget *parent);
};

/// The window "Firme". Signatories belong to the aggregate institute, so the whole group shares them.
class TfmqrmFirme : public TfmZyChildDB
{
public:
    explicit TfmqrmFirme(QWidget *parent);

protected:
    void FormShow() override;

private:
    TZyQueryCollection *xqcFirme;
};
