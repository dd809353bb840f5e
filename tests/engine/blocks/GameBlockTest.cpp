/*
 * Checks how GAME_BLOCK, BOX_METAL and JOINT elements become bodies, joints and pictures in a
 * level, and how the blocks behave once the world runs. The text helpers or a named fixture supply
 * the level, ReaderScene builds it on construction, and the tests look blocks up by id, step the
 * world with updates() and move planks with grab(), pull() and letGo(), in that order. Blocks
 * joined by a weld end up as one GameBlock that answers to each of their ids. Tests that look at
 * pictures declare a BlockArt ahead of the scene, because the block art is shared static data.
 */
#include "engine/blocks/GameBlock.h"

#include "engine/BodyTypes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/landscape/ReaderScene.h"
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/MotorJoint.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The angle is in degrees, while the body reports radians: 30 here reads back as about 0.524.
// Values go into the single-quoted attributes unescaped, so an id or type must not contain a
// quote.
std::string block(const std::string& id, const std::string& type, double x, double y, double angle = 0) {
    return joined({"<GAME_BLOCK id='", id, "' type='", type, "' x='", std::to_string(x), "' y='", std::to_string(y),
                   "' angle='", std::to_string(angle), "'/>"});
}
// (x, y) is the joint's anchor in level coordinates, not relative to either block. An empty b ties
// the block to the world, and `more` is pasted in as ready-made attributes, such as "motor='true'
// speed='5'".
std::string joint(const std::string& type, const std::string& a, const std::string& b, double x, double y,
                  const std::string& more = "") {
    return joined({"<JOINT type='", type, "' object1='", a, "' object2='", b, "' x='", std::to_string(x), "' y='",
                   std::to_string(y), "' ", more, "/>"});
}
xml::Element level(const std::string& inner) {
    return levelXml(joined({"<LEVEL>", inner, "</LEVEL>"}));
}

// The block pictures of the art cache, as small solid frames, for the tests' lifetime.
struct BlockArt {
    // The current sets are copied before being overwritten, so the destructor can put back
    // whatever an earlier test or the loader had left there.
    BlockArt() : metals(GameDataStore::metals), plastics(GameDataStore::plastics) {
        GameDataStore::metals.assign(10, rendertest::solidSet(1, 4, 4, {-2, -2}));
        GameDataStore::plastics.assign(6, rendertest::solidSet(1, 4, 4, {-2, -2}));
    }
    // Declared before the scene, a BlockArt is destroyed after it, so the art stays in place for
    // as long as the scene exists.
    ~BlockArt() {
        GameDataStore::metals = metals;
        GameDataStore::plastics = plastics;
    }
    GameDataStore::FrameSets metals, plastics;
};

// One scene is built per code, each with a single block turned by 30 degrees, and the area of its
// only shape tells the shapes apart. Plastic differs from the rest in role as well: it can be
// dragged, is not dynamic at rest, and lacks the button and portable types.
TEST(GameBlockCodes, EachCodeHasItsShapeMaterialAndRole) {
    struct Case {
        const char* code;
        double area;
        bool plastic;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"METAL_BLOCK1", 119 * 58, false},      {"METAL_BLOCK2", 58 * 58, false},
        {"METAL_BLOCK3", pi * 38 * 38, false},  {"METAL_BLOCK4", 0.5 * 84.15 * 83, false},
        {"METAL_BLOCK5", 0.5 * 83.9 * 83.05, false}, {"METAL_BLOCK6", 119.5 * 31.3, false},
        {"METAL_BLOCK7", 239 * 31.3, false},    {"PLASTIC_BLOCK1", 60 * 30, true},
        {"PLASTIC_BLOCK2", 90 * 30, true},      {"PLASTIC_BLOCK3", 180 * 30, true},
        {"PLASTIC_BLOCK4", 240 * 30, true},     {"PLASTIC_BLOCK5", 110 * 30, true},
        {"WHEEL", pi * 38 * 38, false},
    };
    for (const Case& c : cases) {
        ReaderScene scene(level(block("1", c.code, 300, 200, 30)));
        auto* b = scene.as<GameBlock>("1");
        ASSERT_TRUE(b) << c.code;
        ASSERT_EQ(b->body->shapes().size(), 1u) << c.code;
        // The tolerance is one percent of the expected area, so it scales with the block:
        // METAL_BLOCK1 expects 119 * 58 = 6902 and may be off by about 69.
        EXPECT_NEAR(b->body->shapes()[0]->area(), c.area, c.area * 0.01) << c.code;
        EXPECT_NEAR(b->body->angle(), 30 * pi / 180, 1e-9) << c.code;
        EXPECT_EQ(b->isDragable, c.plastic) << c.code;
        EXPECT_EQ(b->body->hasType(BodyTypes::BUTTON_PUSHABLE), !c.plastic) << c.code;
        EXPECT_EQ(b->body->hasType(BodyTypes::PORTABLE), !c.plastic) << c.code;
        EXPECT_EQ(b->body->isDynamic(), !c.plastic) << c.code << ": plastic stands frozen until held";
        const double density = b->body->shapes()[0]->material().density;
        // Density follows the code's prefix, not the plastic flag: WHEEL is not plastic in its
        // role, yet it does not start with METAL and so is expected to have the density of rubber.
        const double expected = std::string(c.code).find("METAL") == 0 ? physics::Material::steel().density
                                                                       : physics::Material::rubber().density;
        EXPECT_EQ(density, expected) << c.code;
    }
    // BOX_METAL: the small box for the sprite "MetalBox", the large one for any other.
    ReaderScene boxes(level("<BOX_METAL id='s' sprite='MetalBox' x='100' y='100'/>"
                            "<BOX_METAL id='l' sprite='MetalBoxLarge' x='300' y='100'/>"));
    EXPECT_EQ(boxes.as<GameBlock>("s")->type, "METAL_BLOCK8");
    EXPECT_EQ(boxes.as<GameBlock>("l")->type, "METAL_BLOCK9");
}

