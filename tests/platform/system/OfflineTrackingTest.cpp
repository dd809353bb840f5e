#include "platform/system/OfflineAnalytics.h"
#include "platform/system/OfflineUsageTracker.h"

#include <gtest/gtest.h>

namespace {

TEST(OfflineTrackingTest, RecordsCallsInOrderAndRefusesBadArguments) {
    sys::OfflineAnalytics analytics;
    // Calls go through the base class, as a caller that knows only the interface would make them.
    sys::Analytics& service = analytics;
    service.gameStarted();
    service.levelStarted(0);
    service.levelEnded(0);
    service.levelStarted(34);
    using K = sys::OfflineAnalytics::Kind;
    // Calls that carry no level are recorded with -1, a value levelStarted refuses.
    EXPECT_EQ(
        analytics.calls(),
        (std::vector<sys::OfflineAnalytics::Call>{
            {K::GAME_STARTED, -1}, {K::LEVEL_STARTED, 0}, {K::LEVEL_ENDED, 0}, {K::LEVEL_STARTED, 34}}));
    EXPECT_THROW(service.levelStarted(-1), std::invalid_argument);

    sys::OfflineUsageTracker tracker;
    tracker.ping("0a1B2c3D");
    EXPECT_EQ(tracker.pings(), std::vector<std::string>{"0a1B2c3D"});
    // An accepted id is eight hexadecimal digits in either case; these miss by length or by one
    // character.
    for (const char* bad : {"", "1234567", "123456789", "1234567g", "1234 567"})
        EXPECT_THROW(tracker.ping(bad), std::invalid_argument) << bad;
    // The refused ids left nothing behind.
    EXPECT_EQ(tracker.pings().size(), 1u);
}

} // namespace
