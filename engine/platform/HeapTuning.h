#pragma once
// How the C library's heap treats the game's memory. Pictures come and go with each level, in blocks
// from a few hundred kilobytes to several megabytes, drawn on worker threads; left to its defaults the
// heap keeps much of what a level load freed, and the next load's peak sits on top of it.
#include <cstddef>

namespace engine {

// Blocks of at least this many bytes get a mapping of their own, returned to the system when freed.
inline constexpr size_t kOwnMappingBytes = size_t{1} << 18;
// The heaps all threads share.
inline constexpr int kSharedHeaps = 4;
// Free memory at the top of the heap kept for the next blocks instead of given back at once.
inline constexpr size_t kKeptHeapTopBytes = size_t{2} << 20;

// Sets them, once at the start before the worker threads exist (a thread keeps the heap it took
// first). Does nothing where the C library has no such settings.
void TuneHeapForPictures();

}  // namespace engine
