#include "common/searchindex.h"

#include "common/linesort.h"
#include "core/ownwrites.h"
#include "core/routines.h"
#include "core/casefold.h"
#include "core/win1252.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <lz4.h>
#include <mutex>
#include <numeric>

namespace searchindex {
namespace {
// Field texts are kept one after the other, each ended by this byte; a folded text never holds it.
constexpr char endOfText = '\0';

// An index built less than this long after its file's last change is not trusted again: a change
// made within the same tick of the file system clock leaves the modification time as it was.
constexpr qint64 settleNanoseconds = 2'000'000'000;

const std::array<unsigned char, 256>& foldTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[size_t(b)] = foldWin1252(static_cast<unsigned char>(b));
        t[0] = 1;
        return t;
    }();
    return table;
}

qint64 wallClock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void appendFolded(QByteArray& to, const char* bytes, qsizetype n) {
    const auto& fold = foldTable();
    const qsizetype at = to.size();
    to.resize(at + n);
    char* d = to.data() + at;
    for (qsizetype i = 0; i < n; ++i) d[i] = char(fold[static_cast<unsigned char>(bytes[i])]);
}

void appendField(QByteArray& to, const FieldReader& reader, const char* record) {
    const char* p = record + reader.offset;
    switch (reader.kind) {
    case FieldReader::Kind::Short:
        appendFolded(to, p + 1, std::min<int>(static_cast<unsigned char>(*p), reader.width));
        break;
    case FieldReader::Kind::Zero: {
        const void* z = std::memchr(p, 0, size_t(reader.width));
        appendFolded(to, p, z ? static_cast<const char*>(z) - p : reader.width);
        break;
    }
    case FieldReader::Kind::Composed: {
        const QByteArray text = toWin1252(reader.composed(record));
        appendFolded(to, text.constData(), text.size());
        break;
    }
    }
    to.append(endOfText);
}

// The filter text as the folded bytes of the index hold it; nothing when no record text can
// contain it (a character the records cannot hold).
std::optional<QByteArray> needleOf(const QString& filter) {
    if (!fitsWin1252(filter)) return std::nullopt;
    const QByteArray bytes = toWin1252(filter);
    QByteArray folded;
    appendFolded(folded, bytes.constData(), bytes.size());
    return folded;
}
}  // namespace

// One searched field of every entry: each distinct folded text once, ended by endOfText, and for
// every entry the number of its text in as few bytes as the count of texts needs. The fields a
// search reads (an activity, a town, a date) repeat from record to record, so most of them take
// a byte per entry.
class FieldTexts {
public:
    void add(QByteArrayView folded) {
        setId(entries_, idOf(folded));
        ++entries_;   // only now: a widening copies the entries already written
    }

    // The build's lookup goes; the texts and numbers shrink to their size.
    void finish() {
        slots_ = {};
        starts_.shrink_to_fit();
        ids_.resize(size_t(entries_) * size_t(width_));
        ids_.shrink_to_fit();
        texts_.squeeze();
    }

    // The entry's text after the index is built, or the text of a new entry at the end. A text that
    // is new to the field is added as it comes, without looking for an equal one among the others:
    // one more text only widens what a search scans by its bytes.
    void set(qint64 entry, QByteArrayView folded) {
        const qint64 same = entry < entries_ ? entry : entries_ - 1;   // a new entry often repeats the one before
        if (same >= 0 && text(id(same)) == folded) {
            if (entry < entries_) return;
            setId(entries_, id(same));
        } else {
            setId(entry, newText(folded));
        }
        if (entry == entries_) ++entries_;
    }

    // A mark for every distinct text that holds the needle (which never holds endOfText).
    std::vector<char> textsHolding(QByteArrayView needle) const {
        std::vector<char> marks(size_t(distinct_), 0);
        const char* const base = texts_.constData();
        const char* const end = base + texts_.size();
        const char* from = base;
        quint32 id = 0;
        while (from < end) {
            const void* hit = ::memmem(from, size_t(end - from), needle.data(), size_t(needle.size()));
            if (!hit) break;
            const char* at = static_cast<const char*>(hit);
            id += quint32(std::count(from, at, endOfText));
            marks[id] = 1;
            from = static_cast<const char*>(std::memchr(at, endOfText, size_t(end - at))) + 1;
            ++id;
        }
        return marks;
    }

