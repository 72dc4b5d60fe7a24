#include "core/pagearray.h"

#include <mutex>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace {
constexpr size_t hugePage = size_t(2) << 20;
// From this size on an array is mapped, rounded up to whole huge pages.
constexpr size_t mappedFrom = size_t(256) << 10;
// Mapped memory freed lately is kept, up to this much, for the next allocation of its size: a grid
// opened after another one was closed writes into pages already there instead of faulting fresh
// ones in. What is freed beyond it goes back to the system.
constexpr size_t keptAtMost = size_t(48) << 20;

struct Kept {
    std::mutex lock;
    std::vector<std::pair<void*, size_t>> regions;
    size_t bytes = 0;
};
Kept& kept() {
    static Kept* k = new Kept;   // never destroyed: memory may be freed until the very end
    return *k;
}

void* map(size_t bytes) {
    // Mapped a huge page longer than asked, then cut to the part that starts on a huge page.
    void* area = mmap(nullptr, bytes + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    char* begin = static_cast<char*>(area);
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<size_t>(begin) + hugePage - 1) & ~(hugePage - 1));
    if (aligned > begin) munmap(begin, size_t(aligned - begin));
    const size_t tail = size_t(begin + bytes + hugePage - (aligned + bytes));
    if (tail) munmap(aligned + bytes, tail);
#ifdef MADV_HUGEPAGE
    madvise(aligned, bytes, MADV_HUGEPAGE);
#endif
    return aligned;
}
}  // namespace

namespace pagememory {
void* allocate(size_t& bytes) {
    if (bytes < mappedFrom) return ::operator new(bytes);
    bytes = (bytes + hugePage - 1) & ~(hugePage - 1);
    {
        Kept& k = kept();
        const std::lock_guard hold(k.lock);
        for (auto r = k.regions.begin(); r != k.regions.end(); ++r) {
            if (r->second != bytes) continue;
            void* memory = r->first;
            k.regions.erase(r);
            k.bytes -= bytes;
            return memory;
        }
    }
    return map(bytes);
}

void release(void* memory, size_t bytes) {
    if (bytes < mappedFrom) {
        ::operator delete(memory);
        return;
    }
    {
        Kept& k = kept();
        const std::lock_guard hold(k.lock);
        if (k.bytes + bytes <= keptAtMost) {
            k.regions.emplace_back(memory, bytes);
            k.bytes += bytes;
            return;
        }
    }
    munmap(memory, bytes);
}
}  // namespace pagememory
