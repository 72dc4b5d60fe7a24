#include "common/ordinagriglia.h"

#include "platform/controls.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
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

std::vector<int> orderByBytes(const StringGridModel& grid, int column) {
    std::vector<std::pair<QByteArrayView, int>> keys;
    keys.reserve(size_t(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r) keys.emplace_back(grid.row(r).cellUtf8(column), r);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return std::memcmp(a.first.data(), b.first.data(), size_t(a.first.size())) < 0;
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const auto& k : keys) order.push_back(k.second);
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
