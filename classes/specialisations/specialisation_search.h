#pragma once

#include "platform/forms/search_form.h"

#include <QCheckBox>

/// Searches the specialisations of one school type: the school's own, or the predefined ones. The caller's query
/// selects sSpzTipoScuola, and takes the parameters sSpzTipoScuola and iLocked.
class TfmQrlSearchSper : public TfmZySearch
{
public:
    explicit TfmQrlSearchSper(QWidget *parent);

    void FormCreate() override;

    /// An empty code stands for the type of the context institute, and one without specialisations for the first.
    void SetSchoolTypeCod(const QString &code);
    /// The two letters that tell the type in the ministry code of the institute's first site; empty without a site.
    static QString GetDefaultSchoolType(int iDwgId);

protected:
    void FormActivate() override;

private:
    /// Lists the type in force.
    void RefreshSperimentaz();
    /// Lists the predefined rows, or the school's own, as the check box says.
    void RefreschSperimentazioni();

    TZyComboBox *const cbSchoolType;
    QCheckBox *const ckTutti;
    QString schoolType;
};