    quint32 id(qint64 entry) const {
        const unsigned char* p = ids_.data() + size_t(entry) * size_t(width_);
        switch (width_) {
        case 1: return *p;
        case 2: return quint32(p[0]) | quint32(p[1]) << 8;
        default: return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        }
    }

    size_t bytes() const {
        return size_t(texts_.capacity()) + ids_.capacity() + (slots_.capacity() + starts_.capacity()) * sizeof(quint32);
    }

private:
    static size_t hashOf(QByteArrayView text) {
        size_t h = 14695981039346656037u;
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return h;
    }
    QByteArrayView text(quint32 id) const {
        const quint32 from = starts_[id];
        const quint32 to = id + 1 < starts_.size() ? starts_[id + 1] : quint32(texts_.size());
        return QByteArrayView(texts_.constData() + from, qsizetype(to - from - 1));
    }
    quint32 newText(QByteArrayView folded) {
        starts_.push_back(quint32(texts_.size()));
        texts_.append(folded.data(), folded.size());
        texts_.append(endOfText);
        return distinct_++;
    }

    // The number of the text, a new one the first time it is met (open addressing over slots
    // holding the number + 1, kept at most half full).
    quint32 idOf(QByteArrayView folded) {
        if ((size_t(distinct_) + 1) * 2 > slots_.size()) rehash(std::max<size_t>(64, slots_.size() * 2));
        const size_t mask = slots_.size() - 1;
        for (size_t i = hashOf(folded) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == 0) {
                slots_[i] = distinct_ + 1;
                return newText(folded);
            }
            if (text(slots_[i] - 1) == folded) return slots_[i] - 1;
        }
    }
    void rehash(size_t size) {
        slots_.assign(size, 0);
        for (quint32 id = 0; id < distinct_; ++id)
            for (size_t i = hashOf(text(id)) & (size - 1);; i = (i + 1) & (size - 1))
                if (slots_[i] == 0) {
                    slots_[i] = id + 1;
                    break;
                }
    }

    void setId(qint64 entry, quint32 id) {
        const int needed = id < 0x100 ? 1 : id < 0x10000 ? 2 : 4;
        if (needed > width_) widen(needed);
        const size_t at = size_t(entry) * size_t(width_);
        if (ids_.size() < at + size_t(width_)) ids_.resize(std::max(at + size_t(width_), ids_.size() * 2));
        for (int b = 0; b < width_; ++b) ids_[at + size_t(b)] = static_cast<unsigned char>(id >> (8 * b));
    }
    void widen(int width) {
        std::vector<unsigned char> wider(size_t(entries_ + 1) * size_t(width));
        for (qint64 e = 0; e < entries_; ++e) {
            const quint32 v = id(e);
            for (int b = 0; b < width; ++b)
                wider[size_t(e) * size_t(width) + size_t(b)] = static_cast<unsigned char>(v >> (8 * b));
        }
        ids_ = std::move(wider);
        width_ = width;
    }

    QByteArray texts_;
    std::vector<unsigned char> ids_;
    int width_ = 1;
    qint64 entries_ = 0;
    quint32 distinct_ = 0;
    std::vector<quint32> slots_;    // only while the index is built
    std::vector<quint32> starts_;   // of each distinct text
};

// The lines of the entries in UTF-8, compressed a few dozen at a time: a list line repeats its
// captions, its padding and much of its neighbours' text, so a block of them packs to a fraction
// of its size and is unpacked in a few microseconds when a line of it is listed.
class Lines {
public:
    void add(QByteArrayView utf8) {
        appendLine(block_, utf8);
        if (++count_ % perBlock == 0) pack(block_, qint64(blocks_.size()));
    }
    void finish() {
        if (count_ % perBlock != 0) pack(block_, qint64(blocks_.size()));
        block_ = {};
        packed_.squeeze();
        blocks_.shrink_to_fit();
    }

    // The entry's line after the lines are made, or the line of a new entry at the end: its block
    // is packed again, at the end of the others unless it lies there already (the place it leaves
    // stays unused until the index is made again).
    void set(qint64 entry, QByteArrayView utf8) {
        const qint64 block = entry / perBlock;
        QByteArray raw, lines;
        std::vector<LineSpan> spans;
        if (block < qint64(blocks_.size())) {
            raw.resize(qsizetype(blocks_[size_t(block)].raw));
            unpack(block, raw.data(), 0, spans);
        }
        for (size_t i = 0; i < spans.size(); ++i)
            appendLine(lines, i == size_t(entry % perBlock) ? utf8 : QByteArrayView(raw.constData() + spans[i].start, spans[i].length));
        if (entry == count_) {
            appendLine(lines, utf8);
            ++count_;
        }
        pack(lines, block);
    }

