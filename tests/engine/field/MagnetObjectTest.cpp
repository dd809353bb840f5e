/*
 * Checks the direction and strength of a magnet's pull on water drops, and that neither a shaking
 * view nor a drop destroyed in the field upsets it. Gravity is off throughout, so a change of
 * velocity comes from the magnet alone. The tests update once so that the field registers its
 * drops, click the magnet on, and compare velocities around a further update.
 */
#include "engine/field/MagnetObject.h"

#include "engine/DeviceScene.h"
#include "engine/Screen.h"
#include "engine/level/Level.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The velocity a drop gained in one update, in px/s, the drops being weightless here.
struct Gain {
    physics::Vec2 before;
    // Not owned: the vector of drops in the test must outlive this.
    WaterParticle* drop;
    physics::Vec2 now() const { return drop->body->velocity() - before; }
};

TEST(Magnet, RedPullsAndBluePushesAwayWithSevenTenthsOfThePullAtAnyDistance) {
    for (const char* sprite : {"MagnetRedBase", "MagnetBlueBase"}) {
        // Compared as a string, since comparing the two char pointers would test addresses and not
        // text.
        const bool blue = std::string(sprite) == "MagnetBlueBase";
        // Turned upside down: the field opens upwards, the pull point 27 px above the magnet.
        DeviceScene scene(joined({"<MAGNET id='1' x='350' y='300' angle='180' sprite='", sprite, "'/>"}));
        scene.world.setGravity({0, 0});
        auto* magnet = scene.as<MagnetObject>("1");
        EXPECT_EQ(magnet->type, blue ? MagnetObject::BLUE : MagnetObject::RED);
        const physics::Vec2 point = magnet->pullPoint();
        EXPECT_NEAR(point.x, 350, 1e-9);
        EXPECT_NEAR(point.y, 273, 1e-9);
        // Near and far inside the fan, and one outside it.
        std::vector<std::shared_ptr<WaterParticle>> drops{scene.drop(350, 240), scene.drop(270, 220),
                                                          scene.drop(350, 180), scene.drop(350, 100)};
        // Force times step over mass is the speed gained in one update; the first drop's mass
        // serves for all of them.
        const double pull = MagnetObject::PULL * Level::TIME_STEP / drops[0]->body->mass();
        scene.update();
        magnet->onClick();
        EXPECT_TRUE(MagnetObject::isClicked);
        std::vector<Gain> gains;
        // Recorded after the click and just before the update, so each gain covers exactly one
        // step.
        for (auto& d : drops)
            gains.push_back({d->body->velocity(), d.get()});
        scene.update();
        // These three lie about 33, 96 and 93 px from the pull point, yet must gain the same
        // speed.
        for (std::size_t i = 0; i < 3; ++i) {
            const physics::Vec2 towards = (point - drops[i]->body->position()).withLength(1);
            const physics::Vec2 g = gains[i].now();
            EXPECT_NEAR(g.length(), blue ? 0.7 * pull : pull, 1e-6) << sprite << " drop " << i;
            // Both vectors have length 1, so their dot product is 1 for a straight pull and -1 for
            // a straight push.
            EXPECT_NEAR(g.withLength(1).dot(towards), blue ? -1 : 1, 1e-3) << sprite << " drop " << i;
        }
        EXPECT_EQ(gains[3].now(), physics::Vec2{}) << "outside the field";
    }
}

TEST(Magnet, TheShakingViewLeavesThePullAlone) {
    DeviceScene scene("<MAGNET id='1' x='350' y='200'/>");
    scene.world.setGravity({0, 0});
    auto* magnet = scene.as<MagnetObject>("1");
    // Placed off the magnet's axis, so the pull has a sideways part as well.
    auto aside = scene.drop(300, 280);
    scene.update();
    magnet->onClick();
    scene.screen().shake(10, 12);
    scene.update(); // the view shakes from the end of this update on
    // Read only once the shaking has begun, so the next update is measured with the view
    // displaced.
    const physics::Vec2 v0 = aside->body->velocity();
    scene.update();
    const physics::Vec2 gained = aside->body->velocity() - v0;
    // The drop moves straight along the line to the pull point, so its position after the step
    // still gives the direction of the pull.
    const physics::Vec2 towards = (magnet->pullPoint() - aside->body->position()).withLength(1);
    EXPECT_NEAR(gained.withLength(1).dot(towards), 1, 1e-9)
        << "the pull aims at the magnet, not at the shaken view";
}

TEST(Magnet, ADropDestroyedInTheFieldChangesNothingForTheOthersAndSwitchingOffStopsThePull) {
    DeviceScene scene("<MAGNET id='1' x='350' y='200'/>");
    scene.world.setGravity({0, 0});
    auto* magnet = scene.as<MagnetObject>("1");
    auto gone = scene.drop(350, 280);
    auto kept = scene.drop(320, 290);
    scene.update();
    magnet->onClick();
    ASSERT_EQ(magnet->objects.size(), 2u);
    // Destroyed while the magnet still lists it, so the next update has to cope with its absence.
    gone->destroy();
    scene.update();
    EXPECT_LT(kept->body->velocity().y, 0) << "pulled up towards the magnet";
    magnet->onClick();
    // Read after the switching off; without gravity or pull the velocity must then stay exactly
    // equal.
    const physics::Vec2 v = kept->body->velocity();
    scene.update();
    EXPECT_EQ(kept->body->velocity(), v);
    EXPECT_FALSE(magnet->fieldSprites.front()->visible());
}

} // namespace
