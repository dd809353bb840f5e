#include "engine/field/PropellerObject.h"

#include "engine/DeviceScene.h"
#include "engine/blocks/MovableBlock.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The far end of the field, in its body's frame.
double fieldReach(const PropellerObject& p) {
    double reach = 0;
    for (const physics::Vec2& v : p.fieldBody->shapes().front()->vertices())
        reach = std::max(reach, -v.y);
    return reach;
}

TEST(Propeller, TheFieldAndTheWindTilesFollowTheDistance) {
    struct Case {
        const char* distance; // as written; empty: absent
        double length;
        int tiles;
        double lastTile;
    };
    // A distance of 0 gets the least reach instead of a fan without wind.
    for (const Case c : {Case{"", 800, 6, 50}, Case{"30", 240, 2, 90}, Case{"59", 472, 4, 22}, Case{"0", 8, 1, 8}}) {
        const std::string distance = *c.distance ? joined({" distance='", c.distance, "'"}) : "";
        DeviceScene scene(joined({"<PROPELLER id='1' x='100' y='200' angle='90'", distance, "/>"}));
        auto* fan = scene.as<PropellerObject>("1");
        ASSERT_NE(fan, nullptr) << c.distance;
        EXPECT_NEAR(fieldReach(*fan), c.length, 1e-9) << c.distance;
        EXPECT_EQ(fan->windTiles(), c.tiles) << c.distance;
        EXPECT_NEAR(fan->endTileHeight, c.lastTile, 1e-9) << c.distance;
        // Turned by 90 degrees the wind blows to the right: tile i stands 150 (i + 1) px out, the end
        // piece 0.7 px short of the field's end.
        ASSERT_EQ(fan->fieldSprites.size(), std::size_t(c.tiles + 1));
        for (int i = 0; i < c.tiles; ++i) {
            EXPECT_NEAR(fan->fieldSprites[i]->x(), 100 + 150.0 * (i + 1), 1e-9) << c.distance << " tile " << i;
            EXPECT_NEAR(fan->fieldSprites[i]->y(), 200, 1e-9);
        }
        EXPECT_NEAR(fan->fieldSprites.back()->x(), 100 + c.length - 0.7, 1e-9) << c.distance;
        EXPECT_NEAR(fan->veloVector.x, 600, 1e-9);
        EXPECT_NEAR(fan->veloVector.y, 0, 1e-9);
    }
}

TEST(Propeller, WindTurnsTheDropsInItTowardsItsWayAtTheirSpeedAndStopsWhenSwitchedOff) {
    // Weightless, so that between updates only the wind changes a drop's velocity.
    DeviceScene scene("<PROPELLER id='1' x='350' y='500' distance='50'/>");
    scene.world.setGravity({0, 0});
    auto* fan = scene.as<PropellerObject>("1");
    struct Drop {
        double x, y;
        physics::Vec2 velocity;
        bool inside;
    };
    // Sideways, at rest, straight against the wind (no course to keep), and beside the field.
    const Drop drops[] = {{350, 300, {200, 0}, true}, {330, 200, {0, 0}, true}, {370, 400, {0, 600}, true},
                          {500, 300, {200, 0}, false}};
    std::vector<std::shared_ptr<WaterParticle>> made;
    for (const Drop& d : drops)
        made.push_back(scene.drop(d.x, d.y, d.velocity));
    const physics::Vec2 push = fan->forceVector / made[0]->body->mass();
    scene.update(); // the field learns what is inside it
    fan->onClick();
    EXPECT_TRUE(fan->isEnabled());
    EXPECT_TRUE(PropellerObject::isClicked);
    std::vector<physics::Vec2> before;
    for (auto& d : made)
        before.push_back(d->body->velocity());
    scene.update();
    for (std::size_t i = 0; i < made.size(); ++i) {
        const physics::Vec2 v = made[i]->body->velocity();
        const physics::Vec2 expected =
            drops[i].inside ? (before[i] + fan->veloVector).withLength(before[i].length()) + push : before[i];
        EXPECT_NEAR(v.x, expected.x, 1e-6) << "drop " << i;
        EXPECT_NEAR(v.y, expected.y, 1e-6) << "drop " << i;
        EXPECT_TRUE(v.isFinite()) << "drop " << i;
    }
    EXPECT_LT(made[0]->body->velocity().y, -100) << "the sideways drop now rises";
    fan->onClick();
    EXPECT_FALSE(fan->isEnabled());
    for (auto& d : made)
        before[&d - &made[0]] = d->body->velocity();
    scene.updates(3);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->body->velocity().x, before[i].x, 1e-9) << "off: drop " << i;
        EXPECT_NEAR(made[i]->body->velocity().y, before[i].y, 1e-9) << "off: drop " << i;
    }
    for (const auto& tile : fan->fieldSprites)
        EXPECT_FALSE(tile->visible()) << "off: no wind shows";
}

