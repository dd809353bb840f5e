/*
 * Clicks a pusher and follows its plate update by update: out to full stroke, back home, at
 * several angles, under a load and while hanging from a joint. A click starts the stroke and scene
 * updates carry it out, with isMoving and movingBack telling the phase. A fixed pusher's plate
 * rests at REST, an attached one's at HOLD.
 */
#include "engine/jump/JumpObject.h"

#include "engine/DeviceScene.h"
#include "game/display/render/StateClip.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Scene text for one pusher with id 1, the id by which the tests look it up; the angle is in
// degrees.
std::string pusher(double x, double y, double angle) {
    return joined({"<JUMP id='1' sprite='JumpSprite' x='", std::to_string(x), "' y='", std::to_string(y), "' angle='",
                   std::to_string(angle), "'/>"});
}

TEST(Pusher, AStrokeGoesEightyPixelsOutAndBackInTenUpdatesAtAnyTurn) {
    // 90 and -90 degrees move the plate along one axis only: the stop test must not be fooled by
    // rounding on the other.
    for (double angle : {0.0, 90.0, -90.0, 180.0, 33.0}) {
        DeviceScene scene(pusher(350, 300, angle));
        auto* p = scene.as<JumpObject>("1");
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->plateOut(), JumpObject::REST, 1e-9) << angle;
        p->onClick();
        EXPECT_TRUE(JumpObject::isClicked);
        int outAt = -1, homeAt = -1;
        double furthest = 0;
        // Updates are counted from 1, so the recorded numbers are updates done since the click.
        // The limit of 30 ends the loop if the plate never gets home, and homeAt then stays -1 and
        // fails the check.
        for (int u = 1; u <= 30 && homeAt < 0; ++u) {
            scene.update();
            furthest = std::max(furthest, p->plateOut());
            if (outAt < 0 && p->movingBack) outAt = u;
            if (!p->isMoving) homeAt = u;
        }
        EXPECT_EQ(outAt, 5) << angle;
        EXPECT_EQ(homeAt, 10) << angle;
        EXPECT_NEAR(furthest, JumpObject::STROKE, 1e-9) << angle;
        EXPECT_NEAR(p->plateOut(), JumpObject::REST, 1e-9) << angle;
        // Distance along the axis would not show a sideways drift, so the position itself is
        // compared too.
        EXPECT_NEAR(p->mainBody->body->position().x, p->initPos.x, 1e-9) << angle;
        EXPECT_NEAR(p->mainBody->body->position().y, p->initPos.y, 1e-9) << angle;
    }
}

TEST(Pusher, TheStrikeThrowsWhatRestsOnThePlate) {
    DeviceScene scene(pusher(350, 400, 0) + "<GAME_BLOCK id='2' type='METAL_BLOCK2' x='350' y='350'/>");
    auto* p = scene.as<JumpObject>("1");
    auto* box = scene.byId("2");
    scene.updates(40); // the box settles on the plate
    const double resting = box->y();
    EXPECT_NEAR(resting, 400 - 8 - 15 - 29, 2);
    p->onClick();
    double highest = resting;
    for (int u = 0; u < 40; ++u) {
        scene.update();
        // y grows downwards, so the smallest y is the highest point.
        highest = std::min(highest, box->y());
    }
    // A box merely carried by a stroke of eighty pixels could not rise by 100; it has to leave the
    // plate with speed of its own.
    EXPECT_LT(highest, resting - 100) << "thrown well above the plate's reach";
}

TEST(Pusher, AClickDuringAStrokeIsIgnoredButNotedAndOneAfterItStartsAnother) {
    DeviceScene scene(pusher(350, 300, 0));
    auto* p = scene.as<JumpObject>("1");
    auto* picture = dynamic_cast<StateClip*>(p->clip.get());
    ASSERT_NE(picture, nullptr);
    p->onClick();
    EXPECT_EQ(picture->state(), 1);
    scene.updates(3);
    const double out = p->plateOut();
    // Cleared so that the next check shows the second click setting it, not the first.
    JumpObject::isClicked = false;
    p->onClick();
    EXPECT_TRUE(JumpObject::isClicked);
    // Three updates before the second click and seven after make the ten of one stroke; had the
    // click restarted it, the plate would still be moving.
    scene.updates(7);
    EXPECT_FALSE(p->isMoving) << "the ignored click changed nothing: home after ten updates";
    EXPECT_GT(out, JumpObject::REST);
    p->onClick();
    scene.update();
    EXPECT_TRUE(p->isMoving);
    EXPECT_GT(p->plateOut(), JumpObject::REST + 10);
}

TEST(Pusher, AttachedThePlateKeepsToItsBaseWhileItRestsAndWhileItStrikes) {
    // The pusher hangs from a pin and swings; wherever its base goes, the plate stays on its axis.
    DeviceScene scene(pusher(350, 200, 60) + "<JOINT type='MOTOR' object1='1' x='330' y='170'/>");
    auto* p = scene.as<JumpObject>("1");
    ASSERT_TRUE(p->isDynamic);
    // The plate's distance from the axis, measured in the base's own frame. The stroke runs along
    // local y, so local x should stay at zero however far the base has swung.
    auto sideways = [p] {
        const physics::Vec2 local = p->body->worldToLocal(p->mainBody->body->position());
        return std::abs(local.x);
    };
    for (int u = 0; u < 15; ++u) {
        scene.update();
        EXPECT_LT(sideways(), 1e-6) << "resting, update " << u;
        EXPECT_NEAR(p->plateOut(), JumpObject::HOLD, 1e-6) << "resting, update " << u;
    }
    p->onClick();
    double furthest = 0;
    // Ten updates for the stroke and two more, so the plate is home when the loop ends.
    for (int u = 0; u < 12; ++u) {
        scene.update();
        EXPECT_LT(sideways(), 1e-6) << "striking, update " << u;
        // The plate has to turn with its swinging base as well as follow its position.
        EXPECT_NEAR(p->mainBody->body->angle(), p->body->angle(), 1e-9);
        furthest = std::max(furthest, p->plateOut());
    }
    EXPECT_NEAR(furthest, JumpObject::STROKE, 1e-6);
    EXPECT_FALSE(p->isMoving);
    EXPECT_NEAR(p->plateOut(), JumpObject::HOLD, 1e-6) << "home against the base, wherever it swung";
}

} // namespace
