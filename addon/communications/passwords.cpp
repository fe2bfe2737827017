#include "addon/communications/passwords.h"

#include "addon/communications/files.h"
#include "platform/data/cipher.h"
#include "platform/data/context.h"
#include "platform/db/errors.h"

#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr int longestPassword = 50;

void DrawSeed(const QString &path)
{
    // Two programs that start together must end up with the same seed.
    QDir().mkpath(SettingsFolder());
    QLockFile lock(path + ".lock");
    lock.lock();
    if (!QFile::exists(path))
        ReplacePrivateFile(path, QByteArray::number(QRandomGenerator::system()->bounded(0x10000)) + '\n');
}

} // namespace

int EncSeed()
{
    const QString path = SettingsFolder() + "seed";
    if (!QFile::exists(path))
        DrawSeed(path);
    bool isNumber = false;
    const quint16 seed = ReadFile(path).trimmed().toUShort(&isNumber);
    if (!isNumber)
        throw EZyException(QString("Il file %1 è danneggiato: eliminarlo e reinserire le password.").arg(path));
    return seed;
}

void RequireStorablePassword(const QString &plain)
{
    if (plain.toUtf8().size() > longestPassword) {
        throw EZyException(
            QString("La password è troppo lunga: può avere al massimo %1 caratteri, e quelli accentati contano doppio.")
                .arg(longestPassword));
    }
}

QString PwEnc(const QString &plain)
{
    RequireStorablePassword(plain);
    return plain.isEmpty() ? QString() : QString(Encrypt(plain.toUtf8(), EncSeed()).toHex().toUpper());
}

QString PwDec(const QString &hex)
{
    static const QRegularExpression bytesBeforeZero("^((?!00)[0-9A-Fa-f]{2}){0,99}");
    const QByteArray scrambled = QByteArray::fromHex(bytesBeforeZero.match(hex).captured().toLatin1());
    if (scrambled.isEmpty())
        return {};
    // Not `fromUtf8`, which drops a byte-order mark that was pasted with the password.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(Decrypt(scrambled, EncSeed()));
}
