#include "platform/data/cipher.h"

#include "platform/db/errors.h"

#include <random>

namespace {

/// Turns each byte round the ring of the values 1 to 255, by amounts that the seed fixes.
QByteArray Rotated(QByteArray bytes, quint16 seed, int direction)
{
    constexpr int ring = 255;
    std::mt19937 amounts(seed); // the standard fixes this engine's output, so files stay readable
    for (char &byte : bytes) {
        const int amount = static_cast<int>(amounts() % ring);
        byte = static_cast<char>((static_cast<uchar>(byte) - 1 + ring + direction * amount) % ring + 1);
    }
    return bytes;
}

} // namespace

QByteArray Encrypt(const QByteArray &plain, quint16 seed)
{
    if (plain.contains('\0'))
        throw EZyException("Il testo contiene un carattere non valido.");
    return Rotated(plain, seed, +1);
}

QByteArray Decrypt(const QByteArray &scrambled, quint16 seed)
{
    return Rotated(scrambled, seed, -1);
}
