#include "platform/system/Timer.h"

namespace sys {

void Timer::stop() {
    auto state = state_.lock();
    if (!state) return;
    state->stopped = true;
    // A callback that stops its own timer is still running: the service drops it after the call.
    if (!state->firing) state->callback = nullptr;
}

bool Timer::running() const {
    auto state = state_.lock();
    return state && !state->stopped;
}

} // namespace sys
