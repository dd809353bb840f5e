/*
 * Keeps timers in a heap of entries that share their state with the Timer handles. update() pops
 * the due entries one by one, queues a repeating timer again, then runs the callback. During that
 * loop the service's time is the due time of the firing timer, and new zero-delay timers gather in
 * a second list that joins the heap when the update ends.
 */
#include "platform/system/TimerService.h"

#include <algorithm>
#include <stdexcept>

namespace sys {
namespace {

// std heap functions keep the greatest element first; this makes the earliest (due, seq) the greatest.
struct Later {
    template <class E> bool operator()(const E& a, const E& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};

} // namespace

TimerService::TimerService(const Clock& clock) : clock_(clock) {}

TimerService::~TimerService() {
    // Handles that outlive the service report their timers as not running.
    for (auto& e : queue_)
        e.state->stopped = true;
    for (auto& e : deferred_)
        e.state->stopped = true;
}

Timer TimerService::oneShot(std::int64_t delayMs, std::function<void()> callback) {
    if (delayMs < 0) throw std::invalid_argument("TimerService::oneShot: negative delay");
    return add(delayMs, 0, std::move(callback));
}

Timer TimerService::repeating(std::int64_t intervalMs, std::function<void()> callback) {
    if (intervalMs < 1)
        throw std::invalid_argument("TimerService::repeating: the interval must be at least 1 ms");
    return add(intervalMs, intervalMs, std::move(callback));
}

// If a timer due at 100 fires in an update at 130, a 20 ms timer made in its callback is due at
// 120 and still fires in that update.
std::int64_t TimerService::now() const {
    return updating_ ? logicalNow_ : clock_.nowMs();
}

Timer TimerService::add(std::int64_t delayMs, std::int64_t intervalMs, std::function<void()> callback) {
    if (!callback) throw std::invalid_argument("TimerService: a timer needs a callback");
    auto state = std::make_shared<TimerState>();
    state->callback = std::move(callback);
    state->intervalMs = intervalMs;
    std::int64_t due = now() + delayMs;
    // Its due time has already been reached, so in the heap it would fire in the running loop. It
    // takes its sequence number now to keep its place among equal due times.
    if (updating_ && delayMs == 0) {
        state->scheduleSeq = nextSeq_;
        deferred_.push_back(Entry{due, nextSeq_++, state});
    } else {
        schedule(state, due);
    }
    return Timer(state);
}

void TimerService::schedule(const std::shared_ptr<TimerState>& state, std::int64_t due) {
    state->scheduleSeq = nextSeq_;
    push(Entry{due, nextSeq_++, state});
}

void TimerService::push(Entry entry) {
    queue_.push_back(std::move(entry));
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void TimerService::update() {
    if (updating_) throw std::logic_error("TimerService::update called from inside a timer callback");
    updating_ = true;
    ++updateStamp_;
    // Also runs when a callback throws; otherwise updating_ would stay set and every later
    // update() would throw. Timers not yet reached stay queued.
    struct Guard {
        TimerService& self;
        ~Guard() { self.endUpdate(); }
    } guard{*this};

    // Read once, so time spent in callbacks cannot extend the loop.
    const std::int64_t now = clock_.nowMs();
    while (!queue_.empty() && queue_.front().due <= now) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        Entry entry = std::move(queue_.back());
        queue_.pop_back();
        TimerState& state = *entry.state;
        // Stopping only marks the shared state; the entry stays in the heap until it comes due and
        // is dropped here.
        if (state.stopped || entry.seq != state.scheduleSeq) continue; // stopped or stale

        logicalNow_ = entry.due;
        if (state.intervalMs > 0) {
            if (state.updateStamp != updateStamp_) {
                state.updateStamp = updateStamp_;
                state.ticksThisUpdate = 0;
            }
            std::int64_t next = entry.due + state.intervalMs;
            // With a 10 ms interval, first due at 10 and now at 5000, the 100th tick is the one
            // due at 1000; the next would be 1010 and becomes 5010. If the next tick is already in
            // the future, the timer keeps its rhythm.
            if (++state.ticksThisUpdate >= MAX_CATCH_UP_TICKS && next <= now) next = now + state.intervalMs;
            // Rescheduled before the call, so a callback that throws does not lose its timer.
            schedule(entry.state, next);
        } else {
            // Set before the call, so running() is already false inside the callback.
            state.stopped = true; // a one-shot has fired
        }

        // Releases the callback of a stopped or one-shot timer only after the call has ended, by
        // return or by exception.
        struct Firing {
            TimerState& state;
            ~Firing() {
                state.firing = false;
                if (state.stopped) state.callback = nullptr;
            }
        } firing{state};
        state.firing = true;
        state.callback(); // entry keeps the state alive even if the callback stops the timer
    }
}

void TimerService::endUpdate() {
    updating_ = false;
    // Uses push, not schedule, to keep the sequence numbers given at creation.
    for (auto& e : deferred_)
        if (!e.state->stopped) push(std::move(e));
    deferred_.clear();
}

} // namespace sys
