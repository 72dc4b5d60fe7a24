#include "common/linesort.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {
// Sorted lists compare a..z as their capitals and every other character by its code. The lines
// are kept in UTF-8, whose byte order is the order of the characters' codes, and no line holds a
// character beyond the first 65,536 (records hold Windows-1252 text), so comparing the bytes with
// a..z raised compares the lines as the rule says.

// Eight bytes of a line from p (fewer when `left` is less, zeros after them) as a big-endian word,
// a..z raised. The bytes of a multi-byte character are all 0x80 or more, so only letters change.
quint64 raisedWord(const char* p, qsizetype left) {
    quint64 x = 0;
    if (left >= 8) {
        x = qFromBigEndian<quint64>(p);
    } else if (left > 0) {
        unsigned char bytes[8] = {};
        std::memcpy(bytes, p, size_t(left));
        x = qFromBigEndian<quint64>(bytes);
    }
    constexpr quint64 ones = 0x0101010101010101u, high = 0x8080808080808080u;
    const quint64 seven = x & ~high;                    // each byte's low seven bits: no carry between bytes
    const quint64 fromA = seven + (0x80 - 'a') * ones;  // top bit set where the byte is 'a' or more
    const quint64 pastZ = seven + (0x80 - 'z' - 1) * ones;
    const quint64 lower = fromA & ~pastZ & ~x & high;
    return x - (lower >> 2);
}

// A line in the sort: the bytes of its next piece, and where it stands.
constexpr int pieceBytes = 24;
struct SortEntry {
    std::array<quint64, pieceBytes / 8> piece;   // the piece, a..z raised, big-endian words, zeros past the end
    quint32 rest;                                // bytes left from the piece's start, pieceBytes + 1 for "more"
    quint32 line;                                // the line's place in the order the lines were added
};

void loadPieces(SortEntry* b, SortEntry* e, const char* texts, std::span<const LineSpan> lines,
                qsizetype depth) {
    for (SortEntry* p = b; p != e; ++p) {
        const LineSpan& l = lines[p->line];
        const qsizetype left = std::max<qsizetype>(0, l.length - depth);
        for (int w = 0; w < pieceBytes / 8; ++w)
            p->piece[size_t(w)] = raisedWord(texts + l.start + depth + 8 * w, left - 8 * w);
        p->rest = quint32(std::min<qsizetype>(left, pieceBytes + 1));
    }
}

bool samePiece(const SortEntry& x, const SortEntry& y) { return x.piece == y.piece && x.rest == y.rest; }

// Orders the entries by (piece, rest), keeping the order of equal ones: a radix sort of the byte
// places, the least significant first (rest, then the piece's bytes from the last), each a stable
// pass. Only the places where the entries differ are passed over: lines share most of their bytes.
void radixSort(SortEntry* b, SortEntry* e, std::vector<SortEntry>& spare) {
    const size_t n = size_t(e - b);
    std::array<quint64, pieceBytes / 8> differ{};
    bool restDiffers = false;
    for (const SortEntry* x = b + 1; x != e; ++x) {
        for (size_t w = 0; w < differ.size(); ++w) differ[w] |= x->piece[w] ^ b->piece[w];
        restDiffers |= x->rest != b->rest;
    }
    std::vector<int> places;   // 0 is the rest, 1 + i the piece's byte i
    if (restDiffers) places.push_back(0);
    for (int byte = pieceBytes - 1; byte >= 0; --byte)
        if ((differ[size_t(byte / 8)] >> (8 * (7 - byte % 8))) & 0xFF) places.push_back(1 + byte);
    const auto place = [](const SortEntry& x, int p) {
        return p == 0 ? x.rest : quint32(x.piece[size_t((p - 1) / 8)] >> (8 * (7 - (p - 1) % 8))) & 0xFF;
    };
    spare.resize(std::max(spare.size(), n));
    SortEntry* from = b;
    SortEntry* to = spare.data();
    for (int p : places) {
        std::array<quint32, 256> count{};
        for (const SortEntry* x = from; x != from + n; ++x) ++count[place(*x, p)];
        quint32 at = 0;
        for (quint32& k : count) at += std::exchange(k, at);
        for (const SortEntry* x = from; x != from + n; ++x) to[count[place(*x, p)]++] = *x;
        std::swap(from, to);
    }
    if (from != b) std::copy(from, from + n, b);
}

// Orders the entries by their lines from `depth` on, a piece at a time: entries whose pieces are
// equal and whose lines go on are ordered by the pieces that follow. Equal lines keep the order in
// which they were added: every pass keeps the order of equal entries, and the entries come in that
// order. (A line that ends within the piece is the smaller of two with equal bytes: its zeros are
// padding.) Each piece is read once per line from the texts, and the sort then moves only entries.
void sortLines(SortEntry* b, SortEntry* e, const char* texts, std::span<const LineSpan> lines,
               qsizetype depth, std::vector<SortEntry>& spare) {
    while (e - b > 1) {
        loadPieces(b, e, texts, lines, depth);
        if (e - b < 64)
            std::sort(b, e, [](const SortEntry& x, const SortEntry& y) {
                if (x.piece != y.piece) return x.piece < y.piece;
                if (x.rest != y.rest) return x.rest < y.rest;
                return x.line < y.line;
            });
        else
            radixSort(b, e, spare);
        SortEntry* largest = nullptr;
        SortEntry* largestEnd = nullptr;
        for (SortEntry* run = b; run != e;) {
            SortEntry* end = run + 1;
            while (end != e && samePiece(*end, *run)) ++end;
            if (run->rest == pieceBytes + 1 && end - run > 1) {
                if (!largest) {
                    largest = run, largestEnd = end;
                } else if (end - run > largestEnd - largest) {
                    sortLines(largest, largestEnd, texts, lines, depth + pieceBytes, spare);
                    largest = run, largestEnd = end;
                } else {
                    sortLines(run, end, texts, lines, depth + pieceBytes, spare);
                }
            }
            run = end;
        }
        if (!largest) return;
        // The largest run goes on in this loop, so the calls nest only as deep as the smaller runs.
        b = largest;
        e = largestEnd;
        depth += pieceBytes;
    }
}
}  // namespace

std::vector<quint32> sortedLineOrder(const char* texts, std::span<const LineSpan> lines) {
    std::vector<SortEntry> entries(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) entries[i].line = quint32(i);
    std::vector<SortEntry> spare;
    sortLines(entries.data(), entries.data() + entries.size(), texts, lines, 0, spare);
    std::vector<quint32> order;
    order.reserve(entries.size());
    for (const SortEntry& e : entries) order.push_back(e.line);
    return order;
}

bool lineBefore(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < n; at += 8) {
        const quint64 x = raisedWord(a.data() + at, n - at), y = raisedWord(b.data() + at, n - at);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}
