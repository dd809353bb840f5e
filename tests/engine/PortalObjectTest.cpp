#include "engine/PortalObject.h"

#include "engine/DeviceScene.h"
#include "engine/JointTypes.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

namespace {

// Mouths at (150, 300) and (550, 150), a metal box falling into the first.
const char* PORTAL = "<PORTAL id='1' type='1' x1='150' y1='300' angle1='0' x2='550' y2='150' angle2='90'/>";

TEST(Portal, AnObjectPassesThroughAndComesBackOnlyAfterTheCooldownAndANewTouch) {
    DeviceScene scene(joined({PORTAL, "<GAME_BLOCK id='2' type='METAL_BLOCK2' x='150' y='200'/>"}));
    auto* portal = scene.as<PortalObject>("1");
    GameObject* box = scene.byId("2");
    int sentAt = -1;
    for (int u = 0; u < 30 && sentAt < 0; ++u) {
        scene.update();
        scene.frame();
        if (box->isTeleporting()) sentAt = u;
    }
    ASSERT_GE(sentAt, 0);
    EXPECT_TRUE(portal->fieldSprite1->visible());
    EXPECT_TRUE(portal->fieldSprite2->visible());
    EXPECT_EQ(RunContext::current().counters.teleportCount, 1);
    // 0.6 s of animation; the box then comes out of the second mouth, which stands in the air: it
    // falls out of it, and nothing sends it back within 3000 ms.
    for (int u = 0; u < 20; ++u) {
        scene.update();
        scene.frame();
    }
    ASSERT_FALSE(box->isTeleporting());
    EXPECT_GT(box->x(), 500) << "it came out of the second mouth";
    EXPECT_FALSE(portal->fieldSprite1->visible()) << "the field animation played once";
    // Fallen out of it, then put back into the second mouth after the cooldown: the new touch sends it
    // to the first mouth.
    scene.updates(30);
    scene.clock.advance(3000);
    box->body->setPosition({550, 150});
    box->body->setVelocity({});
    scene.update();
    scene.update();
    EXPECT_TRUE(box->isTeleporting());
    EXPECT_EQ(box->teleportTarget().x, 150);
    EXPECT_EQ(RunContext::current().counters.teleportCount, 2);
}

TEST(Portal, AnObjectLeftInsideAMouthIsNotSentAgainWhenTheCooldownEnds) {
    // The exit mouth rests on a floor: the arrival stays in its sensor.
    DeviceScene scene(joined({PORTAL, "<DBLOCK id='9' x='550' y='200'><FIXTURE width='200' height='20'/></DBLOCK>"}));
    auto drop = scene.drop(150, 290);
    scene.update();
    EXPECT_NEAR(drop->x(), 550, 1e-9) << "a drop, having no picture, arrives in the update it enters";
    scene.updates(20);
    scene.clock.advance(4000);
    scene.updates(20);
    EXPECT_GT(drop->x(), 450) << "still at the second mouth";
    EXPECT_EQ(RunContext::current().counters.teleportCount, 0) << "drops do not count";
}

TEST(Portal, ATeleportDuringTheFieldAnimationSoundsAgainWithoutRestartingIt) {
    DeviceScene scene(PORTAL);
    auto* portal = scene.as<PortalObject>("1");
    portal->playAnim();
    scene.updates(3);
    const int frame = portal->fieldSprite1->currentFrame();
    ASSERT_GT(frame, 0);
    portal->playAnim();
    EXPECT_EQ(portal->fieldSprite1->currentFrame(), frame);
}

TEST(Portal, AJointHoldsTheNearerMouthWhichTurnsDynamicAndThePortalKeepsNoRecord) {
    struct Case {
        physics::Vec2 anchor;
        bool second;
    };
    // On a tie the second mouth is taken.
    for (const Case c : {Case{{160, 300}, false}, Case{{540, 160}, true}, Case{{350, 225}, true}}) {
        DeviceScene s(PORTAL);
        auto* p = s.as<PortalObject>("1");
        EXPECT_FALSE(p->addJoint(c.anchor, JointTypes::MOTOR).has_value());
        EXPECT_EQ(p->body2->isDynamic(), c.second) << c.anchor.x;
        EXPECT_EQ(p->body->isDynamic(), !c.second) << c.anchor.x;
        EXPECT_TRUE(p->joints().empty());
        EXPECT_EQ((c.second ? p->body2 : p->body)->joints().size(), 1u);
    }
}

} // namespace
