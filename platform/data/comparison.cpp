#include "platform/data/comparison.h"

#include "platform/db/values.h"

#include <QDateTime>

namespace {

template <class T>
int Order(const T &left, const T &right)
{
    return left < right ? -1 : BoolToInt(right < left);
}

bool IsText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

bool IsDate(const QVariant &value)
{
    return value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
}

std::pair<QDate, int> Moment(const QVariant &value)
{
    const bool timed = value.typeId() == QMetaType::QDateTime;
    return {ToDate(value), timed ? value.toDateTime().time().msecsSinceStartOfDay() : 0};
}

} // namespace

QString SearchKey(const QString &text)
{
    QString key = text.normalized(QString::NormalizationForm_D);
    key.removeIf([](QChar character) { return character.isMark(); });
    return std::move(key).toUpper();
}

int CompareValues(const QVariant &left, const QVariant &right)
{
    if (left.isNull() || right.isNull())
        return Order(!left.isNull(), !right.isNull());
    if (IsDate(left) || IsDate(right))
        return Order(Moment(left), Moment(right));

    if (!IsText(left) || !IsText(right)) {
        bool leftIsNumber = false;
        bool rightIsNumber = false;
        const double leftNumber = left.toDouble(&leftIsNumber);
        const double rightNumber = right.toDouble(&rightIsNumber);
        if (leftIsNumber && rightIsNumber)
            return Order(leftNumber, rightNumber);
    }
    return left.toString().compare(right.toString());
}
