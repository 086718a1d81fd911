/*
 * On a C library other than glibc, both calls do nothing.
 */
#include "memory.h"

#include <malloc.h>

namespace desktop {

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepLargeBuffersOutOfHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace desktop
