#pragma once

#include <cstdint>

// The system services live in namespace sys: a global namespace named "system" cannot exist beside
// the C library's ::system() function.
namespace sys {

// A millisecond clock. The frame loop, the timers and every real-time delay of the game read one.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start; never goes backwards.
    virtual std::int64_t nowMs() const = 0;
};

} // namespace sys
