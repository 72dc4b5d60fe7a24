/*
 * Converts between Windows-1252 bytes and Unicode. The 32-entry table for 0x80..0x9F is the only
 * place where the code page departs from the first 256 code points, so decoding is a direct lookup
 * and encoding is either identity or a search of that table. A 256-entry UTF-8 table, built once
 * at start-up, turns whole fields into UTF-8 without making a QString.
 */
#include "core/win1252.h"

#include <array>
#include <cstring>
#include <optional>

namespace {
// 0x80..0x9F; the five unassigned bytes map to the C1 controls of the same value, as Windows does.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The UTF-8 of every byte: at most three bytes, and how many.
struct Utf8Of {
    char bytes[4];
    int size;
};

// Bytes 0x80..0x9F take their code from high, and every other byte is its own code point. Each
// code is then written as one, two or three UTF-8 bytes, and the fourth byte stays zero.
const std::array<Utf8Of, 256> utf8Of = [] {
    std::array<Utf8Of, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char32_t c = (b >= 0x80 && b < 0xA0) ? high[size_t(b - 0x80)] : char32_t(b);
        Utf8Of& u = t[size_t(b)];
        if (c < 0x80) {
            u = {{char(c)}, 1};
        } else if (c < 0x800) {
            u = {{char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))}, 2};
        } else {
            u = {{char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))}, 3};
        }
    }
    return t;
}();

// Bytes below 0x80 and 0xA0..0xFF stand for the same code point, so they are their own byte.
// Anything else is searched in high, so the C1 controls listed there encode back to their own
// bytes.
std::optional<char> encode(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < high.size(); ++i)
        if (high[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}
}  // namespace

char win1252Byte(char32_t c) { return encode(c).value_or('?'); }

bool fitsWin1252(QStringView text) {
    for (QChar c : text)
        if (c.isSurrogate() || !encode(c.unicode())) return false;
    return true;
}

QByteArray toWin1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        // A lone surrogate forms no pair, so encode finds no byte for it and win1252Byte gives
        // "?".
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            ++it;  // a character outside the basic plane is one character, not two
            c = '?';
        }
        out.append(win1252Byte(c));
    }
    return out;
}

QString fromWin1252(const char* bytes, qsizetype length) {
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return out;
}

char* win1252ToUtf8(QByteArrayView win1252, char* to) {
    const char* b = win1252.data();
    const char* const end = b + win1252.size();
    while (b != end) {
        // Eight plain ASCII bytes at a time are their own UTF-8.
        quint64 eight;
        // The mask tests the top bit of each of the eight bytes. Only when all eight are clear is
        // the block copied unchanged.
        if (end - b >= 8 && (std::memcpy(&eight, b, 8), (eight & 0x8080808080808080u) == 0)) {
            std::memcpy(to, b, 8);
            to += 8;
            b += 8;
            continue;
        }
        const Utf8Of& u = utf8Of[static_cast<unsigned char>(*b++)];
        // Four bytes are always copied but only size is counted, which is why the output needs one
        // byte beyond three per input byte.
        std::memcpy(to, u.bytes, 4);
        to += u.size;
    }
    return to;
}
