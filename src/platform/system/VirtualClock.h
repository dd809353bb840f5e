#pragma once

#include "platform/system/Clock.h"

namespace sys {

// A clock that moves only when told to: tests and the headless driver advance it by hand.
class VirtualClock : public Clock {
  public:
    explicit VirtualClock(std::int64_t startMs = 0);
    std::int64_t nowMs() const override { return now_; }
    // Moves the clock forward; a negative step throws std::invalid_argument.
    void advance(std::int64_t ms);

  private:
    std::int64_t now_;
};

} // namespace sys
