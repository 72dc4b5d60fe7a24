#include "common/searchindex.h"

#include "core/routines.h"
#include "core/casefold.h"
#include "core/win1252.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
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

class Index {
public:
    Index(const Layout& layout, const QString& path);

    bool stillValid(const std::optional<FileStamp>& now) const {
        return now && *now == stamp_ && builtAt_ - stamp_.modified > settleNanoseconds;
    }
    qint64 size() const { return qint64(records_.size()); }
    qint64 record(qint64 entry) const { return records_[size_t(entry)]; }
    QString line(qint64 entry) const {
        const quint32 from = lineStarts_[size_t(entry)];
        return QString(lines_.constData() + from, qsizetype(lineStarts_[size_t(entry) + 1] - from));
    }
    // Entries whose field holds the needle, in order.
    std::vector<qint64> entriesHolding(int field, const QByteArray& needle) const;
    bool holds(qint64 entry, int field, const QByteArray& needle) const;
    int fieldCount() const { return int(texts_.size()); }

private:
    FileStamp stamp_{};
    qint64 builtAt_ = 0;
    std::vector<qint64> records_;
    std::vector<QByteArray> texts_;                 // per field: every entry's folded text, each ended
    std::vector<std::vector<quint32>> starts_;      // per field: where each entry's text starts, and the end
    QString lines_;
    std::vector<quint32> lineStarts_;
};

Index::Index(const Layout& layout, const QString& path)
    : texts_(layout.readers.size()), starts_(layout.readers.size()) {
    RawRecordFile file(layout.recordSize);
    file.open(path);
    stamp_ = file.stamp();
    builtAt_ = wallClock();
    const qint64 n = file.count();
    std::vector<char> record(size_t(layout.recordSize));
    for (qint64 i = 0; i < n; ++i) {
        file.read(i, record.data());
        if (layout.listed && !layout.listed(record.data())) continue;
        records_.push_back(i);
        for (size_t f = 0; f < layout.readers.size(); ++f) {
            starts_[f].push_back(quint32(texts_[f].size()));
            appendField(texts_[f], layout.readers[f], record.data());
        }
        lineStarts_.push_back(quint32(lines_.size()));
        lines_ += layout.line(record.data());
    }
    file.close();
    for (size_t f = 0; f < texts_.size(); ++f) starts_[f].push_back(quint32(texts_[f].size()));
    lineStarts_.push_back(quint32(lines_.size()));
}

std::vector<qint64> Index::entriesHolding(int field, const QByteArray& needle) const {
    std::vector<qint64> found;
    const QByteArray& text = texts_.at(size_t(field));
    const std::vector<quint32>& starts = starts_[size_t(field)];
    const char* base = text.constData();
    qsizetype from = 0;
    while (from < text.size()) {
        const void* hit = ::memmem(base + from, size_t(text.size() - from), needle.constData(), size_t(needle.size()));
        if (!hit) break;
        const auto at = quint32(static_cast<const char*>(hit) - base);
        const auto entry = qint64(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
        found.push_back(entry);
        from = starts[size_t(entry) + 1];
    }
    return found;
}

bool Index::holds(qint64 entry, int field, const QByteArray& needle) const {
    const std::vector<quint32>& starts = starts_.at(size_t(field));
    const char* from = texts_[size_t(field)].constData() + starts[size_t(entry)];
    const size_t length = starts[size_t(entry) + 1] - starts[size_t(entry)] - 1;
    return ::memmem(from, length, needle.constData(), size_t(needle.size())) != nullptr;
}

struct Cache::Entry {
    QString path;
    std::shared_ptr<const Index> index;
};

Cache::Cache() = default;
Cache::~Cache() = default;

std::shared_ptr<const Index> Cache::indexOf(const Layout& layout, const QString& path) {
    // A window searches one file, or one yearly file at a time: a few indexes are plenty.
    constexpr size_t kept = 4;
    const std::optional<FileStamp> now = fileStampOf(path);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (it != entries_.end() && it->index->stillValid(now)) return it->index;
    auto index = std::make_shared<const Index>(layout, path);
    if (it != entries_.end()) entries_.erase(it);
    if (entries_.size() >= kept) entries_.erase(entries_.begin());
    entries_.push_back({path, index});
    return index;
}

std::vector<SearchHit> find(const Index& index, const std::vector<GivenFilter>& filters) {
    std::vector<std::pair<int, QByteArray>> needles;
    for (const GivenFilter& f : filters) {
        if (f.filter < 0 || f.filter >= index.fieldCount()) throw std::out_of_range("no such searched field");
        if (Trim(f.text).isEmpty()) continue;
        std::optional<QByteArray> needle = needleOf(f.text);
        if (!needle) return {};
        needles.emplace_back(f.filter, std::move(*needle));
    }
    std::vector<qint64> entries;
    if (needles.empty()) {
        entries.resize(size_t(index.size()));
        std::iota(entries.begin(), entries.end(), qint64(0));
    } else {
        entries = index.entriesHolding(needles[0].first, needles[0].second);
        for (size_t k = 1; k < needles.size(); ++k)
            std::erase_if(entries, [&](qint64 e) { return !index.holds(e, needles[k].first, needles[k].second); });
    }
    std::vector<SearchHit> hits;
    hits.reserve(entries.size());
    for (qint64 e : entries) hits.push_back({index.record(e), index.line(e)});
    return hits;
}
}  // namespace searchindex
