#pragma once

#include <cstdint>
#include <functional>

namespace sys {

// Shared between a TimerService and the Timer handles of one timer; not used directly by callers.
struct TimerState {
    std::function<void()> callback;
    std::int64_t intervalMs = 0;   // 0 for a one-shot timer
    std::uint64_t scheduleSeq = 0; // the queue entry that is current; older entries are stale
    std::uint64_t updateStamp = 0; // the update in which ticksThisUpdate was counted
    int ticksThisUpdate = 0;
    bool stopped = false;
    bool firing = false;
};

} // namespace sys
