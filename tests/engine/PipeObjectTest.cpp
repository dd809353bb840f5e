/*
 * Passes liquid drops through a pipe and checks where and how fast they come out, which drops are
 * refused, and that the pipe stays put and solid. Scenes are built from level markup; a case then
 * either steps the world until the contact happens or calls onLiquidTouch and onLiquidEndTouch by
 * hand. Expected places and directions are taken from the pipe's shapeData and turned into world
 * terms through its body.
 */
#include "engine/PipeObject.h"

#include "engine/DeviceScene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string pipe(const char* art, double scaleX, double angle = 0) {
    return joined({"<PIPE id='1' sprite='", art, "' x='350' y='300' angle='", std::to_string(angle), "' scaleX='",
                   std::to_string(scaleX), "'/>"});
}

// Where a drop leaves opening `to` of the pipe as built (exit point and direction in the world).
struct Exit {
    physics::Vec2 at, direction;
};
// The exit point is body-local, so it is both turned and moved. The direction is only turned and
// keeps its length, which the speed check relies on.
Exit exitOf(const PipeObject& p, int to) {
    return {p.body->localToWorld(p.shapeData[to].exit), p.shapeData[to].direction.rotated(p.body->angle())};
}

TEST(Pipe, ADropEnteringEitherOpeningLeavesByTheOtherAtItsSpeedMirroredPipesToo) {
    struct Case {
        const char* art;
        double scaleX, angle;
    };
    for (const Case c : {Case{"PipeSprite1", 1, 0}, Case{"PipeSprite1", -1, 0}, Case{"PipeSprite2", 1, 30},
                         Case{"PipeSprite2", -1, -90}}) {
        for (int into : {0, 1}) {
            DeviceScene scene(pipe(c.art, c.scaleX, c.angle));
            // Gravity would add speed on every update and spoil the comparison with 120.
            scene.world.setGravity({0, 0});
            auto* p = scene.as<PipeObject>("1");
            const std::string row = joined({c.art, " ", std::to_string(c.scaleX), " into ", std::to_string(into)});
            // A drop at the opening's own exit point, coming in at 120 px/s.
            const Exit in = exitOf(*p, into);
            // The direction points out of the opening, so the negative length sends the drop
            // inward.
            auto drop = scene.drop(in.at.x, in.at.y, in.direction.withLength(-120));
            const Exit e = exitOf(*p, 1 - into);
            int passedAt = -1;
            // Stops at the first update that finds the drop within 10 px of the other exit, so the
            // velocity is read just after the passage.
            for (int u = 0; u < 10 && passedAt < 0; ++u) {
                scene.update();
                if ((drop->body->position() - e.at).length() < 10) passedAt = u;
            }
            ASSERT_GE(passedAt, 0) << row;
            const physics::Vec2 v = drop->body->velocity();
            EXPECT_NEAR(v.length(), 120 * e.direction.length(), 1e-6) << row;
            // The dot product of two unit vectors is 1 only when they point the same way.
            EXPECT_NEAR(v.withLength(1).dot(e.direction.withLength(1)), 1, 1e-9) << row;
            // Moved to the exit point, it went on from there for what was left of the step.
            EXPECT_LT((drop->body->position() - e.at).length(), 4.5) << row;
            scene.update();
            EXPECT_TRUE(p->touches.empty()) << row << ": out of the opening it entered, it may enter again";
        }
    }
    // The mirrored pipe's exits are the plain one's mirrored.
    DeviceScene plain(pipe("PipeSprite1", 1)), mirrored(pipe("PipeSprite1", -1));
    for (int i : {0, 1}) {
        const auto& a = plain.as<PipeObject>("1")->shapeData[i];
        const auto& b = mirrored.as<PipeObject>("1")->shapeData[i];
        EXPECT_EQ(b.exit, (physics::Vec2{-a.exit.x, a.exit.y}));
        EXPECT_EQ(b.direction.x, -a.direction.x);
        EXPECT_EQ(mirrored.as<PipeObject>("1")->sprite->scaleX(), -1);
    }
}

TEST(Pipe, ABurningOrListedDropIsNotPassedAndAnEndedTouchFreesIt) {
    DeviceScene scene(pipe("PipeSprite2", 1));
    auto* p = scene.as<PipeObject>("1");
    // Far from the pipe, so no real contact interferes: the touches are made by calling the
    // handlers.
    auto burning = scene.drop(0, 0);
    burning->fireObject();
    ASSERT_TRUE(burning->isFiring());
    p->onLiquidTouch(*burning, *p->shapeData[0].shape);
    EXPECT_EQ(burning->x(), 0) << "burning drops stay out";
    auto drop = scene.drop(0, 0);
    p->onLiquidTouch(*drop, *p->shapeData[0].shape);
    const physics::Vec2 out = drop->body->position();
    // A marker position: a refused touch leaves the drop here, an accepted one moves it to an
    // exit.
    drop->body->setPosition({10, 10});
    p->onLiquidTouch(*drop, *p->shapeData[1].shape);
    EXPECT_EQ(drop->body->position(), (physics::Vec2{10, 10})) << "not again before its touch has ended";
    p->onLiquidEndTouch(*drop);
    // Touching shape 1 leads to exit 0, the reverse of the first passage.
    p->onLiquidTouch(*drop, *p->shapeData[1].shape);
    EXPECT_NE(drop->body->position(), out) << "passed back the other way";
    EXPECT_EQ(drop->body->position(), p->body->localToWorld(p->shapeData[0].exit));
}

TEST(Pipe, ItNeverMovesWhateverFallsOnIt) {
    DeviceScene scene(pipe("PipeSprite2", 1) + "<GAME_BLOCK id='2' type='METAL_BLOCK1' x='350' y='200'/>");
    auto* p = scene.as<PipeObject>("1");
    scene.updates(60);
    EXPECT_EQ(p->body->position(), (physics::Vec2{350, 300}));
    EXPECT_EQ(p->body->angle(), 0);
    EXPECT_FALSE(p->isDragable);
    // y grows downward, so a block that fell through would end below the pipe's centre at 300.
    EXPECT_LT(scene.byId("2")->y(), 300) << "its walls are solid";
}

} // namespace
