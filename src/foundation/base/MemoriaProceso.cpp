#include "foundation/base/MemoriaProceso.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoriaProceso
{

void fijarLimites()
{
#if defined(__GLIBC__)
    // Setting either limit also stops the allocator from moving them on its own.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
#endif
}

} // namespace MemoriaProceso
