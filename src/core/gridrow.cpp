/*
 * Packs row cells as UTF-8 texts, then their end offsets, then a header word, and manages the
 * memory they are written into. GridRowWriter writes until end_ and, when room runs short, calls
 * its owner's newBlock, which moves the row begun with carryTo. GridRow::Builder holds blocks in
 * shared pointers so each taken row keeps its block alive. GridRows owns a list of page-allocated
 * blocks, reuses them after clear, and trades blocks between parts through append and takeBlocks.
 */
#include "core/gridrow.h"

#include "core/routines.h"
#include "core/win1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

QStringList GridRowView::cells() const {
    QStringList l;
    const int n = size();
    l.reserve(n);
    for (int c = 0; c < n; ++c) l << cell(c);
    return l;
}

// Writing

GridRowWriter::GridRowWriter(GridRowWriter&& other) noexcept
    : row_(std::exchange(other.row_, nullptr)),
      lead_(std::exchange(other.lead_, 0)),
      at_(std::exchange(other.at_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      ends_(std::move(other.ends_)),
      halfEnds_(std::move(other.halfEnds_)),
      endsRoom_(std::exchange(other.endsRoom_, 0)),
      cells_(std::exchange(other.cells_, 0)) {}

GridRowWriter& GridRowWriter::operator=(GridRowWriter&& other) noexcept {
    row_ = std::exchange(other.row_, nullptr);
    lead_ = std::exchange(other.lead_, 0);
    at_ = std::exchange(other.at_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    ends_ = std::move(other.ends_);
    halfEnds_ = std::move(other.halfEnds_);
    endsRoom_ = std::exchange(other.endsRoom_, 0);
    cells_ = std::exchange(other.cells_, 0);
    return *this;
}

// The row begun, lead room included, is copied to the start of the new block; its ends stay valid
// because they count from row_, not from the block, so the old block must still be held while this
// copies.
void GridRowWriter::carryTo(char* begin, char* end) {
    const size_t begun = rowBytes();
    if (begun) std::memcpy(begin, row_ - lead_, begun);
    row_ = begin + lead_;
    at_ = begin + begun;
    end_ = end;
}

// Both arrays grow together to twice the old room plus 32 (32, 96, 224, ...), keeping the ends
// already written.
void GridRowWriter::growEnds() {
    const size_t room = 2 * endsRoom_ + 32;
    auto ends = std::make_unique<quint32[]>(room);
    auto halfEnds = std::make_unique<quint16[]>(room);
    std::copy_n(ends_.get(), cells_, ends.get());
    std::copy_n(halfEnds_.get(), cells_, halfEnds.get());
    ends_ = std::move(ends);
    halfEnds_ = std::move(halfEnds);
    endsRoom_ = room;
}

// Nothing is copied, so any row begun is forgotten; a null range makes the first room check call
// newBlock.
void GridRowWriter::startAt(char* begin, char* end) {
    row_ = at_ = begin;
    end_ = end;
    lead_ = 0;
    cells_ = 0;
}

// The text's UTF-8, each character written where it goes.
void GridRowWriter::add(QStringView text) {
    // Three bytes per UTF-16 unit is the worst case: one unit needs at most three, and a pair's
    // four bytes come from two units.
    room(size_t(text.size()) * 3);
    char* d = at_;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *d++ = char(c);
            continue;
        }
        // A valid pair becomes one code point and uses up both units; a lone surrogate has no code
        // point, so U+FFFD is written.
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
    at_ = d;
    endCell();
}

void GridRowWriter::addUtf8(QByteArrayView utf8) {
    room(size_t(utf8.size()));
    if (!utf8.isEmpty()) std::memcpy(at_, utf8.data(), size_t(utf8.size()));
    at_ += utf8.size();
    endCell();
}

// From where the plain ASCII ended, through the code page's table; the room asked for covers what
// the table's copies write.
void GridRowWriter::appendWin1252From(const char* bytes, size_t size, size_t from) {
    // The ASCII before `from` is already at at_, so conversion continues at at_ + from, and the
    // end win1252ToUtf8 returns becomes at_.
    at_ = win1252ToUtf8(QByteArrayView(bytes + from, qsizetype(size - from)), at_ + from);
}

// A blank goes before each part but the first, even one that trims to nothing; all parts form a
// single cell.
void GridRowWriter::addWin1252Joined(std::initializer_list<QByteArrayView> parts) {
    bool first = true;
    for (QByteArrayView part : parts) {
        if (!first) {
            room(1);
            *at_++ = ' ';
        }
        first = false;
        const QByteArrayView kept = TrimView(part);
        appendWin1252(kept.data(), size_t(kept.size()));
    }
    endCell();
}

void GridRowWriter::addWin1252(std::initializer_list<QByteArrayView> parts) {
    for (QByteArrayView part : parts) appendWin1252(part.data(), size_t(part.size()));
    endCell();
}

void GridRowWriter::addNumber(qint64 n) {
    room(24);
    at_ = std::to_chars(at_, at_ + 24, n).ptr;
    endCell();
}

// Only for a row's first cell, and only when the number has fewer than `digits` digits, is row_
// moved forward by the shortfall, leaving lead_ bytes for renumber. For n = 7 and digits = 4,
// length is 1 and lead 3; otherwise the number is added plainly.
void GridRowWriter::addNumberWithRoom(qint64 n, int digits) {
    char text[24];
    const size_t length = size_t(std::to_chars(text, text + sizeof text, n).ptr - text);
    const size_t lead = size_t(std::max<qsizetype>(0, digits - qsizetype(length)));
    if (cells_ == 0 && lead > 0) {
        room(lead + length);
        row_ += lead;
        at_ = row_;
        lead_ = lead;
    }
    addUtf8(QByteArrayView(text, qsizetype(length)));
}

// The ends go right after the texts and the word after the ends, so a reader finds the texts by
// going back from the word. Three cells ending at 2, 5 and 9 give two-byte ends 2, 5, 9 and the
// word 6.
const char* GridRowWriter::endRow() {
    const size_t count = cells_;
    if (count == 0) return nullptr;
    // Ends that a number written with room may push past 16 bits are written wide already.
    const bool wide = ends_[count - 1] + lead_ > 0xFFFF;
    room(count * (wide ? 4 : 2) + 4);
    // Read after room(), which may have moved the row to a new block.
    char* d = at_;
    if (wide) {
        std::memcpy(d, ends_.get(), count * 4);
        d += count * 4;
    } else {
        std::memcpy(d, halfEnds_.get(), count * 2);
        d += count * 2;
    }
    const quint32 word = quint32(count << 1) | (wide ? 1u : 0u);
    std::memcpy(d, &word, 4);
    const char* row = d;
    at_ = row_ = d + 4;
    lead_ = 0;
    cells_ = 0;
    return row;
}

// One row on its own

namespace {
constexpr size_t largestSharedBlock = 1 << 20;
}  // namespace

GridRow::GridRow(const QStringList& cells) {
    Builder b;
    for (const QString& c : cells) b.add(c);
    *this = b.take();
}

GridRow GridRow::with(int col, QStringView text) const {
    Builder b;
    const int n = std::max(size(), col + 1);
    for (int c = 0; c < n; ++c) {
        if (c == col)
            b.add(text);
        else
            b.addUtf8(cellUtf8(c));
    }
    return b.take();
}

// The first block is small, so a row built on its own costs little more than its bytes; the next
// ones double up to the largest block.
void GridRow::Builder::newBlock(size_t bytes) {
    const size_t need = rowBytes() + bytes;
    // The first block is at least 256 bytes; each later one is twice the last, up to 1 MiB, but
    // never below what the row begun plus the request needs.
    const size_t size = block_ ? std::max(need, std::min(2 * blockSize_, largestSharedBlock)) : std::max<size_t>(need, 256);
    std::shared_ptr<char[]> block(new char[size]);
    carryTo(block.get(), block.get() + size);   // from the old block, still held
    // The old block is dropped here and stays alive only through the rows taken from it.
    block_ = std::move(block);
    blockSize_ = size;
}

// The aliasing pointer owns the whole block but points at the row's word, so one pointer both
// finds the row and keeps its block alive; a row of no cells gives the empty GridRow.
GridRow GridRow::Builder::take() {
    const char* word = endRow();
    if (!word) return {};
    return GridRow(std::shared_ptr<const char>(block_, word));
}


// The rows of a grid

namespace {
// A small first block for the few rows of most grids, then blocks of whole huge pages.
constexpr size_t firstBlock = size_t(64) << 10;
// The 64 KiB first block lies below pagememory's 256 KiB threshold and comes from operator new; 4
// MiB is two whole huge pages.
constexpr size_t laterBlock = size_t(4) << 20;
}  // namespace

GridRows::GridRows(GridRows&& other) noexcept
    : GridRowWriter(std::move(other)),
      blocks_(std::exchange(other.blocks_, {})),
      current_(std::exchange(other.current_, 0)),
      rows_(std::exchange(other.rows_, {})) {}

GridRows& GridRows::operator=(GridRows&& other) noexcept {
    // Self-move is ignored, since freeing first would free the blocks being taken.
    if (this == &other) return *this;
    freeBlocks(0);
    GridRowWriter::operator=(std::move(other));
    blocks_ = std::exchange(other.blocks_, {});
    current_ = std::exchange(other.current_, 0);
    rows_ = std::exchange(other.rows_, {});
    return *this;
}

GridRows::~GridRows() { freeBlocks(0); }

void GridRows::freeBlocks(size_t from) {
    for (size_t b = from; b < blocks_.size(); ++b) pagememory::release(blocks_[b].begin, blocks_[b].size);
    blocks_.resize(std::min(from, blocks_.size()));
}

// The next block kept from before when it is large enough, else a new one put before it.
void GridRows::newBlock(size_t bytes) {
    const size_t need = rowBytes() + bytes;
    // next is the block after the current one, or 0 before any exists. A kept block too small for
    // the row begun plus the request stays, pushed behind a new block inserted in its place.
    const size_t next = blocks_.empty() ? 0 : current_ + 1;
    if (next >= blocks_.size() || blocks_[next].size < need) {
        size_t size = std::max(need, blocks_.empty() ? firstBlock : laterBlock);
        // allocate may round size up to whole huge pages; the rounded size is what the block
        // records and later releases.
        char* begin = static_cast<char*>(pagememory::allocate(size));
        blocks_.insert(blocks_.begin() + qsizetype(next), Block{begin, size});
    }
    current_ = next;
    carryTo(blocks_[next].begin, blocks_[next].begin + blocks_[next].size);
}

void GridRows::addEmptyRows(int count) {
    const size_t from = rows_.size();
    rows_.resize(from + size_t(std::max(0, count)));
    std::fill(rows_.begin() + from, rows_.end(), nullptr);
}

void GridRows::reorder(std::span<const int> order) {
    PageArray<const char*> moved(order.size());
    for (size_t r = 0; r < order.size(); ++r) moved[r] = rows_[size_t(order[r])];
    rows_.swap(moved);
}

void GridRows::clear() {
    rows_.clear();
    current_ = 0;
    // Writing restarts at the first block, so a refill overwrites the old rows in order; with no
    // block, the first write allocates.
    if (blocks_.empty())
        startAt(nullptr, nullptr);
    else
        startAt(blocks_[0].begin, blocks_[0].begin + blocks_[0].size);
}

void GridRows::releaseSpare() {
    // Blocks before the current one hold rows; only those after it are freed.
    if (!blocks_.empty()) freeBlocks(current_ + 1);
}

void GridRows::append(GridRows&& part, qint64 numberOffset) {
    if (numberOffset != 0) part.renumber(numberOffset);
    const size_t first = rows_.size();
    rows_.resize(first + part.rows_.size());
    if (!part.rows_.empty()) std::memcpy(rows_.data() + first, part.rows_.data(), part.rows_.size() * sizeof(const char*));
    part.rows_.clear();
    if (part.blocks_.empty()) return;
    // Writing goes on where the part stopped; the blocks neither wrote into go first.
    releaseSpare();
    part.releaseSpare();
    blocks_.insert(blocks_.end(), part.blocks_.begin(), part.blocks_.end());
    part.blocks_.clear();
    // After both releases, each side's current block is its last, so the part's current block is
    // last here and writing goes on in it with the part's writer state.
    current_ = blocks_.size() - 1;
    GridRowWriter::operator=(std::move(part));
}

// The new number ends where the old one ended and takes the room before it; every end of the row
// moves on by the digits added, which keeps the other cells where they are.
void GridRows::renumber(qint64 offset) {
    // With a first cell "7" written with lead 3 and offset 1000, "1007" is written to end where
    // "7" ended, reaching into the lead, and every end grows by 3, so the texts found from the
    // word start 3 bytes earlier while the other cells stay put. The growth must fit in that lead.
    for (const char* word : rows_) {
        if (!word) continue;
        quint32 header;
        std::memcpy(&header, word, 4);
        const size_t cells = header >> 1;
        const bool wide = header & 1;
        char* ends = const_cast<char*>(word) - cells * (wide ? 4 : 2);
        const auto endAt = [&](size_t c) -> quint32 {
            if (wide) {
                quint32 v;
                std::memcpy(&v, ends + c * 4, 4);
                return v;
            }
            quint16 v;
            std::memcpy(&v, ends + c * 2, 2);
            return v;
        };
        char* const text = ends - endAt(cells - 1);
        const char* const numberEnd = text + endAt(0);
        qint64 number = 0;
        const auto [stop, error] = std::from_chars(text, numberEnd, number);
        if (error != std::errc() || stop != numberEnd) continue;
        char digits[24];
        const size_t length = size_t(std::to_chars(digits, digits + sizeof digits, number + offset).ptr - digits);
        // A shorter number makes grown wrap as unsigned; the sums below still come out right
        // modulo each end's width.
        const quint32 grown = quint32(length) - endAt(0);
        std::memcpy(const_cast<char*>(numberEnd) - length, digits, length);
        for (size_t c = 0; c < cells; ++c) {
            const quint32 v = endAt(c) + grown;
            if (wide) {
                std::memcpy(ends + c * 4, &v, 4);
            } else {
                const auto half = quint16(v);
                std::memcpy(ends + c * 2, &half, 2);
            }
        }
    }
}

// Whole blocks are taken from the end, stopping before the current one, until at least `bytes` are
// reached. With 4 MiB blocks A, B, C, D, A current and bytes = 6 MiB, D then C are taken and kept
// as C, D, and writing starts at C. If none are taken, the first write allocates.
GridRows GridRows::takeBlocks(size_t bytes) {
    GridRows taken;
    size_t got = 0;
    while (got < bytes && blocks_.size() > current_ + 1) {
        taken.blocks_.insert(taken.blocks_.begin(), blocks_.back());
        got += blocks_.back().size;
        blocks_.pop_back();
    }
    if (!taken.blocks_.empty()) taken.startAt(taken.blocks_[0].begin, taken.blocks_[0].begin + taken.blocks_[0].size);
    return taken;
}

size_t GridRows::blockBytes() const {
    size_t bytes = 0;
    for (const Block& b : blocks_) bytes += b.size;
    return bytes;
}
