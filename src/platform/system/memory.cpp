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

long long kept_free_memory()
{
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().fordblks);
#else
    return 0;
#endif
}

} // namespace qal
