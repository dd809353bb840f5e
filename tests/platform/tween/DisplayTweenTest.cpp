/*
 * Checks tweens that drive a display object's own position, scale, rotation and alpha through the
 * engine. Each case starts a tween on a sprite, advances the engine by hand and reads the sprite
 * back. The sprite doubles as the tween's target, so its shared pointer decides both what a kill
 * matches and when the tween lapses.
 */
#include "platform/tween/DisplayTween.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

namespace {

using tween::DisplayTween;
using tween::Ease;

TEST(DisplayTweenTest, TeleportGlideShrinksAndTurnsOnceRound) {
    tween::TweenEngine engine;
    auto clip = std::make_shared<display::Sprite>();
    clip->setRotation(170);
    bool arrived = false;
    engine.start(DisplayTween(clip, 0.3).x(350).y(200).scale(0).rotation(170 + 360).alpha(0.5).onComplete(
        [&] { arrived = true; }));
    engine.update(0.15); // quadratic ease-out: three quarters of the way
    // The start values are x 0 and scale 1, so three quarters gives 350 * 0.75 = 262.5 and a scale
    // of 0.25.
    EXPECT_DOUBLE_EQ(clip->x(), 262.5);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 0.25);
    // 170 + 0.75 * 360 = 440, which the sprite reports as 80.
    EXPECT_NEAR(clip->rotation(), 170 + 270 - 360, 1e-9) << "passes through the far side of the turn";
    engine.update(0.15);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(clip->y(), 200);
    EXPECT_EQ(clip->scaleX(), 0);
    EXPECT_NEAR(clip->rotation(), 170, 1e-9);
    EXPECT_EQ(clip->alpha(), 0.5);
}

TEST(DisplayTweenTest, TheObjectIsTheTarget) {
    tween::TweenEngine engine;
    auto clip = std::make_shared<display::Sprite>();
    std::shared_ptr<display::DisplayObject> asBase = clip;
    int completions = 0;
    engine.start(DisplayTween(asBase, 1).x(100).ease(Ease::LINEAR).onComplete([&] { ++completions; }));
    engine.update(0.5);
    engine.killTweensOf(clip); // the derived pointer names the same target
    engine.update(1);
    EXPECT_EQ(clip->x(), 50);

    engine.start(DisplayTween(clip, 1).alpha(0).onComplete([&] { ++completions; }));
    engine.update(0.5);
    // Both pointers own the sprite, so it expires only once the second is reset too.
    clip.reset();
    asBase.reset(); // the object is gone: nothing touches it any more
    engine.update(1);
    EXPECT_EQ(completions, 0);
    EXPECT_THROW(DisplayTween(nullptr, 1), std::invalid_argument);
}

} // namespace
