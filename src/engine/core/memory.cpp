#include "engine/core/memory.h"

// Any standard header says whether this is glibc.
#include <cstddef>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ReuseFreedMemory(long bytes) {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
#else
    (void)bytes;
#endif
}

}  // namespace engine