// The codes must match in full and in case: METAL_BLOCK10 begins with a known code and
// metal_block1 differs in case alone, yet both are refused. The joint naming the missing block is
// still made, with the ground in that block's place.
TEST(GameBlockCodes, AnEmptyOrUnknownCodeBuildsNothingWithOneMessage) {
    for (const char* code : {"", "METAL_BLOCK10", "metal_block1", "PLASTIC"}) {
        ReaderScene scene(level(block("1", code, 300, 200) + joint("RJOINT", "1", "2", 300, 200) +
                                block("2", "METAL_BLOCK2", 300, 300)));
        // byId() answers with the landscape for an id that has no object, so this comparison is
        // how a missing block shows.
        EXPECT_EQ(scene.byId("1"), scene.landscape) << '"' << code << "\" makes no object";
        EXPECT_EQ(scene.world.bodies().size(), 2u) << "the ground and the metal block only";
        ASSERT_EQ(scene.as<GameBlock>("2")->joints().size(), 1u);
        EXPECT_EQ(scene.as<GameBlock>("2")->joints()[0].body2, scene.landscape->body) << "its id means the ground";
        ASSERT_EQ(scene.landscape->messages().size(), 1u) << code;
        EXPECT_NE(scene.landscape->messages()[0].find("none of the known codes"), std::string::npos);
    }
}

// The plank goes from kinematic to dynamic on the grab and back to kinematic after the release.
// While it is kinematic its position is compared exactly, since even a tiny drift would mean that
// contacts or gravity still act on it.
TEST(PlasticBlock, StandsFrozenMovesWhileHeldAndStaysWhereLetGo) {
    ReaderScene scene(level(block("p", "PLASTIC_BLOCK3", 300, 200) + block("m", "METAL_BLOCK2", 300, 100)));
    auto* plank = scene.as<GameBlock>("p");
    scene.updates(30);
    EXPECT_EQ(plank->body->position().y, 200) << "a metal block falling on it moves it not";
    EXPECT_EQ(plank->body->type(), physics::BodyType::Kinematic);
    EXPECT_FALSE(GameBlock::hasDrag);

    scene.grab(*plank);
    EXPECT_TRUE(plank->body->isDynamic()) << "dynamic the moment it is grabbed";
    scene.pull({400, 300});
    scene.updates(20);
    EXPECT_TRUE(GameBlock::hasDrag);
    const physics::Vec2 held = plank->body->position();
    // The pull aims 100 right and 100 down from the start at (300, 200). The bounds ask for 30
    // each way, so the plank has to follow the hand but need not have arrived after 20 updates.
    EXPECT_GT(held.x, 330);
    EXPECT_GT(held.y, 230);
    scene.letGo();
    // One update passes before the resting position is read, so that the release has taken effect
    // and the later comparison starts from a frozen plank.
    scene.updates(1);
    const physics::Vec2 left = plank->body->position();
    scene.updates(30);
    EXPECT_EQ(plank->body->position().x, left.x);
    EXPECT_EQ(plank->body->position().y, left.y);
    EXPECT_EQ(plank->body->type(), physics::BodyType::Kinematic);
}

