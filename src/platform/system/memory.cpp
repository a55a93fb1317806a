#include "platform/system/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qal {

void return_free_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void return_freed_memory_at_once()
{
#if defined(__GLIBC__)
    // The allocator's own starting figure, which setting it keeps from growing.
    constexpr int little = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, little);
#endif
}

} // namespace qal
