#pragma once
// Timing helpers of the benchmark programs that time single runs themselves.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Milliseconds since `start`.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The p-quantile (0 to 1) of the samples, the nearest-rank one.
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}
