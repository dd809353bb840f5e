#pragma once

#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sys {

// One-shot and repeating timers in milliseconds, fired on the frame loop: update(), called once per
// frame, fires every timer that is due by the clock's present time, one at a time in due order (equal
// due times in the order they were scheduled).
//
// Each callback runs at its timer's due time as far as the timers are concerned: a timer created inside
// a callback is due its delay after that time, so it may fire later in the same update, in order with
// the others. A timer created inside a callback with delay 0 waits for the next update, so a chain of
// zero-delay timers cannot spin for ever. Stopping a timer inside a callback, also the one that is
// firing, is safe; a stopped timer never fires again.
//
// A repeating timer that fell behind (a long frame) catches up: it fires once for every interval that
// has passed, so counters driven by it keep real time. After MAX_CATCH_UP_TICKS ticks in one update it
// gives up the rest of the backlog and next fires one interval after the present time.
class TimerService {
  public:
    static constexpr int MAX_CATCH_UP_TICKS = 100;

    explicit TimerService(const Clock& clock);
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    ~TimerService();

    // Fires once, delayMs (>= 0) after now(). A negative delay or an empty callback throws
    // std::invalid_argument.
    Timer oneShot(std::int64_t delayMs, std::function<void()> callback);
    // Fires every intervalMs (>= 1) from now() on, until stopped.
    Timer repeating(std::int64_t intervalMs, std::function<void()> callback);

    // Fires what is due. Calling it from inside a timer callback throws std::logic_error.
    void update();

    // The timers' present time: the due time of the timer firing during a callback, else the clock's.
    std::int64_t now() const;

  private:
    struct Entry {
        std::int64_t due;
        std::uint64_t seq;
        std::shared_ptr<TimerState> state;
    };

    Timer add(std::int64_t delayMs, std::int64_t intervalMs, std::function<void()> callback);
    void schedule(const std::shared_ptr<TimerState>& state, std::int64_t due);
    void push(Entry entry);
    void endUpdate();

    const Clock& clock_;
    std::vector<Entry> queue_;    // a min-heap on (due, seq)
    std::vector<Entry> deferred_; // zero-delay timers made during an update
    std::uint64_t nextSeq_ = 0;
    std::uint64_t updateStamp_ = 0;
    std::int64_t logicalNow_ = 0;
    bool updating_ = false;
};

} // namespace sys
