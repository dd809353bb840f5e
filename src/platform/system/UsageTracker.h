#pragma once

#include <string_view>

namespace sys {

// The usage-tracking service: pinged once at start-up with the build's site identifier.
class UsageTracker {
  public:
    virtual ~UsageTracker() = default;
    virtual void ping(std::string_view siteId) = 0;
};

} // namespace sys