    qint64 size() const { return count_; }
    size_t bytes() const {
        return size_t(packed_.capacity()) + size_t(block_.capacity()) + blocks_.capacity() * sizeof(Block);
    }

    // Reads lines, unpacking each block once while the lines asked for stay in it.
    class Reader {
    public:
        explicit Reader(const Lines& lines) : lines_(lines) {}
        // The entry's line in UTF-8, valid until the next call.
        QByteArrayView line(qint64 entry) {
            const qint64 block = entry / perBlock;
            if (block != block_) {
                raw_.resize(qsizetype(lines_.blocks_[size_t(block)].raw));
                spans_.clear();
                lines_.unpack(block, raw_.data(), 0, spans_);
                block_ = block;
            }
            const LineSpan& l = spans_[size_t(entry % perBlock)];
            return QByteArrayView(raw_.constData() + l.start, l.length);
        }

    private:
        const Lines& lines_;
        qint64 block_ = -1;
        QByteArray raw_;
        std::vector<LineSpan> spans_;
    };

    // Every block unpacked side by side into `texts`, and where each line lies in them.
    void unpackAll(QByteArray& texts, std::vector<LineSpan>& spans) const {
        qsizetype total = 0;
        for (const Block& b : blocks_) total += b.raw;
        texts.resize(total);
        spans.reserve(size_t(count_));
        qsizetype at = 0;
        for (size_t block = 0; block < blocks_.size(); ++block) {
            unpack(qint64(block), texts.data() + at, at, spans);
            at += blocks_[block].raw;
        }
    }

private:
    static constexpr int perBlock = 64;
    struct Block {
        quint32 start;    // in packed_
        quint32 packed;   // bytes packed
        quint32 raw;      // bytes unpacked
    };

    static void appendLine(QByteArray& to, QByteArrayView utf8) {
        for (quint32 n = quint32(utf8.size());; n >>= 7) {   // the length, seven bits a byte
            to.append(char(n < 0x80 ? n : (n & 0x7F) | 0x80));
            if (n < 0x80) break;
        }
        to.append(utf8);
    }
    // Unpacks the block to `to`, which lies `at` bytes into the texts that the spans added point into.
    void unpack(qint64 block, char* to, qsizetype at, std::vector<LineSpan>& spans) const {
        const Block& b = blocks_[size_t(block)];
        LZ4_decompress_safe(packed_.constData() + b.start, to, int(b.packed), int(b.raw));
        const auto* p = reinterpret_cast<const unsigned char*>(to);
        const auto* end = p + b.raw;
        while (p < end) {
            quint32 n = 0;
            for (int shift = 0;; shift += 7) {
                n |= quint32(*p & 0x7F) << shift;
                if (!(*p++ & 0x80)) break;
            }
            spans.push_back({at + qsizetype(p - reinterpret_cast<const unsigned char*>(to)), qsizetype(n)});
            p += n;
        }
    }
    // Packs the raw lines as the block (a new one when it is the next), which leaves `raw` empty.
    void pack(QByteArray& raw, qint64 block) {
        if (block == qint64(blocks_.size())) blocks_.push_back({quint32(packed_.size()), 0, 0});
        Block& b = blocks_[size_t(block)];
        if (b.start + b.packed != quint32(packed_.size())) b.start = quint32(packed_.size());
        packed_.resize(qsizetype(b.start) + LZ4_compressBound(int(raw.size())));
        const int n = LZ4_compress_default(raw.constData(), packed_.data() + b.start, int(raw.size()),
                                           int(packed_.size() - b.start));
        packed_.resize(qsizetype(b.start) + n);
        b.packed = quint32(n);
        b.raw = quint32(raw.size());
        raw.resize(0);
    }

    qint64 count_ = 0;
    QByteArray block_;           // the block being filled, while the index is built
    QByteArray packed_;          // the blocks packed
    std::vector<Block> blocks_;
};

