#pragma once
#include <memory>

#include "platform/tween/TweenEngine.h"

class Monster;

namespace display {
class MovieClip;
}

// The feeding bar that floats above a monster: the art MonsterBarSpriteX (frame n shows n %) in the
// level view's indicator layer. It shows the monster's share eaten, fades out while that is 1 % or
// less and while the monster is dying, and pops and vanishes when the monster is full.
class MonsterIndicator {
  public:
    static constexpr const char* ART = "MonsterBarSpriteX";
    // Above the monster's centre by this many px, never turned.
    static constexpr double RISE = 65;
    static constexpr double FADE_SECONDS = 0.1;
    // The pop at 100 %: a swell to POP_SCALE with a white tint, then a shrink to nothing.
    static constexpr double POP_SCALE = 1.5;
    static constexpr double SWELL_SECONDS = 0.1;
    static constexpr double SHRINK_SECONDS = 0.3;

    // Puts the bar into the level view's indicator layer (none without a level view).
    explicit MonsterIndicator(Monster& monster);
    MonsterIndicator(const MonsterIndicator&) = delete;
    MonsterIndicator& operator=(const MonsterIndicator&) = delete;
    ~MonsterIndicator();

    // Once per update of the monster.
    void update();
    // Takes the bar off its layer and stops its tweens; nothing more happens after.
    void kill();

    bool isHiding() const { return isHiding_; }
    bool isKilled() const { return isKilled_; }
    const std::shared_ptr<display::MovieClip>& sprite() const { return sprite_; }

    const double initScale = 1;

  private:
    void startHiding();
    void fadeTo(double alpha);

    Monster& monster_;
    std::shared_ptr<display::MovieClip> sprite_;
    bool isHiding_ = false;
    bool isKilled_ = false;
    tween::TweenEngine::Id fade_ = 0;
    double fadeTarget_ = -1;
};
