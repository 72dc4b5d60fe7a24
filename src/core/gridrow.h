#pragma once
// Rows of grid cells kept compactly. A row lies in memory as its cells' UTF-8 texts one after the
// other, then where each cell ends (two bytes each, four once the texts pass 64 KiB), then a word
// holding the number of cells; a row is known by the address of that word. The cells are written
// straight into their place, so a row is never copied once made, and a cell is decoded only when
// it is shown, compared or exported.
#include "core/pagearray.h"
#include "core/routines.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

// A row read where it lies; it owns nothing. A row without cells is the empty view.
class GridRowView {
public:
    GridRowView() = default;
    explicit GridRowView(const char* word) : word_(word) {}

    int size() const { return word_ ? int(wordAt(word_) >> 1) : 0; }
    // The cell's UTF-8 bytes; empty past the last cell.
    QByteArrayView cellUtf8(int col) const {
        const int n = size();
        if (col < 0 || col >= n) return {};
        const bool wide = wordAt(word_) & 1;
        const char* ends = word_ - qsizetype(n) * (wide ? 4 : 2);
        const auto end = [&](int c) { return wide ? wordAt(ends + c * 4) : halfAt(ends + c * 2); };
        const char* text = ends - end(n - 1);
        const quint32 from = col == 0 ? 0 : end(col - 1);
        return QByteArrayView(text + from, qsizetype(end(col) - from));
    }
    QString cell(int col) const { return QString::fromUtf8(cellUtf8(col)); }
    QStringList cells() const;

private:
    static quint32 wordAt(const char* at) {
        quint32 v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    static quint32 halfAt(const char* at) {
        quint16 v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }

    const char* word_ = nullptr;
};

// Writes rows cell by cell into the memory its owner gives it; a row ends with endRow.
class GridRowWriter {
public:
    void add(QStringView text);
    void addUtf8(QByteArrayView utf8);
    // A Windows-1252 text without the blanks and control characters at its ends, as Trim
    // leaves the decoded text.
    void addWin1252Trimmed(QByteArrayView bytes) {
        const QByteArrayView kept = TrimView(bytes);
        appendWin1252(kept.data(), size_t(kept.size()));
        endCell();
    }
    // Several such texts, each trimmed so, joined by one blank into one cell.
    void addWin1252Joined(std::initializer_list<QByteArrayView> parts);
    // Windows-1252 texts as they are, one after the other, as one cell.
    void addWin1252(std::initializer_list<QByteArrayView> parts);
    void addNumber(qint64 n);
    // A number as the row's first cell, with room left before the row for the number to grow to
    // `digits` digits in place (GridRows::renumber).
    void addNumberWithRoom(qint64 n, int digits);

protected:
    GridRowWriter() = default;
    GridRowWriter(GridRowWriter&& other) noexcept;
    GridRowWriter& operator=(GridRowWriter&& other) noexcept;
    ~GridRowWriter() = default;

    // Ends the row begun: its ends and its word written after its texts. The word's address, or
    // null for a row of no cells.
    const char* endRow();
    // Gives the writer memory of at least `bytes` beyond the row begun, through carryTo.
    virtual void newBlock(size_t bytes) = 0;
    // The row begun moved to the start of the block [begin, end), where writing goes on.
    void carryTo(char* begin, char* end);
    size_t rowBytes() const { return lead_ + size_t(at_ - row_); }
    // Where writing goes next: the block's memory is written from here on.
    void startAt(char* begin, char* end);

private:
    void room(size_t bytes) {
        if (size_t(end_ - at_) < bytes) newBlock(bytes);
    }
    // Each end kept in both widths, so that a row ends with one copy of the ends it needs.
    void endCell() {
        if (cells_ == endsRoom_) growEnds();
        const auto end = quint32(at_ - row_);
        ends_[cells_] = end;
        halfEnds_[cells_] = quint16(end);
        ++cells_;
    }
    void growEnds();
    // Plain ASCII, most of what records hold, is copied a word at a time, the last word over the
    // one before it; from the first word holding another byte on, the table takes over. The
    // writing goes through a local pointer, which the bytes written cannot change.
    Q_ALWAYS_INLINE void appendWin1252(const char* bytes, size_t size) {
        room(size * 3 + 8);
        char* const d = at_;
        constexpr quint64 high = 0x8080808080808080ULL;
        size_t i = 0;
        if (size >= 8) {
            for (; i + 8 <= size; i += 8) {
                quint64 w;
                std::memcpy(&w, bytes + i, 8);
                if (w & high) break;
                std::memcpy(d + i, &w, 8);
            }
            if (i + 8 > size) {
                quint64 w;
                std::memcpy(&w, bytes + size - 8, 8);
                if (!(w & high)) {
                    std::memcpy(d + size - 8, &w, 8);
                    at_ = d + size;
                    return;
                }
            }
        } else if (size >= 4) {
            if (copyAsciiEnds<quint32>(bytes, size, d)) {
                at_ = d + size;
                return;
            }
        } else if (size >= 2) {
            if (copyAsciiEnds<quint16>(bytes, size, d)) {
                at_ = d + size;
                return;
            }
        } else if (size == 1 && !(bytes[0] & 0x80)) {
            d[0] = bytes[0];
            at_ = d + 1;
            return;
        } else if (size == 0) {
            return;
        }
        appendWin1252From(bytes, size, i);
    }
    void appendWin1252From(const char* bytes, size_t size, size_t from);
    // Plain ASCII of one to two words copied as two words, the second ending where the text ends;
    // false, with nothing written, when a byte is not ASCII.
    template <class Word>
    static Q_ALWAYS_INLINE bool copyAsciiEnds(const char* bytes, size_t size, char* d) {
        Word a, b;
        std::memcpy(&a, bytes, sizeof a);
        std::memcpy(&b, bytes + size - sizeof b, sizeof b);
        if ((a | b) & Word(0x8080808080808080ULL)) return false;
        std::memcpy(d, &a, sizeof a);
        std::memcpy(d + size - sizeof b, &b, sizeof b);
        return true;
    }

