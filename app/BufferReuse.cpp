/*
 * Under glibc, blocks below 32 MiB come from the heap, which is trimmed only past 256 MiB free.
 */
#include "BufferReuse.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void KeepFreedBuffersForReuse()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
