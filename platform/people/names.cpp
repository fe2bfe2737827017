#include "platform/people/names.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>

QString PlainCapitals(const QString &text)
{
    static const QRegularExpression accents(R"(\p{M})");
    // Unicode does not see these as a letter with an accent.
    // The capital sharp s is already a capital, so it does not become SS as ß does.
    static const std::pair<QString, QString> spelledOut[] = {
        {"Æ", "AE"}, {"Œ", "OE"}, {"Ø", "O"}, {"Đ", "D"}, {"Ð", "D"}, {"Ł", "L"}, {"Þ", "TH"}, {"ẞ", "SS"},
    };

    QString plain = text.toUpper().normalized(QString::NormalizationForm_KD).remove(accents);
    for (const auto &[letter, spelling] : spelledOut)
        plain.replace(letter, spelling);
    return plain;
}

QString CleanName(const QString &text)
{
    // Format characters, and every code point that Unicode means to be ignored when it is not understood: the joiner
    // of graphemes, the Hangul fillers, the variation selectors. Some, such as the tags, lie outside the basic plane;
    // the expression reads the text by code point, so it takes their surrogate pairs whole.
    static const QRegularExpression invisible(R"([\p{Cf}\p{Default_Ignorable_Code_Point}])");
    return QString(text).remove(invisible).normalized(QString::NormalizationForm_C).trimmed();
}

QString TPuxNormalizeString::NormalizeString(const QString &text)
{
    static const QRegularExpression foreignToNames(R"([^\p{L}\p{M}'’ ])");
    return text.simplified().remove(foreignToNames).simplified();
}

QString TPuxFilterString::filterString(const QString &name)
{
    static const QRegularExpression ignored(R"([\s'’])");
    return PlainCapitals(name).remove(ignored);
}

QString IndexName(const QString &surname, const QString &name)
{
    const auto indexForm = [](const QString &text) {
        return TPuxFilterString::filterString(TPuxNormalizeString::NormalizeString(text));
    };
    return indexForm(surname) + ' ' + indexForm(name);
}

int TPuxAnaIoccGen::Generate() const
{
    // Codes are stored, so this takes a standard digest: qHash may change from one Qt to the next.
    const QString identity = IndexName(surname, name) + ' ' + birthDate.toString(Qt::ISODate);
    const QByteArray digest = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256);
    return qFromBigEndian<qint32>(digest.constData()) & std::numeric_limits<qint32>::max();
}
