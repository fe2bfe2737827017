#pragma once

#include "platform/data/data_set.h"

// Small routines for the registry's SQL.

/// mm/dd/yyyy
QString D2mdy(QDate date);
/// yyyy-mm-dd
QString Date2Param(QDate date);
/// Reads a date written in `format`, such as "dd/mm/yyyy", with `separator` for its slashes. Raises when it is none.
QDate StrFmtToDate(const QString &text, const QString &format, QChar separator);

/// Runs of blanks become one blank, and runs of line breaks one line break.
QString DeleteDblSpaces(QString text);
/// The form in which the registry keeps a statement.
inline QString LoadQueryStr(const QString &sql)
{
    return DeleteDblSpaces(sql);
}

/// The text with its apostrophes doubled, to stand between quotes.
QString StrConv_apice2(const QString &text);

enum TFmtValueType { fvtSoloValore, fvtUguale, fvtDiverso };
/// The text as a literal, or as a comparison with one. An empty text stands for NULL.
QString FmtVal4Query(const QString &value, TFmtValueType kind);

/// A field of the first row; the integer 0 when there is no row.
QVariant GetRecordValue(TZySQLConnection &connection, const QString &sql, const QString &fieldName,
                        const TZyFieldValue &params = {});
/// Copies a row under a new key, which it answers, as part of the write that is passing.
int RecordDuplicate(TZySQLConnection &connection, const QString &tableName, const QString &keyField, int keyValue);
/// The last key issued for the table, to any clerk: it is not necessarily the caller's own.
int GetId(TZySQLConnection &connection, const QString &tableName);

/// Completes the significant digits of a zero-padded code: `value` becomes the field of the first row that ends
/// with it or, failing that and if asked, contains it. The dataset does not move.
void UnPaddingSearch(TZyDataSet &dataSet, const QString &field, QString &value, bool tryContains);
