#pragma once
// Timing helpers of the benchmark programs that time single runs themselves.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <vector>

// Milliseconds since `start`.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this thread has used, in ms: unlike the wall clock, it leaves out the time the
// thread waits while other programs of a busy machine run.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The p-quantile (0 to 1) of the samples, the nearest-rank one.
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}
