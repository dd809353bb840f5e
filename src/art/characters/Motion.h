#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

// Timing helpers for animations whose every frame is computed from the frame number: eased
// progress over a span of frames, seamless loops, and keyed tracks that ease between values.
namespace art::motion {

constexpr double PI = 3.14159265358979323846;

inline double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Slow at both ends: the one ease every move uses unless it has a reason not to.
inline double easeInOut(double t) {
    t = clamp01(t);
    return 0.5 - 0.5 * std::cos(PI * t);
}
inline double easeOut(double t) {
    t = clamp01(t);
    return std::sin(0.5 * PI * t);
}
inline double easeIn(double t) {
    t = clamp01(t);
    return 1 - std::cos(0.5 * PI * t);
}

// Linear progress of frame f through the frames first..last (0 before, 1 after). Frames may be
// fractional, as a retimed animation asks for them.
inline double progress(double f, double first, double last) {
    if (last <= first) return f >= last ? 1.0 : 0.0;
    return clamp01((f - first) / (last - first));
}
// Eased progress of frame f through first..last.
inline double ease(double f, double first, double last) {
    return easeInOut(progress(f, first, last));
}

// Frame f of an animation of n frames, as a frame of the same animation timed for `designed`
// frames: lets a one-shot animation keep its key frames when its length changes.
inline double retime(int f, int n, int designed) {
    return n <= 1 ? 1.0 : 1 + double(f - 1) * double(designed - 1) / double(n - 1);
}

// Angle of frame f (1-based) in a loop of n frames: frame n + 1 would be frame 1 again, so the
// loop has no seam.
inline double loopAngle(int f, int n, double cycles = 1) {
    return 2 * PI * cycles * double(f - 1) / double(n);
}
inline double loopSin(int f, int n, double cycles = 1, double phase = 0) {
    return std::sin(loopAngle(f, n, cycles) + phase);
}
inline double loopCos(int f, int n, double cycles = 1, double phase = 0) {
    return std::cos(loopAngle(f, n, cycles) + phase);
}

// A bump from 0 up to 1 and back over first..last, eased at both ends.
inline double bump(double f, double first, double last) {
    const double t = progress(f, first, last);
    return 0.5 - 0.5 * std::cos(2 * PI * t);
}

// Values at key frames, eased between neighbours; held before the first key and after the last.
class Track {
  public:
    Track(std::initializer_list<std::pair<int, double>> keys) : keys_(keys) {}
    double at(double f) const {
        if (keys_.empty()) return 0;
        if (f <= keys_.front().first) return keys_.front().second;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            if (f <= keys_[i].first) {
                const auto& [f0, v0] = keys_[i - 1];
                const auto& [f1, v1] = keys_[i];
                return lerp(v0, v1, ease(f, f0, f1));
            }
        }
        return keys_.back().second;
    }

  private:
    std::vector<std::pair<int, double>> keys_;
};

} // namespace art::motion
