#include "core/win1252.h"

#include <array>
#include <optional>

namespace {
// 0x80..0x9F; the five unassigned bytes map to the C1 controls of the same value, as Windows does.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