// The index of one file: for every record its folded field texts and its line, the records that
// are not listed marked as such. It follows the program's own writes to the file record by record
// (core's ownwrites), and is made again when anything else changed the file.
class Index {
public:
    Index(const Layout& layout, const QString& path);

    // Brings the index to the file as it now stands, taking in the records the program wrote since;
    // false when that cannot be vouched for, and the index must be made again.
    bool catchUp(const Layout& layout, const QString& path, const FileStamp& now);

    qint64 size() const { return lines_.size(); }
    bool listed(qint64 entry) const { return size_t(entry) >= unlisted_.size() || !unlisted_[size_t(entry)]; }
    bool everyEntryListed() const { return unlistedCount_ == 0; }
    const Lines& lines() const { return lines_; }
    // The entries in the order a sorted list shows their lines, made when a sorted list first asks.
    const std::vector<quint32>& listOrder();
    // Listed entries whose fields hold every needle (a searched field and its folded text), in order.
    std::vector<qint64> entriesHolding(const std::vector<std::pair<int, QByteArray>>& needles) const;
    int fieldCount() const { return int(fields_.size()); }
    size_t bytes() const {
        // The list order is counted from the start: the memory an index is kept in does not grow.
        size_t b = sizeof *this + lines_.bytes() + unlisted_.capacity() + size_t(size()) * sizeof(quint32);
        for (const FieldTexts& f : fields_) b += sizeof f + f.bytes();
        for (const auto& r : recent_) b += sizeof r + size_t(r.second.capacity());
        return b;
    }

private:
    // The record's fields, line and listing as the index keeps them, at its entry (a new entry when
    // it is the next).
    void take(const Layout& layout, qint64 entry, const char* record);
    void placeInListOrder(qint64 entry);
    bool settledAt(qint64 wallTime) const { return wallTime - stamp_.modified > settleNanoseconds; }

    FileStamp stamp_{};
    quint64 writesSeen_ = 0;   // the program's last write (ownwrites) the index has taken in
    qint64 checkedAt_ = 0;     // when the index was last made or brought to the file
    // Whether every change the file's time cannot tell is among the records in recent_: true for
    // an index made when the file had settled, and for one brought to the file from such a state.
    bool sound_ = false;
    bool made_ = false;
    // The records the program wrote since the file last settled, as the index took them: read again
    // at every search until then, so that another write within the same tick of the file's clock
    // to any of them is seen.
    std::vector<std::pair<qint64, QByteArray>> recent_;
    std::vector<char> unlisted_;   // empty until an entry is not listed; then one mark per entry taken
    qint64 unlistedCount_ = 0;
    std::vector<FieldTexts> fields_;
    Lines lines_;
    bool listOrderMade_ = false;
    std::vector<quint32> listOrder_;
};

namespace {
std::atomic<quint64> indexesMade{0};

// The program's own writes to a file between two searches stay few; past these, reading them one by
// one is no longer the short way.
constexpr size_t mostRecordsTakenIn = 4096;
}  // namespace

quint64 indexesBuilt() { return indexesMade.load(); }

Index::Index(const Layout& layout, const QString& path) : fields_(layout.readers.size()) {
    ++indexesMade;
    RawRecordFile file(layout.recordSize);
    file.open(path);
    stamp_ = file.stamp();
    writesSeen_ = ownwrites::last();   // under the file's lock: no write of ours comes between
    checkedAt_ = wallClock();
    sound_ = settledAt(checkedAt_);
    const qint64 n = file.count();
    for (qint64 i = 0; i < n; ++i) take(layout, i, file.view(i));
    file.close();
    lines_.finish();
    for (FieldTexts& f : fields_) f.finish();
    made_ = true;
}

void Index::take(const Layout& layout, qint64 entry, const char* record) {
    const bool isListed = !layout.listed || layout.listed(record);
    // From the first entry not listed on, whatever its number, one mark for every entry taken (the
    // entry being added is not counted by size() yet).
    if (!isListed || !unlisted_.empty()) {
        if (size_t(entry) >= unlisted_.size()) unlisted_.resize(size_t(entry) + 1, 0);
        char& mark = unlisted_[size_t(entry)];
        unlistedCount_ += int(!isListed) - int(mark);
        mark = char(!isListed);
    }
    // A record not listed keeps empty texts: no search finds it, and it is read again if listed.
    QByteArray folded;
    for (size_t f = 0; f < layout.readers.size(); ++f) {
        folded.resize(0);
        if (isListed) appendField(folded, layout.readers[f], record);
        const QByteArrayView text = isListed ? QByteArrayView(folded).chopped(1) : QByteArrayView();   // without its end mark
        if (made_)
            fields_[f].set(entry, text);
        else
            fields_[f].add(text);
    }
    const QByteArray line = isListed ? layout.line(record).toUtf8() : QByteArray();
    if (made_) {
        lines_.set(entry, line);
        if (listOrderMade_) placeInListOrder(entry);
    } else {
        lines_.add(line);
    }
}

