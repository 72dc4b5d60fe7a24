#include "common/ordinagriglia.h"

#include "platform/controls.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>
#include <cstring>

namespace {
// Codes made of digits only and all of one length: their bytes compare as the collation orders
// them, with no sort key to build.
bool equalLengthDigitCodes(const StringGridModel& grid, int column) {
    const int n = grid.rowCount();
    if (n == 0) return false;
    const qsizetype length = grid.row(0).cellUtf8(column).size();
    for (int r = 0; r < n; ++r) {
        const QByteArrayView code = grid.row(r).cellUtf8(column);
        if (code.size() != length) return false;
        for (const char c : code)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

// A stable radix sort of the digit places, the last place first: one counting pass per place where
// the codes differ.
std::vector<int> orderByBytes(const StringGridModel& grid, int column) {
    const int n = grid.rowCount();
    std::vector<const char*> codes(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) codes[size_t(r)] = grid.row(r).cellUtf8(column).data();
    const qsizetype length = grid.row(0).cellUtf8(column).size();
    std::vector<int> order(static_cast<size_t>(n)), spare(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (qsizetype place = length - 1; place >= 0; --place) {
        std::array<int, 11> start{};   // start[d + 1] counts the digit d
        for (const int r : order) ++start[size_t(codes[size_t(r)][place] - '0' + 1)];
        if (std::find(start.begin(), start.end(), n) != start.end()) continue;   // one digit only
        for (size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
        for (const int r : order) spare[size_t(start[size_t(codes[size_t(r)][place] - '0')]++)] = r;
        order.swap(spare);
    }
    return order;
}

std::vector<int> orderByCollation(const StringGridModel& grid, int column) {
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int n = grid.rowCount();
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(size_t(n));
    // Folded first: the sort keys of the C locale would otherwise keep the case apart.
    for (int r = 0; r < n; ++r) keys.emplace_back(collator.sortKey(grid.cell(column, r).toCaseFolded()), r);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<int> order;
    order.reserve(size_t(n));
    for (const auto& k : keys) order.push_back(k.second);
    return order;
}
}  // namespace

void OrdinaGriglia(StringGrid& grid, int column) {
    const StringGridModel& rows = *grid.grid();
    grid.grid()->reorderRows(equalLengthDigitCodes(rows, column) ? orderByBytes(rows, column)
                                                                 : orderByCollation(rows, column));
}
