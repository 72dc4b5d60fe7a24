#include "core/casefold.h"

#include "core/routines.h"
#include "core/win1252.h"

#include <array>

namespace {
// Each capital of the code page to its small letter: A-Z, the accented capitals but "×", and the
// three capitals among 0x80-0x9F; every other byte to itself.
constexpr std::array<unsigned char, 256> foldTable = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[size_t(b)] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) t[size_t(b)] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) t[size_t(b)] = static_cast<unsigned char>(b + 0x20);
    t[0x8A] = 0x9A;   // Š š
    t[0x8C] = 0x9C;   // Œ œ
    t[0x8E] = 0x9E;   // Ž ž
    t[0x9F] = 0xFF;   // Ÿ ÿ
    return t;
}();
}  // namespace

unsigned char foldWin1252(unsigned char byte) { return foldTable[byte]; }

QString foldWin1252(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        if (c.isSurrogate() || !fitsWin1252(QStringView(&c, 1))) continue;
        const char folded = char(foldTable[static_cast<unsigned char>(win1252Byte(c.unicode()))]);
        c = fromWin1252(&folded, 1).front();
    }
    return out;
}

FieldMatch::FieldMatch(const QString& text)
    : bytes_(toWin1252(text)), fits_(fitsWin1252(text) && TrimView(QStringView(text)).size() == text.size()) {}

bool FieldMatch::equals(QByteArrayView field) const { return fits_ && TrimView(field) == QByteArrayView(bytes_); }

bool FieldMatch::equalsLowered(QByteArrayView field) const {
    const QByteArrayView kept = TrimView(field);
    if (!fits_ || kept.size() != bytes_.size()) return false;
    for (qsizetype i = 0; i < kept.size(); ++i)
        if (foldTable[static_cast<unsigned char>(kept[i])] != static_cast<unsigned char>(bytes_[i])) return false;
    return true;
}
