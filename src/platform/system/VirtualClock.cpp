/*
 * Keeps a millisecond count that is set at construction and grows only through advance().
 */
#include "platform/system/VirtualClock.h"

#include <stdexcept>

namespace sys {

VirtualClock::VirtualClock(std::int64_t startMs) : now_(startMs) {}

void VirtualClock::advance(std::int64_t ms) {
    if (ms < 0) throw std::invalid_argument("VirtualClock::advance: the clock cannot go backwards");
    now_ += ms;
}

} // namespace sys
