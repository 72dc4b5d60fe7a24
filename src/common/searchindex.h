#pragma once
// The searched-fields index: the texts a search window's filters read, the line it lists and
// whether a record may be listed at all, kept compactly in memory for each record file. A search
// scans a few folded bytes per record instead of reading whole records again. The program's own
// saves to the file are taken in record by record; the index is made again when anything else
// changed the file's size or modification time, or when the indexes of other files used since have
// pushed it out of the memory all indexes share.
//
// How a search window declares its fields (one static table per window class, field i being the
// field that filter i of its filter table searches):
//
//     const SearchFields<TIscrittoRec>& campiRicerca() {
//         static const SearchFields<TIscrittoRec> fields(
//             {&TIscrittoRec::Tesserato, &TIscrittoRec::Attivita, &TIscrittoRec::NumTessera},   // fields 0, 1, 2
//             LineaIscritto,                                                    // the line of a found record
//             [](const TIscrittoRec& r) { return campo(r.Annullata) == FlagNo(); });   // listed at all?
//         return fields;
//     }
//
// and its scan (SearchWindow::scanFields lists every hit):
//
//     void TfrmTrovaAnagrafica::scan(const std::vector<GivenFilter>& given) {
//         scanFields(campiRicerca(), IscrittiFile(), given);
//     }
//
// A field is a ShortStr or ZStr member (read straight from the record's bytes) or, for a text
// that is composed, a function of the record. A filter matches when its text, blanks included,
// is found inside the field with letter case folded fully ("È" finds "è"); a filter made only of
// blanks is left out, and a record is found when every filter left matches. `find` throws
// FileError when the file cannot be read: the caller shows its archive error notice.
#include "core/recordfile.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

struct SearchHit {
    qint64 record;   // zero-based record number
    QString line;
};

// A filter that was given: the searched field it tests (its place in the window's filter table)
// and its text.
struct GivenFilter {
    int filter;
    QString text;
};

namespace searchindex {
// How one field's bytes are taken from a record.
struct FieldReader {
    enum class Kind { Short, Zero, Composed } kind;
    int offset = 0;   // of the field inside the record
    int width = 0;    // data bytes (ShortStr: capacity; ZStr: whole width)
    std::function<QString(const void*)> composed;
};

// The index of one file: for every listed record its number, its folded field texts and its line.
class Index;

// Everything an index is built from; `readers` and the two functions work on a raw record.
struct Layout {
    int recordSize;
    std::vector<FieldReader> readers;
    std::function<QString(const void*)> line;
    std::function<bool(const void*)> listed;
};

// The indexes made from one layout, one per file searched, each kept while its file is unchanged.
class Cache {
public:
    Cache();
    ~Cache();
    // The index of the file as it now stands. Used by one search at a time: the caller holds it
    // while it searches, since taking in the program's writes changes it.
    std::shared_ptr<Index> indexOf(const Layout& layout, const QString& path);

private:
    struct Entry;
    std::vector<Entry> entries_;
};

// Each listed record of the index found by every non-blank filter, in file order: its number and
// its line in UTF-8, valid during the call. With `listOrder`, also the order in which a sorted list
// shows those lines (common/linesort.h), as the places of the records in the order given: the
// index sorts its lines once, and each search takes the order of the records it found.
using EachFound = std::function<void(qint64 record, QByteArrayView utf8Line)>;
void forEachFound(Index& index, const std::vector<GivenFilter>& filters, const EachFound& each,
                  std::vector<quint32>* listOrder = nullptr);
// The same, gathered.
std::vector<SearchHit> find(Index& index, const std::vector<GivenFilter>& filters);
// How many indexes were made from a whole file since the program started: a search that took in
// the program's own saves made none.
quint64 indexesBuilt();
}  // namespace searchindex

template <class Rec>
class SearchField {
public:
    template <int N>
    SearchField(ShortStr<N> Rec::*member) : reader_{searchindex::FieldReader::Kind::Short, offsetOf(member), N, {}} {}
    template <int W>
    SearchField(ZStr<W> Rec::*member) : reader_{searchindex::FieldReader::Kind::Zero, offsetOf(member), W, {}} {}
    SearchField(QString (*composed)(const Rec&))
        : reader_{searchindex::FieldReader::Kind::Composed, 0, 0,
                  [composed](const void* r) { return composed(*static_cast<const Rec*>(r)); }} {}

    const searchindex::FieldReader& reader() const { return reader_; }

private:
    template <class F>
    static int offsetOf(F Rec::*member) {
        static const Rec probe{};
        return int(reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe));
    }
    searchindex::FieldReader reader_;
};

template <class Rec>
class SearchFields {
    static_assert(std::is_trivially_copyable_v<Rec>);

public:
    using LineOf = std::function<QString(const Rec&)>;
    using Listed = std::function<bool(const Rec&)>;

    SearchFields(std::initializer_list<SearchField<Rec>> fields, LineOf line, Listed listed = {}) {
        layout_.recordSize = int(sizeof(Rec));
        for (const SearchField<Rec>& f : fields) layout_.readers.push_back(f.reader());
        layout_.line = [line](const void* r) { return line(*static_cast<const Rec*>(r)); };
        if (listed) layout_.listed = [listed](const void* r) { return listed(*static_cast<const Rec*>(r)); };
    }
    SearchFields(const SearchFields&) = delete;
    SearchFields& operator=(const SearchFields&) = delete;

    // The listed records of the file found by every non-blank filter, in file order.
    std::vector<SearchHit> find(const QString& path, const std::vector<GivenFilter>& filters) const {
        std::lock_guard lock(mutex_);
        return searchindex::find(*cache_.indexOf(layout_, path), filters);
    }
    // The same, one record at a time with its line in UTF-8 (a list takes the bytes as they are),
    // and with `listOrder` the order of a sorted list of those lines (searchindex::forEachFound).
    void forEachFound(const QString& path, const std::vector<GivenFilter>& filters,
                      const searchindex::EachFound& each, std::vector<quint32>* listOrder = nullptr) const {
        std::lock_guard lock(mutex_);
        searchindex::forEachFound(*cache_.indexOf(layout_, path), filters, each, listOrder);
    }

private:
    searchindex::Layout layout_;
    mutable std::mutex mutex_;
    mutable searchindex::Cache cache_;
};
