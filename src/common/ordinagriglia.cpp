#include "common/ordinagriglia.h"

#include "platform/controls.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

void OrdinaGriglia(StringGrid& grid, int column) {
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
    grid.grid()->reorderRows(order);
}
