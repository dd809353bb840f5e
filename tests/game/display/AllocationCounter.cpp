#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> open{0};
std::atomic<long> allocations{0};

void noteAllocation() {
    if (open.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

// Under the address sanitizer operator new belongs to the sanitizer, which checks that what it
// hands out is given back the same way; its allocation hook counts instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { noteAllocation(); }, [](const volatile void*) {});

} // namespace

#else

// The replacement takes its memory from malloc, so delete frees it; GCC cannot see that through
// inlining and warns about a mismatch. The other forms of new and delete of the library go through
// these.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    noteAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#endif

AllocationCounter::AllocationCounter() : start_(allocations.load()) {
    ++open;
}

AllocationCounter::~AllocationCounter() {
    --open;
}

long AllocationCounter::count() const {
    return allocations.load() - start_;
}
