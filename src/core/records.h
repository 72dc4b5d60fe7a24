#pragma once
// Fields of the fixed-length records: length-prefixed texts of capacity N and zero-terminated
// texts of width W, in Windows-1252, packed with no gaps.
#include "core/routines.h"
#include "core/win1252.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstring>
#include <stdexcept>

// A text field's bytes read where the field lies: a length byte then up to `capacity` bytes (a
// larger length byte reads as the whole field), or `width` bytes up to the first zero byte.
inline QByteArrayView lengthPrefixedBytes(const char* field, int capacity) {
    return QByteArrayView(field + 1, std::min<int>(static_cast<unsigned char>(field[0]), capacity));
}
inline QByteArrayView zeroTerminatedBytes(const char* field, int width) {
    const void* z = std::memchr(field, 0, size_t(width));
    return QByteArrayView(field, z ? static_cast<const char*>(z) - field : width);
}

template <int N>
struct ShortStr {
    static_assert(N >= 1 && N <= 255);
    static constexpr int capacity = N;
    unsigned char len = 0;
    char data[N] = {};

    // A length byte larger than the capacity reads as the whole field, never past it.
    QString text() const { return fromWin1252(data, std::min<int>(len, N)); }
    QByteArrayView bytes() const { return lengthPrefixedBytes(reinterpret_cast<const char*>(this), N); }
    // Stores the text as it is, cut to the capacity; the rest of the field is zeroed.
    void setText(const QString& t) {
        QByteArray b = toWin1252(t);
        len = static_cast<unsigned char>(std::min<qsizetype>(b.size(), N));
        std::memset(data, 0, N);
        std::memcpy(data, b.constData(), len);
    }
};

template <int W>
struct ZStr {
    static_assert(W >= 1);
    static constexpr int capacity = W - 1;
    char data[W] = {};

    // Up to the first zero byte; a field with no zero byte reads whole.
    QString text() const {
        const QByteArrayView b = bytes();
        return fromWin1252(b.data(), b.size());
    }
    QByteArrayView bytes() const { return zeroTerminatedBytes(data, W); }
    void setText(const QString& t) {
        QByteArray b = toWin1252(t);
        qsizetype n = std::min<qsizetype>(b.size(), W - 1);
        std::memset(data, 0, W);
        std::memcpy(data, b.constData(), n);
    }
};

// Yes/no flags are stored as the texts "Sì" and "No".
inline const QString& FlagSi() {
    static const QString s = QStringLiteral("Sì");
    return s;
}
inline const QString& FlagNo() {
    static const QString s = QStringLiteral("No");
    return s;
}
inline QString FlagText(bool on) { return on ? FlagSi() : FlagNo(); }
// The flag a stored text stands for; nothing for any other text.
inline std::optional<bool> FlagValue(const QString& stored) {
    QString t = Trim(stored);
    if (t == FlagSi()) return true;
    if (t == FlagNo()) return false;
    return std::nullopt;
}

// Every failure of a file operation; the windows catch it and show their error notice.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