TEST(Propeller, OnlyAHeavyDynamicBodyLandingOnARunningFanSwitchesItOff) {
    struct Case {
        const char* lander;
        bool switchesOff;
    };
    // A metal box weighs 26; a moving platform weighs more but is kinematic; a drop weighs nothing.
    const Case cases[] = {
        {"<GAME_BLOCK id='2' type='METAL_BLOCK2' x='350' y='330'/>", true},
        {"<MOVE_PLATFORM id='2' sections='4' x1='200' y1='380' x2='500' y2='380'/>", false},
        {"", false},
    };
    for (const Case& c : cases) {
        DeviceScene scene(joined({"<PROPELLER id='1' x='350' y='400' distance='30'/>", c.lander}));
        auto* fan = scene.as<PropellerObject>("1");
        fan->onClick();
        PropellerObject::isClicked = false;
        if (auto* platform = scene.as<MovableBlock>("2")) platform->push();
        if (!*c.lander) scene.drop(350, 330);
        scene.updates(60);
        EXPECT_EQ(fan->isEnabled(), !c.switchesOff) << c.lander;
        EXPECT_EQ(PropellerObject::isClicked, c.switchesOff) << c.lander;
    }
}

TEST(Propeller, AttachedItThrustsAwayFromItsWindAndCarriesItsFieldAndWind) {
    // The fan turns on a motor pin; running, it pushes its own base along its back.
    const char* level = "<PROPELLER id='1' x='350' y='260'/>"
                        "<JOINT type='MOTOR' object1='1' x='350' y='250' motor='true' speed='1'/>";
    DeviceScene scene(level);
    auto* fan = scene.as<PropellerObject>("1");
    ASSERT_TRUE(fan->isDynamic);
    const physics::Vec2 wind = fan->veloVector;
    fan->onClick();
    scene.updates(20);
    const double turned = fan->body->angle();
    EXPECT_GT(std::abs(turned), 0.3) << "the motor turned it";
    EXPECT_EQ(fan->fieldBody->position(), fan->body->position());
    EXPECT_EQ(fan->fieldBody->angle(), turned);
    const double degrees = GameObject::transformAngle(turned);
    const physics::Vec2 tile = fan->body->position() + GameConst::rotateVector({0, -150}, degrees);
    EXPECT_NEAR(fan->fieldSprites[0]->x(), tile.x, 1e-6);
    EXPECT_NEAR(fan->fieldSprites[0]->y(), tile.y, 1e-6);
    EXPECT_EQ(fan->veloVector, wind) << "the wind keeps the way it had when built";

    // Free of the pin, a running fan falls faster than a silent one: its thrust points down.
    auto fall = [](bool on) {
        DeviceScene free("<PROPELLER id='1' x='350' y='100'/><GAME_BLOCK id='2' type='METAL_BLOCK2' x='350' y='60'/>"
                         "<JOINT type='WJOINT' object1='1' object2='2' x='350' y='80'/>");
        auto* f = free.as<PropellerObject>("1");
        if (on) f->onClick();
        free.updates(10);
        return f->body->position().y;
    };
    const double silent = fall(false), running = fall(true);
    EXPECT_GT(running - silent, 5);
}

} // namespace
