/*
 * Checks a site id and stores a copy of it, so the caller's view need not outlive the call.
 */
#include "platform/system/OfflineUsageTracker.h"

#include <cctype>
#include <stdexcept>

namespace sys {

bool OfflineUsageTracker::isSiteId(std::string_view siteId) {
    if (siteId.size() != 8) return false;
    // Unsigned, because std::isxdigit is undefined for negative values.
    for (unsigned char c : siteId)
        if (!std::isxdigit(c)) return false;
    return true;
}

void OfflineUsageTracker::ping(std::string_view siteId) {
    if (!isSiteId(siteId))
        throw std::invalid_argument("UsageTracker::ping: the site id must be 8 hexadecimal digits");
    pings_.emplace_back(siteId);
}

} // namespace sys
