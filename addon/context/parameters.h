#pragma once

#include "platform/forms/parameter_editor.h"

/// Stands behind the host's parameter editor: it fills, reads and writes the lists of the four context values, and
/// has the institutes follow the school year and the financial years follow the institute.
class TdmZyuParams : public QObject
{
public:
    TdmZyuParams();

    // Which institutes are listed: with neither, the real ones; with the first, all; with both, the aggregates.
    void SetShowAggregate(bool value) { showAggregate = value; }
    void SetOnlyAggregate(bool value) { onlyAggregate = value; }

    TZyParamManager *const xpmZyuParams;

private:
    void xpmZyuParamsAfterCreateCtrl(TZyComboBox &list, const TZyXMLParam &param);
    void xpmZyuParamsFillListParam(TZyComboBox &list, const TZyXMLParam &param);
    void xpmZyuParamsReadParam(TZyComboBox &list, const TZyXMLParam &param);
    void RefillInstitutes();
    void RefillInstituteYears();

    bool showAggregate = false;
    bool onlyAggregate = false;
    QPointer<TZyComboBox> years;
    QPointer<TZyComboBox> institutes;
    QPointer<TZyComboBox> instituteYears;
};

/// Assigned by the host.
extern TdmZyuParams *dmZyuParams;
