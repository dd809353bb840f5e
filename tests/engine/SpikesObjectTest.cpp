#include "engine/SpikesObject.h"

#include "engine/DeviceScene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A stand-in for a monster: a dynamic box carrying MONSTER that counts its deaths.
std::shared_ptr<FakeMonster> monsterAt(DeviceScene& scene, double x, double y) {
    auto m = scene.box<FakeMonster>(x, y);
    m->body->addType(BodyTypes::MONSTER);
    return m;
}

TEST(Spikes, AMonsterTouchingThemDiesAtAnyTurnAndWhereverAttachedSpikesAreCarried) {
    for (double angle : {0.0, 90.0, 180.0, -135.0}) {
        DeviceScene scene(joined({"<SPIKES id='1' x='350' y='300' angle='", std::to_string(angle), "'/>"}));
        scene.world.setGravity({0, 0});
        auto monster = monsterAt(scene, 350 + GameConst::rotateVector({0, -45}, angle).x,
                                 300 + GameConst::rotateVector({0, -45}, angle).y);
        monster->body->setVelocity(GameConst::rotateVector({0, 150}, angle));
        scene.updates(20);
        EXPECT_GE(monster->dying, 1) << angle;
    }
    // Welded under a falling box, the spikes come down on a monster resting on the ground.
    DeviceScene scene("<SPIKES id='1' x='350' y='150' angle='180'/>"
                      "<GAME_BLOCK id='2' type='METAL_BLOCK2' x='350' y='105'/>"
                      "<JOINT type='WJOINT' object1='1' object2='2' x='350' y='130'/>"
                      "<DBLOCK id='9' x='350' y='420'><FIXTURE width='300' height='20'/></DBLOCK>");
    EXPECT_TRUE(scene.as<SpikesObject>("1")->isDynamic);
    auto monster = monsterAt(scene, 350, 390);
    scene.updates(60);
    EXPECT_GE(monster->dying, 1);
}

} // namespace
