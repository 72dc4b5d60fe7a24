/*
 * Picks how many parts a record scan is cut into, from the core count and the file's bytes in 4
 * MiB units.
 */
#include "core/recordscan.h"

#include <QThread>
#include <algorithm>

int recordScanParts(qint64 count, int recordSize) {
    constexpr qint64 leastPartBytes = qint64(4) << 20;
    constexpr qint64 mostParts = 4;
    const qint64 cores = std::max<qint64>(1, QThread::idealThreadCount());
    const qint64 bySize = count * recordSize / leastPartBytes;
    // A file under 4 MiB gives zero by size and so reads in one part; 30 MB on eight cores gives
    // seven, capped at four.
    return int(std::clamp<qint64>(std::min(cores, bySize), 1, mostParts));
}
