#pragma once

#include "platform/system/Clock.h"

#include <chrono>

namespace sys {

// The real clock: milliseconds of a monotonic clock, counted from construction.
class SteadyClock : public Clock {
  public:
    SteadyClock();
    std::int64_t nowMs() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace sys
