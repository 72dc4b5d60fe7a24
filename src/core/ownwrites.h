#pragma once
// The records this program wrote to record files (RawRecordFile's appends and overwrites), so that
// what is made of a file (a search index) can take in just those records instead of reading the
// whole file again. Each write is remembered with the file's stamp just before and just after it,
// both taken under the file's lock, and a number that grows with every write of the program.
#include "core/recordfile.h"

#include <optional>
#include <vector>

namespace ownwrites {
// The number of the program's last write to any file; a later write has a larger one.
quint64 last();
// The records written since write `since` that lead the file from stamp `from` to stamp `to`, in
// the order written, and in `upTo` the number of the last of them. Nothing when no chain of the
// program's own writes explains the change: another program wrote the file, or the writes were
// too many to be remembered. No write and `from` == `to` is an empty list.
std::optional<std::vector<qint64>> between(quint64 since, const FileStamp& from, const FileStamp& to,
                                           quint64& upTo);
}  // namespace ownwrites
