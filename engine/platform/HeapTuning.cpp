#include "engine/platform/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

// The mapping threshold is fixed: the C library would otherwise raise it after the first big block
// is freed (8 MB for a full-screen picture) and serve the next level's pictures from its heap, which
// it seldom gives back. It sits at a quarter of a megabyte: a level's middle-sized pictures (a panel,
// a pan, a puff of smoke) and the drawing library's working buffers are of that size, and in the heap
// they left holes the next level's smaller ones could not fill.
// A thread otherwise takes a heap of its own, and what a picture worker freed stayed with it, out of
// reach of every other thread. A few shared heaps reuse what any of them let go; with as many as
// there are picture workers, threads seldom wait on each other's locks (with two, the workers'
// start-up work took longer for no less memory).
// Fixing the mapping threshold also fixes the trim threshold at its small default (128 KB), which the
// C library would otherwise raise with the mapping threshold: a frame's drawing buffers then gave the
// top of the heap back and took it again some fifty times a frame, one system call each. A couple of
// megabytes kept at the top end that; larger blocks have mappings of their own and go back anyway.
void TuneHeapForPictures() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapTopBytes));
    mallopt(M_ARENA_MAX, kSharedHeaps);
#endif
}

}  // namespace engine
