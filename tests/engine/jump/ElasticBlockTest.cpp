/*
 * Drops wheels and other bodies onto the elastic pad and checks the physics of the bounce and the
 * picture that goes with it. The first test measures how high each rebound gets; the second
 * follows the pad's clip from rest, through one playing, to a restart by a new touch.
 */
#include "engine/jump/ElasticBlock.h"

#include "engine/DeviceScene.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The top of the pad at (350, 450), and the heights a wheel dropped onto it comes back up to.
constexpr double PAD_TOP = 450 - 23.5;
constexpr double WHEEL_RADIUS = 38;

// Returns the height of each rebound above the wheel's resting place, in order. As y grows
// downwards, a top is the last y before it starts to increase again. The first fall adds nothing,
// because the wheel has not risen yet.
std::vector<double> rebounds(double dropHeight, int updates) {
    DeviceScene scene(joined({"<JUMP id='1' sprite='JumpBlockSprite' x='350' y='450'/>",
                              "<GAME_BLOCK id='2' type='WHEEL' x='350' y='",
                              std::to_string(PAD_TOP - WHEEL_RADIUS - dropHeight), "'/>"}));
    GameObject* wheel = scene.byId("2");
    std::vector<double> apexes;
    double previous = wheel->y();
    bool rising = false;
    for (int u = 0; u < updates; ++u) {
        scene.update();
        const double y = wheel->y();
        if (y < previous) rising = true;
        if (rising && y > previous) {
            apexes.push_back(PAD_TOP - WHEEL_RADIUS - previous);
            rising = false;
        }
        previous = y;
    }
    return apexes;
}

TEST(Pad, ABounceComesBackNearlyAsHighAsTheFallAndDiesAwayInTime) {
    // Restitution 0.95: each rebound reaches 0.95 squared of the height before it.
    const std::vector<double> apex = rebounds(140, 1800);
    ASSERT_GE(apex.size(), 3u);
    // About 126.35 for the drop of 140, give or take 5.6.
    EXPECT_NEAR(apex[0], 140 * 0.9025, 140 * 0.04);
    EXPECT_NEAR(apex[1], apex[0] * 0.9025, apex[0] * 0.05);
    EXPECT_LT(apex.back(), 3) << "within a minute the wheel comes to rest on the pad (a full bounce never would)";
}

TEST(Pad, EveryNewTouchOnTheTopRestartsTheBouncePicture) {
    DeviceScene scene("<JUMP id='1' sprite='JumpBlockSprite' x='350' y='450'/>");
    auto* pad = scene.as<ElasticBlock>("1");
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->clip->isPlaying()) << "at rest on its first frame";
    // This clip counts frames from 0, so its last one is totalFrames() - 1.
    EXPECT_EQ(pad->clip->currentFrame(), 0);
    auto first = scene.drop(350, 400);
    int held = -1;
    bool played = false;
    for (int u = 0; u < 300 && held < 0; ++u) {
        scene.update();
        played = played || pad->clip->isPlaying();
        // The clip is also still before the first touch, so stopping counts only once it has been
        // seen playing.
        if (played && !pad->clip->isPlaying()) held = u;
    }
    ASSERT_GE(held, 0) << "the drop comes to rest and the picture holds";
    EXPECT_EQ(pad->clip->currentFrame(), pad->clip->totalFrames() - 1) << "played once, holding its last frame";
    // Removes the body lying on the pad, so the next touch can only come from the second drop.
    first->destroy();
    scene.drop(330, 380);
    bool restarted = false;
    for (int u = 0; u < 40 && !restarted; ++u) {
        scene.update();
        // Playing alone is not enough: a frame of 2 or less shows that it began again from the
        // start.
        restarted = pad->clip->isPlaying() && pad->clip->currentFrame() <= 2;
    }
    EXPECT_TRUE(restarted) << "a new touch plays it again from the start";
}

} // namespace
