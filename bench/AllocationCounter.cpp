/*
 * Routes the global new operators through one malloc wrapper that adds to a shared total while the
 * calling thread's flag is on; the deletes free without bookkeeping, so the total never falls.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> gAllocations{0};
thread_local bool tCounting = false;

void* allocate(std::size_t size) {
    if (tCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for exhausted memory and throw, so
    // zero bytes become one.
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

namespace bench {

long long allocationsCounted() {
    return gAllocations.load(std::memory_order_relaxed);
}

void countAllocationsOnThisThread(bool on) {
    tCounting = on;
}

}  // namespace bench

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