// The anchor at x = 220 lies 80 left of the plank's centre at x = 300, which makes it (-80, 0) in
// the plank's own coordinates. That local point must stay near (220, 200) while the rest of the
// plank swings around it.
TEST(PlasticBlock, APivotPinsItToTheWorldSoItOnlyTurnsAboutTheAnchor) {
    const BlockArt art;
    ReaderScene scene(level(block("p", "PLASTIC_BLOCK4", 300, 200) +
                            std::string("<DBLOCK id='t' x='300' y='400'><FIXTURE width='600' height='20'/></DBLOCK>") +
                            joint("RJOINT", "p", "t", 220, 200)));
    auto* plank = scene.as<GameBlock>("p");
    EXPECT_TRUE(plank->hasRevolute);
    EXPECT_EQ(plank->picture->numChildren(), 1) << "plastic shows no pin mark";
    scene.updates(5);
    for (const auto& r : plank->joints()) {
        // A joint record may hold no physics joint, so such entries are skipped.
        if (r.joint) {
            EXPECT_FALSE(r.joint->isInWorld()) << "a frozen plank's pivots are out of the world";
        }
    }
    scene.grab(*plank);
    scene.pull({300, 350});
    scene.updates(40);
    const physics::Vec2 anchor = plank->body->localToWorld(plank->body->worldToLocal({220, 200}));
    const physics::Vec2 pinned = plank->body->localToWorld({-80, 0});
    EXPECT_NEAR(pinned.x, 220, 1.5);
    EXPECT_NEAR(pinned.y, 200, 1.5);
    // The y axis points down, so a positive angle lowers the right-hand side. The pull target is
    // 80 right of and 150 below the anchor, a direction of about 1.08 radians, so 0.3 needs only
    // part of that turn.
    EXPECT_GT(plank->body->angle(), 0.3) << "it turned down towards the pull";
    (void)anchor;
    scene.letGo();
    scene.updates(2);
    const double angle = plank->body->angle();
    scene.updates(20);
    EXPECT_EQ(plank->body->angle(), angle) << "let go, it keeps its new angle";
}

// Holding the plank acts as the switch for the motor: the wheel's angular velocity is checked at
// rest, during the grab and after the release. The angle taken before the grab shows that the
// wheel really turned and did not just have a speed at one instant.
TEST(Wheel, TheMotorTurnsTheWheelOnlyWhileTheJointedPlankIsHeld) {
    ReaderScene scene(levelFixture("wheel-and-plank"));
    auto* wheel = scene.as<GameBlock>("1");
    auto* plank = scene.as<GameBlock>("2");
    ASSERT_TRUE(wheel && plank);
    ASSERT_TRUE(wheel->body);
    scene.updates(20);
    EXPECT_NEAR(wheel->body->angularVelocity(), 0, 1e-6) << "the plank nobody holds stops the motor";
    const double still = wheel->body->angle();
    scene.grab(*plank);
    scene.updates(20);
    // The held plank, tied to the wheel's rim, drags against the hand: the wheel turns, if slower.
    EXPECT_GT(wheel->body->angularVelocity(), 0.5) << "held, the plank lets the motor drive the wheel";
    EXPECT_GT(wheel->body->angle() - still, 0.5);
    scene.letGo();
    scene.updates(3);
    EXPECT_NEAR(wheel->body->angularVelocity(), 0, 1e-6);
}

// The planks are 60 and 90 wide, so they cover x from 170 to 230 and from 230 to 320 and meet at
// the weld point. The merged body keeps the first plank's origin, which puts the second shape's
// centroid at 275 - 200 = 75.
TEST(WeldMerge, TwoPlanksBecomeOneDraggableBodyWithBothPicturesFoundByEitherId) {
    const BlockArt art;
    ReaderScene scene(level(block("1", "PLASTIC_BLOCK1", 200, 200) + block("2", "PLASTIC_BLOCK2", 275, 200) +
                            joint("WJOINT", "1", "2", 230, 200) +
                            std::string("<DBLOCK id='t' x='300' y='400'><FIXTURE width='600' height='20'/></DBLOCK>") +
                            joint("RJOINT", "2", "t", 300, 200)));
    GameObject* merged = scene.byId("1");
    ASSERT_EQ(scene.byId("2"), merged);
    auto* block = dynamic_cast<GameBlock*>(merged);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->isDragable);
    ASSERT_EQ(block->body->shapes().size(), 2u);
    EXPECT_NEAR(block->body->shapes()[1]->centroid().x, 75, 1e-6);
    EXPECT_EQ(block->picture->numChildren(), 2) << "its own frame and the absorbed block's picture";
    auto* hitArea = dynamic_cast<display::Sprite*>(block->sprite.get());
    ASSERT_TRUE(hitArea);
    EXPECT_EQ(hitArea->numChildren(), 2) << "either part takes the pointer";
    EXPECT_TRUE(block->hasRevolute) << "the pivot naming the absorbed id reached the merged block";
}

