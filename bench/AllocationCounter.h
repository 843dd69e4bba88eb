// AllocationCounter: the benchmarks' replacement of the global operator new, counting the heap
// allocations made on the threads that ask for it (a GL driver's own threads allocate too, and
// that is not the game's to count). Linked into a benchmark program as an object library.
#pragma once

namespace bench {

// Allocations counted so far, on every thread that counts.
long long allocationsCounted();
// Counting on the calling thread from now on (true) or no longer (false); off to begin with.
void countAllocationsOnThisThread(bool on);

}  // namespace bench
