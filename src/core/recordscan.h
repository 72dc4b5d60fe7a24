#pragma once
// A scan of a large record file cut into consecutive parts that are read at the same time, each on
// a thread of its own (the calling thread reads the first). Reading a file the kernel already holds
// is a copy bound to one core; a list or grid of a hundred thousand records reads in a fraction of
// the time when each core copies and handles its own part. A small file is read in one part, on the
// calling thread.
#include "core/recordfile.h"

#include <QString>
#include <future>
#include <span>
#include <system_error>
#include <vector>

// How many parts a scan of `count` records of `recordSize` bytes is cut into: one for each core,
// up to four, with no part under a few megabytes.
int recordScanParts(qint64 count, int recordSize);

// The first record of part p of n over count records.
inline qint64 recordScanPartStart(qint64 count, size_t p, size_t n) { return qint64(p) * count / qint64(n); }

struct RecordScanResult {
    size_t partsRead = 0;   // the parts that hold what they read, the last one up to a failure
    bool failed = false;    // a read failed: the records after the failure are in no part
};

// Hands every record [0, count) of the open file to visit(part, record, index), part by part of
// `parts` in file order, each part's records in order. `visit` runs on several threads at once,
// each on a part of its own: it may change only that part and read only the record. The record is
// valid during the call.
template <class Rec, class Part, class Visit>
RecordScanResult scanRecordsInParts(RecordFile<Rec>& file, qint64 count, std::span<Part> parts, const Visit& visit) {
    const size_t n = parts.size();
    if (n == 0) return {};
    // The index of the first record a part could not read, or its end when it read them all.
    const auto scan = [&](size_t p, auto view) {
        const qint64 end = recordScanPartStart(count, p + 1, n);
        qint64 i = recordScanPartStart(count, p, n);
        try {
            for (; i < end; ++i) visit(parts[p], *reinterpret_cast<const Rec*>(view(i)), i);
        } catch (const FileError&) {
        }
        return i;
    };
    const auto here = [&](qint64 i) { return file.raw().view(i); };
    // A part whose thread cannot be started is read here, after the first.
    std::vector<std::future<qint64>> others(n);
    for (size_t p = 1; p < n; ++p) {
        try {
            others[p] = std::async(std::launch::async, [&, p] {
                RawRecordFile::Reader reader(file.raw());
                return scan(p, [&](qint64 i) { return reader.view(i); });
            });
        } catch (const std::system_error&) {
        }
    }
    std::vector<qint64> ends{scan(0, here)};
    for (size_t p = 1; p < n; ++p) ends.push_back(others[p].valid() ? others[p].get() : scan(p, here));

    RecordScanResult result;
    for (size_t p = 0; p < n; ++p) {
        result.partsRead = p + 1;
        if (ends[p] < recordScanPartStart(count, p + 1, n)) {
            result.failed = true;
            break;
        }
    }
    return result;
}

// The same over the file at `path`, opened and locked for the scan: `parts` becomes one part, or
// with `inParts` as many as recordScanParts gives, and the result tells what they hold. A file
// that cannot be opened is a failure with no part read.
template <class Rec, class Part, class Visit>
RecordScanResult scanFileInParts(const QString& path, std::vector<Part>& parts, bool inParts, const Visit& visit) {
    RecordScanResult read;
    try {
        RecordFile<Rec> f(path);
        const qint64 n = f.count();
        parts.resize(inParts ? size_t(recordScanParts(n, int(sizeof(Rec)))) : 1);
        read = scanRecordsInParts(f, n, std::span<Part>(parts), visit);
        if (!read.failed) f.close();
    } catch (const FileError&) {
        read.failed = true;
    }
    return read;
}
