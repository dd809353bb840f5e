#pragma once

// Marks a hot loop function to be built twice, for AVX2 and for the baseline, the better one
// chosen when the program starts. Only where the compiler and the processor family allow it, and
// not under the thread sanitizer, whose instrumented choosers would run before it is ready.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define RASTER_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RASTER_VECTOR_CLONES
#endif

// Code between RASTER_AVX2_BEGIN and RASTER_AVX2_END is built for AVX2, to be called only where the
// processor has it (__builtin_cpu_supports("avx2")); RASTER_HAS_AVX2 says the compiler can.
#if defined(__x86_64__) && defined(__clang__)
#define RASTER_HAS_AVX2 1
#define RASTER_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define RASTER_AVX2_END _Pragma("clang attribute pop")
#elif defined(__x86_64__) && defined(__GNUC__)
#define RASTER_HAS_AVX2 1
#define RASTER_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define RASTER_AVX2_END _Pragma("GCC pop_options")
#endif
