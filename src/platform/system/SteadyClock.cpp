/*
 * Subtracts the start time saved at construction from the present; the cast drops any fraction of
 * a millisecond.
 */
#include "platform/system/SteadyClock.h"

namespace sys {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t SteadyClock::nowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

} // namespace sys
