#include "core/gridrow.h"

#include "core/gridblocks.h"
#include "core/win1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <vector>

namespace {
quint32 wordAt(const char* b, qsizetype index) {
    quint32 v;
    std::memcpy(&v, b + index * qsizetype(sizeof v), sizeof v);
    return v;
}

constexpr size_t largestBlock = 1 << 20;

// The largest blocks freed while a GridBlockReuse lives, for the rows made next.
struct SpareBlocks {
    int reusers = 0;
    std::vector<char*> blocks;
};
SpareBlocks& spare() {
    static SpareBlocks s;
    return s;
}

void freeBlock(char* block, size_t size) {
    SpareBlocks& s = spare();
    if (s.reusers > 0 && size == largestBlock)
        s.blocks.push_back(block);
    else
        delete[] block;
}

// The text's UTF-8 written straight into the buffer, grown once for the longest encoding.
void appendUtf8(QByteArray& to, QStringView text) {
    const qsizetype at = to.size();
    to.resize(at + text.size() * 3);
    char* d = to.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *d++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        if (c < 0x800) {
            *d++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *d++ = char(0xE0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *d++ = char(0xF0 | (c >> 18));
            *d++ = char(0x80 | ((c >> 12) & 0x3F));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *d++ = char(0x80 | (c & 0x3F));
    }
    to.resize(d - to.constData());
}

// The UTF-8 of each Windows-1252 byte: at most three bytes, and how many.
struct Utf8Of {
    char bytes[4];
    int size;
};

const std::array<Utf8Of, 256>& win1252Utf8() {
    static const std::array<Utf8Of, 256> table = [] {
        std::array<Utf8Of, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QByteArray u = fromWin1252(&c, 1).toUtf8();
            std::memcpy(t[size_t(b)].bytes, u.constData(), size_t(u.size()));
            t[size_t(b)].size = int(u.size());
        }
        return t;
    }();
    return table;
}
}  // namespace

GridRow::GridRow(const QStringList& cells) {
    Builder b;
    for (const QString& c : cells) b.add(c);
    *this = b.take();
}

int GridRow::size() const { return bytes_ ? int(wordAt(bytes_.get(), 0)) : 0; }

QByteArrayView GridRow::cellUtf8(int col) const {
    const int n = size();
    if (col < 0 || col >= n) return {};
    const qsizetype textStart = qsizetype(n + 1) * 4;
    const quint32 from = col == 0 ? 0 : wordAt(bytes_.get(), col);
    const quint32 to = wordAt(bytes_.get(), col + 1);
    return QByteArrayView(bytes_.get() + textStart + from, qsizetype(to - from));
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
    endCell();
}

void GridRow::Builder::appendWin1252Trimmed(QByteArrayView bytes) {
    qsizetype from = 0, to = bytes.size();
    while (from < to && static_cast<unsigned char>(bytes[from]) <= 32) ++from;
    while (to > from && static_cast<unsigned char>(bytes[to - 1]) <= 32) --to;
    const auto& utf8 = win1252Utf8();
    const qsizetype at = text_.size();
    text_.resize(at + (to - from) * 3 + 1);   // room for the four bytes each copy writes
    char* d = text_.data() + at;
    for (qsizetype i = from; i < to; ++i) {
        const Utf8Of& u = utf8[static_cast<unsigned char>(bytes[i])];
        std::memcpy(d, u.bytes, 4);
        d += u.size;
    }
    text_.resize(d - text_.constData());
}

void GridRow::Builder::addWin1252Trimmed(QByteArrayView bytes) {
    appendWin1252Trimmed(bytes);
    endCell();
}

void GridRow::Builder::addWin1252Joined(std::initializer_list<QByteArrayView> parts) {
    bool first = true;
    for (QByteArrayView part : parts) {
        if (!first) text_.append(' ');
        first = false;
        appendWin1252Trimmed(part);
    }
    endCell();
}

void GridRow::Builder::addNumber(qint64 n) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    text_.append(digits, end - digits);
    endCell();
}

// The first block holds exactly the first row, so a row built on its own costs no more than its
// bytes; the next ones double up to the largest block.
char* GridRow::Builder::reserve(size_t bytes) {
    if (!block_ || blockSize_ - used_ < bytes) {
        std::vector<char*>& spares = spare().blocks;
        if (!spares.empty() && bytes <= largestBlock) {
            blockSize_ = largestBlock;
            block_.reset(spares.back(), [](char* b) { freeBlock(b, largestBlock); });
            spares.pop_back();
        } else {
            blockSize_ = block_ ? std::max(bytes, std::min(2 * blockSize_, largestBlock)) : bytes;
            block_.reset(new char[blockSize_], [size = blockSize_](char* b) { freeBlock(b, size); });
        }
        used_ = 0;
    }
    char* at = block_.get() + used_;
    used_ += bytes;
    return at;
}

GridRow GridRow::Builder::take() {
    if (ends_.empty()) return {};
    const auto n = quint32(ends_.size());
    const size_t offsets = (ends_.size() + 1) * sizeof(quint32);
    char* d = reserve(offsets + size_t(text_.size()));
    std::memcpy(d, &n, sizeof n);
    std::memcpy(d + sizeof n, ends_.data(), ends_.size() * sizeof(quint32));
    std::memcpy(d + offsets, text_.constData(), size_t(text_.size()));
    ends_.clear();
    text_.resize(0);
    return GridRow(std::shared_ptr<const char>(block_, d));
}

GridBlockReuse::GridBlockReuse() { ++spare().reusers; }

GridBlockReuse::~GridBlockReuse() {
    SpareBlocks& s = spare();
    if (--s.reusers > 0) return;
    for (char* b : s.blocks) delete[] b;
    s.blocks.clear();
    s.blocks.shrink_to_fit();
}