// The entry leaves its place in the order and goes where its line now belongs, after the equal lines
// of the entries before it and before those of the entries after it.
void Index::placeInListOrder(qint64 entry) {
    const auto at = std::find(listOrder_.begin(), listOrder_.end(), quint32(entry));
    if (at != listOrder_.end()) listOrder_.erase(at);
    Lines::Reader reader(lines_);
    const QByteArray line = reader.line(entry).toByteArray();
    const auto place = std::partition_point(listOrder_.begin(), listOrder_.end(), [&](quint32 other) {
        const QByteArrayView otherLine = reader.line(other);
        return lineBefore(otherLine, line) || (other < entry && !lineBefore(line, otherLine));
    });
    listOrder_.insert(place, quint32(entry));
}

bool Index::catchUp(const Layout& layout, const QString& path, const FileStamp& now) {
    quint64 upTo = 0;
    const std::optional<std::vector<qint64>> written = ownwrites::between(writesSeen_, stamp_, now, upTo);
    if (!written) return false;
    if (written->empty() && recent_.empty() && settledAt(checkedAt_)) return true;
    if (!sound_) return false;
    std::vector<qint64> records = *written;
    for (const auto& r : recent_) records.push_back(r.first);
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    if (records.size() > mostRecordsTakenIn) return false;

    RawRecordFile file(layout.recordSize);
    file.open(path);
    const qint64 n = file.count();
    // The file must be as the writes left it, grown only by the records appended.
    if (file.stamp() != now || n < size() || (!records.empty() && records.back() >= n)) return false;
    const qint64 appended = qint64(records.end() - std::lower_bound(records.begin(), records.end(), size()));
    if (appended != n - size()) return false;
    std::vector<std::pair<qint64, QByteArray>> taken;
    taken.reserve(records.size());
    for (const qint64 r : records) {
        const char* record = file.view(r);
        QByteArray bytes(record, layout.recordSize);
        const auto before = std::find_if(recent_.begin(), recent_.end(), [r](const auto& e) { return e.first == r; });
        if (before == recent_.end() || before->second != bytes) take(layout, r, record);
        taken.emplace_back(r, std::move(bytes));
    }
    file.close();
    stamp_ = now;
    writesSeen_ = upTo;
    checkedAt_ = wallClock();
    if (settledAt(checkedAt_))
        recent_.clear();
    else
        recent_ = std::move(taken);
    return true;
}

const std::vector<quint32>& Index::listOrder() {
    if (!listOrderMade_) {
        QByteArray texts;
        std::vector<LineSpan> spans;
        lines_.unpackAll(texts, spans);
        listOrder_ = sortedLineOrder(texts.constData(), spans);
        listOrderMade_ = true;
    }
    return listOrder_;
}

std::vector<qint64> Index::entriesHolding(const std::vector<std::pair<int, QByteArray>>& needles) const {
    std::vector<std::pair<const FieldTexts*, std::vector<char>>> marks;
    for (const auto& [field, needle] : needles) {
        const FieldTexts& texts = fields_.at(size_t(field));
        std::vector<char> m = texts.textsHolding(needle);
        if (std::find(m.begin(), m.end(), 1) == m.end()) return {};
        marks.emplace_back(&texts, std::move(m));
    }
    std::vector<qint64> found;
    for (qint64 e = 0; e < size(); ++e) {
        bool all = listed(e);
        for (const auto& [texts, m] : marks)
            if (!all || !m[texts->id(e)]) {
                all = false;
                break;
            }
        if (all) found.push_back(e);
    }
    return found;
}

