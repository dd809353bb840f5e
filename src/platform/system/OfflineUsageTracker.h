#pragma once

#include "platform/system/UsageTracker.h"

#include <string>
#include <vector>

namespace sys {

// The game's usage-tracking client. There is no network, so it sends nothing; it keeps the site
// identifiers it was pinged with. An identifier that is not exactly 8 hexadecimal digits throws
// std::invalid_argument.
class OfflineUsageTracker : public UsageTracker {
  public:
    void ping(std::string_view siteId) override;

    static bool isSiteId(std::string_view siteId);
    const std::vector<std::string>& pings() const { return pings_; }

  private:
    std::vector<std::string> pings_;
};

} // namespace sys
