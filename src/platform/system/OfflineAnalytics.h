#pragma once

#include "platform/system/Analytics.h"

#include <vector>

namespace sys {

// The game's analytics client. There is no network, so it sends nothing; it keeps the calls it
// received, in order, so that tests can read them. A negative level index throws std::invalid_argument.
class OfflineAnalytics : public Analytics {
  public:
    enum class Kind { GAME_STARTED, LEVEL_STARTED, LEVEL_ENDED };
    struct Call {
        Kind kind;
        int levelIndex; // -1 for GAME_STARTED
        bool operator==(const Call&) const = default;
    };

    void gameStarted() override;
    void levelStarted(int levelIndex) override;
    void levelEnded(int levelIndex) override;

    const std::vector<Call>& calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
};

} // namespace sys
