/*
 * Puts grid rows in order by one column, taking the cheapest method the codes allow. OrdineRighe
 * gathers packed keys while rows are added, and parts gathered on other threads are joined with
 * append. Then order picks one of three methods. Codes of digits only, all one length of up to
 * nine, go by a radix sort of the kept keys. Longer codes of that kind go by a radix sort of their
 * characters. Any other codes go by locale collation. OrdinaGriglia runs the same over a grid
 * already filled.
 */
#include "common/ordinagriglia.h"

#include "platform/controls.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>

namespace {
// A stable radix sort of the keys' codes, eleven bits a pass, passing over the bits every code
// shares; then each row's place.
PageArray<int> orderOfKeys(PageArray<quint64>& keys) {
    constexpr int bits = 11;
    constexpr quint64 mask = (1 << bits) - 1;
    const size_t n = keys.size();
    PageArray<quint64> spare(n);
    quint64 all = 0;
    for (const quint64 k : keys) all |= k;
    // Only the upper half, the number, is sorted: the low 32 bits hold the row's place, already
    // ascending, so equal numbers stay in row order. The loop ends once no key has bits left at
    // the shift, so nine digits (under 2^30) take at most three passes, at 32, 43 and 54.
    for (int shift = 32; shift < 64 && (all >> shift) != 0; shift += bits) {
        std::array<size_t, mask + 2> start{};   // start[d + 1] counts the digit d
        for (const quint64 k : keys) ++start[((k >> shift) & mask) + 1];
        // When one digit holds all n keys the pass would not change the order; an empty list also
        // ends here, as n is 0.
        if (std::find(start.begin(), start.end(), n) != start.end()) continue;   // one digit only
        for (size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
        for (const quint64 k : keys) spare[start[(k >> shift) & mask]++] = k;
        keys.swap(spare);
    }
    PageArray<int> order(n);
    // The low 32 bits of each sorted key are the place the row stood at.
    for (size_t r = 0; r < n; ++r) order[r] = int(quint32(keys[r]));
    return order;
}

// A stable radix sort of the digit places, the last place first: one counting pass per place where
// the codes differ.
PageArray<int> orderByPlaces(const GridRows& rows, int column) {
    const int n = rows.size();
    PageArray<const char*> codes(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) codes[size_t(r)] = rows.row(r).cellUtf8(column).data();
    // Every code has this length, as this sort is reached only while all codes are digits of one
    // length.
    const qsizetype length = n ? rows.row(0).cellUtf8(column).size() : 0;
    PageArray<int> order(static_cast<size_t>(n)), spare(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (qsizetype place = length - 1; place >= 0; --place) {
        std::array<int, 11> start{};   // start[d + 1] counts the digit d
        // Stable counting from the last place to the first orders by the whole code:
        // "12","03","11" become rows 2,0,1 after the last place, then 1,2,0, that is
        // "03","11","12".
        for (const int r : order) ++start[size_t(codes[size_t(r)][place] - '0' + 1)];
        if (std::find(start.begin(), start.end(), n) != start.end()) continue;   // one digit only
        for (size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
        for (const int r : order) spare[size_t(start[size_t(codes[size_t(r)][place] - '0')]++)] = r;
        order.swap(spare);
    }
    return order;
}

PageArray<int> orderByCollation(const GridRows& rows, int column) {
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int n = rows.size();
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(size_t(n));
    // Folded first: the sort keys of the C locale would otherwise keep the case apart.
    for (int r = 0; r < n; ++r) keys.emplace_back(collator.sortKey(rows.row(r).cell(column).toCaseFolded()), r);
    // std::sort is not stable, so rows with equal folded text end in no set order.
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    PageArray<int> order(keys.size());
    for (size_t r = 0; r < keys.size(); ++r) order[r] = keys[r].second;
    return order;
}
}  // namespace

void OrdineRighe::append(const OrdineRighe& part, int rowsBefore) {
    if (!part.digits_) digits_ = false;
    // Non-digit codes in the part, or in the rows before it, switch the key sort off for good; a
    // part that read no rows (length -1) changes nothing.
    if (!digits_ || part.length_ < 0) return;
    if (length_ < 0) {
        length_ = part.length_;
    } else if (length_ != part.length_) {
        digits_ = false;
        return;
    }
    // Over nine digits no keys are kept; order then sorts by places.
    if (length_ > 9) return;
    keys_.reserve(keys_.size() + part.keys_.size());
    // Adding rowsBefore moves only the place in the low bits: the part's row 0 becomes row
    // rowsBefore.
    for (const quint64 key : part.keys_) keys_.push_back(key + quint64(rowsBefore));
}

PageArray<int> OrdineRighe::order(const GridRows& rows) {
    PageArray<quint64> keys = std::move(keys_);
    // The kept keys are used only when there is one for each row; otherwise digit codes fall to
    // the sort by places.
    if (digits_ && length_ <= 9 && keys.size() == size_t(rows.size())) return orderOfKeys(keys);
    // With no rows the collation sort returns an empty order.
    if (digits_ && rows.size() > 0) return orderByPlaces(rows, column_);
    return orderByCollation(rows, column_);
}

void OrdineRighe::apply(GridRows& rows) {
    const PageArray<int> sorted = order(rows);
    rows.reorder(std::span<const int>(sorted.data(), sorted.size()));
}

void OrdinaGriglia(StringGrid& grid, int column) {
    StringGridModel& model = *grid.grid();
    OrdineRighe order(column);
    for (int r = 0; r < model.rowCount(); ++r) order.add(model.row(r));
    const PageArray<int> sorted = order.order(model.rows());
    model.reorderRows(std::span<const int>(sorted.data(), sorted.size()));
}
