#pragma once

// Marks a hot loop function to be built twice, for AVX2 and for the baseline, the better one
// chosen when the program starts. Only where the compiler and the processor family allow it, and
// not under the thread sanitizer, whose instrumented choosers would run before it is ready.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define RASTER_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RASTER_VECTOR_CLONES
#endif
