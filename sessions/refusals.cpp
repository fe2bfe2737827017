#include "sessions/refusals.h"

void RefuseChoiceWhen(TZyDBLookupEdit &lookup, const TZyDataSet &row, const QString &sql, const QString &refusal)
{
    lookup.OnValidate.Add(&lookup, [&lookup, &row, sql, refusal](bool &valid, QString &message) {
        TZyFieldValue values = row.Params; // a new row has its master's key only here
        for (const TField &field : row.Fields()) {
            if (!values.Contains(field.name))
                values.Add(field.name, row.Value(field.name));
        }
        if (valid && SelectRow(row.Connection(), sql, values)) {
            valid = false;
            message = refusal;
            lookup.selectAll(); // for the next choice to be typed over it
        }
    });
}
