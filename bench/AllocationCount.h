#pragma once
// Counting the allocations a piece of code makes (a frame pass must make none). Including this
// header replaces operator new for the whole program, so only a benchmark program's one source file
// may include it.
#include <cstdlib>
#include <new>

namespace benchalloc {
inline bool counting = false;
inline long allocations = 0;
} // namespace benchalloc

// The counting operator new takes its memory from malloc, so delete frees it; GCC cannot see that
// through inlining and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (benchalloc::counting) ++benchalloc::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// How many allocations f() makes.
template <class F> long allocationsIn(F&& f) {
    const long before = benchalloc::allocations;
    benchalloc::counting = true;
    f();
    benchalloc::counting = false;
    return benchalloc::allocations - before;
}