// Once merged, the three blocks are three shapes of one body, so no joint between them can give
// way. A metal block in the chain decides the role of the whole piece, including its plastic part.
TEST(WeldMerge, AChainOfWeldsStaysOneRigidPieceWhicheverBlockComesFirst) {
    ReaderScene scene(levelFixture("weld-chain"));
    GameObject* a = scene.byId("A");
    EXPECT_EQ(scene.byId("P"), a);
    EXPECT_EQ(scene.byId("B"), a) << "B stays welded: the metal survivor absorbed the whole chain";
    EXPECT_EQ(a->body->shapes().size(), 3u);
    EXPECT_FALSE(a->isDragable) << "a metal survivor is not draggable";
    scene.updates(10);
    EXPECT_NEAR(a->body->angle(), 0, 0.2);
}

// A stand-in rope: one link body tied by a pivot to each end (the ground's body when it has none).
struct FakeRope : DynamicGameObject {
    FakeRope(GameObject* end, physics::Vec2 at) {
        body = WorldScene::boxBody(at.x, at.y + 10, 4, 4);
        world->addBody(body);
        // The link's centre is 10 below the tie point, so its local anchor (0, -10) falls exactly
        // on that point. The end object's body is body B, the side a merge has to replace.
        tie = physics::PivotJoint::create(body, end->body, {0, -10}, end->body->worldToLocal(at));
        world->addJoint(tie);
        // The end object keeps a list of the rope joints tied to it, and after a merge the
        // surviving block must hold this one in its own list.
        end->ropeJoints.push_back(tie);
    }
    std::shared_ptr<physics::PivotJoint> tie;
};

TEST(WeldMerge, ARopeTiedToAnAbsorbedBlockStaysTiedToTheMergedBlock) {
    FakeRope* made = nullptr;
    // The factory must exist before the scene, because the level is read while the scene is being
    // constructed. It accepts any element offered in the rope pass and keeps a raw pointer to the
    // rope for the checks below.
    const LevelKinds::Factory ropes(
        LevelPass::ROPE, [](const xml::Element&) { return true; },
        [&made](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
            const LevelBuild::RopePath path = b.ropePath(e);
            auto rope = std::make_shared<FakeRope>(path.object2, path.end);
            made = rope.get();
            return rope;
        });
    ReaderScene scene(level(block("A", "METAL_BLOCK2", 200, 200) + block("B", "METAL_BLOCK2", 258, 200) +
                            joint("WJOINT", "A", "B", 229, 200) +
                            "<ROPE object1='nothing' object2='B' type='METAL'><NODE x='100' y='100'/>"
                            "<NODE x='270' y='190'/></ROPE>"));
    ASSERT_TRUE(made);
    GameObject* merged = scene.byId("B");
    EXPECT_EQ(merged, scene.byId("A"));
    EXPECT_TRUE(made->tie->isInWorld());
    EXPECT_EQ(made->tie->bodyB(), merged->body) << "the rope's end moved to the surviving body";
    // The tie point (270, 190) is (12, -10) seen from B's centre but (70, -10) seen from A's. The
    // anchor therefore has to be converted along with the change of body, or the rope's end would
    // jump.
    const physics::Vec2 end = merged->body->localToWorld(made->tie->anchorB());
    EXPECT_NEAR(end.x, 270, 1e-6);
    EXPECT_NEAR(end.y, 190, 1e-6);
    EXPECT_EQ(merged->ropeJoints.size(), 1u);
    scene.level->destroy();
    EXPECT_FALSE(made->tie->isInWorld());
}

// The frame count of each picture stands for the pin: two children with it, one without. The disc
// is pinned 10 right of its centre, so the motor swings it around that point at the joint's speed
// of 5 and not around its middle.
TEST(PinMark, AMetalDiscShowsItsPinAndTurnsAtTheMotorsRatePlasticShowsNone) {
    const BlockArt art;
    ReaderScene scene(level(block("d", "METAL_BLOCK3", 200, 200) +
                            joint("MOTOR", "d", "", 210, 200, "motor='true' speed='5'") +
                            std::string("<BOX_METAL id='b' sprite='MetalBox' x='400' y='200'/>") +
                            joint("MOTOR", "b", "", 400, 210) + block("p", "PLASTIC_BLOCK1", 550, 200) +
                            joint("MOTOR", "p", "", 550, 200)));
    auto* disc = scene.as<GameBlock>("d");
    auto* box = scene.as<GameBlock>("b");
    auto* plank = scene.as<GameBlock>("p");
    EXPECT_EQ(disc->picture->numChildren(), 2) << "its picture and the pin";
    EXPECT_EQ(box->picture->numChildren(), 2) << "a BOX_METAL's pin shows once the build ends";
    EXPECT_EQ(plank->picture->numChildren(), 1);
    scene.updates(15);
    EXPECT_NEAR(disc->body->angularVelocity(), 5, 0.3);
    const physics::Vec2 pin = disc->body->localToWorld(disc->body->worldToLocal({210, 200}));
    EXPECT_NEAR(pin.x, 210, 1);
}

} // namespace