namespace {
// The indexes of every search, most recently used last, within a budget of memory: an index
// pushed out is built again by the next search that needs it. The one used last always stays.
class Kept {
public:
    // The index is used, at the size it now has.
    void use(const std::shared_ptr<Index>& index) {
        std::lock_guard lock(mutex_);
        auto it = find(index);
        if (it != indexes_.end()) {
            bytes_ -= it->second;
            indexes_.erase(it);
        }
        indexes_.emplace_back(index, index->bytes());
        bytes_ += indexes_.back().second;
        while (bytes_ > budget && indexes_.size() > 1) {
            bytes_ -= indexes_.front().second;
            indexes_.erase(indexes_.begin());
        }
    }

    void drop(const std::shared_ptr<Index>& index) {
        std::lock_guard lock(mutex_);
        auto it = find(index);
        if (it == indexes_.end()) return;
        bytes_ -= it->second;
        indexes_.erase(it);
    }

private:
    using Held = std::pair<std::shared_ptr<Index>, size_t>;   // with the bytes it was counted at
    std::vector<Held>::iterator find(const std::shared_ptr<Index>& index) {
        return std::find_if(indexes_.begin(), indexes_.end(), [&](const Held& h) { return h.first == index; });
    }
    static constexpr size_t budget = size_t(96) << 20;
    std::mutex mutex_;
    std::vector<Held> indexes_;
    size_t bytes_ = 0;
};

Kept& kept() {
    static Kept k;
    return k;
}
}  // namespace

struct Cache::Entry {
    QString path;
    std::weak_ptr<Index> index;
};

Cache::Cache() = default;
Cache::~Cache() = default;

std::shared_ptr<Index> Cache::indexOf(const Layout& layout, const QString& path) {
    // A window searches one file, or one yearly file at a time: a few indexes are plenty.
    constexpr size_t files = 4;
    const std::optional<FileStamp> now = fileStampOf(path);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    std::shared_ptr<Index> index = it != entries_.end() ? it->index.lock() : nullptr;
    if (index && !(now && index->catchUp(layout, path, *now))) {
        kept().drop(index);   // the old one goes before the new one is built, not beside it
        index.reset();
    }
    if (!index) {
        index = std::make_shared<Index>(layout, path);
        if (it != entries_.end()) entries_.erase(it);
        if (entries_.size() >= files) entries_.erase(entries_.begin());
        entries_.push_back({path, index});
    }
    kept().use(index);
    return index;
}

void forEachFound(Index& index, const std::vector<GivenFilter>& filters, const EachFound& each,
                  std::vector<quint32>* listOrder) {
    if (listOrder) listOrder->clear();
    std::vector<std::pair<int, QByteArray>> needles;
    for (const GivenFilter& f : filters) {
        if (f.filter < 0 || f.filter >= index.fieldCount()) throw std::out_of_range("no such searched field");
        if (Trim(f.text).isEmpty()) continue;
        std::optional<QByteArray> needle = needleOf(f.text);
        if (!needle) return;
        needles.emplace_back(f.filter, std::move(*needle));
    }
    const bool every = needles.empty() && index.everyEntryListed();
    std::vector<qint64> entries;
    if (every) {
        entries.resize(size_t(index.size()));
        std::iota(entries.begin(), entries.end(), qint64(0));
    } else {
        entries = index.entriesHolding(needles);
    }
    // The index's order is made, when it is the first asked for, before the caller gathers lines:
    // what the sort takes is given back first.
    const std::vector<quint32>* sorted = listOrder ? &index.listOrder() : nullptr;
    Lines::Reader lines(index.lines());
    for (qint64 e : entries) each(e, lines.line(e));
    if (!listOrder) return;
    // The entries found keep the index's order; each is named by its place among those found.
    if (every) {
        *listOrder = *sorted;
        return;
    }
    constexpr quint32 notFound = ~quint32(0);
    std::vector<quint32> place(size_t(index.size()), notFound);
    for (size_t k = 0; k < entries.size(); ++k) place[size_t(entries[k])] = quint32(k);
    listOrder->reserve(entries.size());
    for (const quint32 e : *sorted)
        if (place[e] != notFound) listOrder->push_back(place[e]);
}

std::vector<SearchHit> find(Index& index, const std::vector<GivenFilter>& filters) {
    std::vector<SearchHit> hits;
    forEachFound(index, filters, [&hits](qint64 record, QByteArrayView line) {
        hits.push_back({record, QString::fromUtf8(line)});
    });
    return hits;
}
}  // namespace searchindex