    char* row_ = nullptr;   // where the row begun starts
    size_t lead_ = 0;       // the room kept before it for its number to grow into
    char* at_ = nullptr;    // where its next byte goes
    char* end_ = nullptr;   // the end of the memory given
    // Where the row's cells end, the first cells_ of room for endsRoom_.
    std::unique_ptr<quint32[]> ends_;
    std::unique_ptr<quint16[]> halfEnds_;
    size_t endsRoom_ = 0;
    size_t cells_ = 0;
};

// One row on its own, keeping alive the block it was packed in.
class GridRow {
public:
    GridRow() = default;
    explicit GridRow(const QStringList& cells);

    int size() const { return view().size(); }
    QByteArrayView cellUtf8(int col) const { return view().cellUtf8(col); }
    QString cell(int col) const { return view().cell(col); }
    QStringList cells() const { return view().cells(); }
    // The same row with one cell replaced (cells missing before it are added empty).
    GridRow with(int col, QStringView text) const;
    GridRowView view() const { return GridRowView(bytes_.get()); }

    // Builds rows one by one, packed into shared blocks that grow up to a megabyte each.
    class Builder : public GridRowWriter {
    public:
        Builder() = default;
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;
        GridRow take();

    private:
        void newBlock(size_t bytes) override;

        std::shared_ptr<char[]> block_;
        size_t blockSize_ = 0;
    };

private:
    explicit GridRow(std::shared_ptr<const char> bytes) : bytes_(std::move(bytes)) {}

    std::shared_ptr<const char> bytes_;   // the row's word, in the block it keeps
};

// The rows of a grid: written one after the other into blocks the rows own together, each row
// known by the address of its word. Ordering the rows moves those addresses only. Emptied, the
// rows keep their blocks for the rows written next, so a refill writes over memory already in use
// instead of touching fresh pages; the large blocks and the addresses are in huge pages
// (core/pagearray).
class GridRows : public GridRowWriter {
public:
    GridRows() = default;
    GridRows(GridRows&& other) noexcept;
    GridRows& operator=(GridRows&& other) noexcept;
    ~GridRows();

    int size() const { return int(rows_.size()); }
    GridRowView row(int r) const { return GridRowView(rows_[size_t(r)]); }

    // Ends the row written since the last one and puts it last.
    void endRow() { rows_.push_back(GridRowWriter::endRow()); }
    // The row written since the last one takes the place of row r.
    void endRowAt(int r) { rows_[size_t(r)] = GridRowWriter::endRow(); }
    void addEmptyRows(int count);
    void reserve(size_t rows) { rows_.reserve(rows); }
    // Row r takes the row that stood at order[r]; order is a permutation of the rows.
    void reorder(std::span<const int> order);

    // The rows of a part written apart (a part of a file read on another thread) come after these,
    // with their memory. A part whose first cells number its rows from one, written with room to
    // grow, is numbered on from `numberOffset`, the rows before it, when that is not zero.
    void append(GridRows&& part, qint64 numberOffset = 0);
    // Blocks of the memory kept, at least `bytes` of them when there are, taken from the last for
    // another part to write into; never the block being written. For rows cleared.
    GridRows takeBlocks(size_t bytes);
    size_t blockBytes() const;
    // The first cells of the rows, numbers written with room to grow (addNumberWithRoom), made
    // greater by `offset` where they stand.
    void renumber(qint64 offset);

    // No rows; their memory is kept for the rows written next.
    void clear();
    // The memory no row uses goes (after a refill of fewer rows than the last).
    void releaseSpare();

private:
    struct Block {
        char* begin;
        size_t size;
    };
    void newBlock(size_t bytes) override;
    void freeBlocks(size_t from);

    std::vector<Block> blocks_;
    size_t current_ = 0;   // the block written into
    PageArray<const char*> rows_;
};
