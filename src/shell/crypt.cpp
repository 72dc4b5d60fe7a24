/*
 * Scrambles text into hexadecimal and back. Both directions start from the same key and advance it
 * from the scrambled byte, which is the byte Encrypt writes and Decrypt reads. This lets Decrypt
 * rebuild the same key sequence from the hex alone.
 */
#include "shell/crypt.h"

#include <cstdint>

namespace {
constexpr uint16_t startKey = 0xF47A;

// The next key is computed from the scrambled byte and the current key, kept to 16 bits.
uint16_t nextKey(uint8_t scrambled, uint16_t key) {
    return uint16_t((uint16_t(scrambled + key) * 0x3B8Du + 0x2E97u) & 0xFFFFu);
}

// Returns -1 for any character that is not a hexadecimal digit; pairAt turns that into
// ConversionError.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

uint8_t pairAt(const QString& hex, qsizetype i) {
    // The digits of pair i sit at 2i and 2i+1: "4F" gives 4 * 16 + 15 = 79.
    const int high = hexValue(hex[2 * i]), low = hexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) throw ConversionError("not a hexadecimal pair: " + hex.mid(2 * i, 2).toStdString());
    return uint8_t(high * 16 + low);
}
}  // namespace

QString Encrypt(const QString& plain) {
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(plain.size() * 2);
    uint16_t key = startKey;
    for (QChar ch : plain) {
        // Only the low byte of the character is scrambled, so a character above 0xFF does not come
        // back as it was.
        const auto c = uint8_t((ch.unicode() & 0xFF) ^ (key >> 8));
        out += QChar(digits[c >> 4]);
        out += QChar(digits[c & 0x0F]);
        key = nextKey(c, key);
    }
    return out;
}

QString Decrypt(const QString& hex) {
    // Whole pairs only: nine digits give four characters.
    const qsizetype n = hex.size() / 2;
    QString out;
    out.reserve(n);
    uint16_t key = startKey;
    for (qsizetype i = 0; i < n; ++i) {
        const uint8_t c = pairAt(hex, i);
        // Every character produced lies in 0 to 255.
        out += QChar(char16_t(c ^ (key >> 8)));
        key = nextKey(c, key);
    }
    return out;
}
