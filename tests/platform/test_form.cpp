#include "platform/form.h"
#include "testsupport.h"

#include <cstdlib>
#include <sys/resource.h>

namespace {
long pageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Writes one byte on every page of the block.
void touch(char* block, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 4096) block[i] = 1;
}
}  // namespace

using WindowMemory = ProgramTest;

// What a closed window gave back is written again by the next one without faulting in fresh pages:
// a block of the size of a window's picture or lines, freed and taken again, lands on pages in use.
TEST_F(WindowMemory, ABlockFreedByAWindowIsTakenAgainWithoutFreshPages) {
    Form window(nullptr, QStringLiteral("frmProva"));
    constexpr size_t bytes = size_t(8) << 20;
    char* first = static_cast<char*>(std::malloc(bytes));
    touch(first, bytes);
    std::free(first);
    const long before = pageFaults();
    char* second = static_cast<char*>(std::malloc(bytes));
    touch(second, bytes);
    const long faults = pageFaults() - before;
    std::free(second);
    EXPECT_LT(faults, 64) << "pages of 4 KiB: " << bytes / 4096;
}
