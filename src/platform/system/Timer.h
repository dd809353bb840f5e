#pragma once

#include "platform/system/TimerState.h"

#include <memory>

namespace sys {

// Handle of one timer of a TimerService. Copies refer to the same timer. Dropping the handle does not
// stop the timer; stop() does, and stopping twice, stopping a timer that has fired or whose service is
// gone, and stopping a default-constructed handle are all harmless.
class Timer {
  public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    void stop();
    // True while the timer will still fire: not stopped, a one-shot not yet fired, the service alive.
    bool running() const;

  private:
    std::weak_ptr<TimerState> state_;
};

} // namespace sys
