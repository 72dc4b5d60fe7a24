#include "core/gridrow.h"

#include <algorithm>
#include <cstring>

namespace {
quint32 wordAt(const QByteArray& b, qsizetype index) {
    quint32 v;
    std::memcpy(&v, b.constData() + index * qsizetype(sizeof v), sizeof v);
    return v;
}

void appendUtf8(QByteArray& to, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            to.append(char(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        if (c < 0x800) {
            to.append(char(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            to.append(char(0xE0 | (c >> 12)));
            to.append(char(0x80 | ((c >> 6) & 0x3F)));
        } else {
            to.append(char(0xF0 | (c >> 18)));
            to.append(char(0x80 | ((c >> 12) & 0x3F)));
            to.append(char(0x80 | ((c >> 6) & 0x3F)));
        }
        to.append(char(0x80 | (c & 0x3F)));
    }
}
}  // namespace

GridRow::GridRow(const QStringList& cells) {
    Builder b;
    for (const QString& c : cells) b.add(c);
    *this = b.take();
}

int GridRow::size() const { return bytes_.isEmpty() ? 0 : int(wordAt(bytes_, 0)); }

QByteArrayView GridRow::cellUtf8(int col) const {
    const int n = size();
    if (col < 0 || col >= n) return {};
    const qsizetype textStart = qsizetype(n + 1) * 4;
    const quint32 from = col == 0 ? 0 : wordAt(bytes_, col);
    const quint32 to = wordAt(bytes_, col + 1);
    return QByteArrayView(bytes_.constData() + textStart + from, qsizetype(to - from));
}

QStringList GridRow::cells() const {
    QStringList l;
    l.reserve(size());
    for (int c = 0; c < size(); ++c) l << cell(c);
    return l;
}

GridRow GridRow::with(int col, QStringView text) const {
    Builder b;
    const int n = std::max(size(), col + 1);
    for (int c = 0; c < n; ++c) {
        if (c == col)
            b.add(text);
        else
            b.add(cell(c));
    }
    return b.take();
}

void GridRow::Builder::add(QStringView text) {
    appendUtf8(text_, text);
    ends_.push_back(quint32(text_.size()));
}

GridRow GridRow::Builder::take() {
    GridRow row;
    if (ends_.empty()) return row;
    const auto n = quint32(ends_.size());
    row.bytes_.reserve(qsizetype(n + 1) * 4 + text_.size());
    row.bytes_.append(reinterpret_cast<const char*>(&n), sizeof n);
    row.bytes_.append(reinterpret_cast<const char*>(ends_.data()), qsizetype(ends_.size() * sizeof(quint32)));
    row.bytes_.append(text_);
    ends_.clear();
    text_.resize(0);
    return row;
}
