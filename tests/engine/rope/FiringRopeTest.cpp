#include "engine/rope/FiringRope.h"

#include "engine/BodyTypes.h"
#include "engine/FakeKinds.h"
#include "engine/FiringDynamicObject.h"
#include "engine/Landscape.h"
#include "engine/explosive/ExplosiveBox.h"
#include "engine/light/LightingObject.h"
#include "engine/rope/FiringRopeLink.h"
#include "engine/rope/RopeScene.h"
#include "game/sound/SoundFixture.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ropetest::rope;

FiringRope& fuseOf(RopeScene& scene, std::size_t n = 0) {
    std::vector<FiringRope*> fuses;
    for (ChainRope* r : scene.ropes())
        if (auto* f = dynamic_cast<FiringRope*>(r)) fuses.push_back(f);
    return *fuses.at(n);
}
FiringRopeLink& link(FiringRope& fuse, std::size_t i) {
    return dynamic_cast<FiringRopeLink&>(*fuse.linkObjects.at(i));
}

// The fuse of the showcase holds a metal box under a ledge. Lit at its second link it burns both
// ways, a link every 400 ms; each link starts, burns, and at the 51st update of its countdown plays
// its end and goes, taking its pins: the fuse parts and the box falls to the floor. The box still
// counts as tied.
TEST(FiringRope, ALitFuseBurnsBothWaysLinkByLinkPartsAndDropsWhatItHeld) {
    RopeScene scene(ropetest::ropesLevel(0));
    FiringRope& fuse = fuseOf(scene);
    GameObject* box = scene.byId("12");
    ASSERT_EQ(fuse.linkObjects.size(), 4u);
    scene.play(30);
    const double hanging = box->y();

    FiringRopeLink& lit = link(fuse, 1);
    lit.fireObject();
    EXPECT_EQ(lit.pictureState(), FiringRopeLink::START_STATE);
    scene.play(11);
    EXPECT_FALSE(link(fuse, 0).isFiring() || link(fuse, 2).isFiring()) << "367 ms later";
    EXPECT_EQ(lit.pictureState(), FiringRopeLink::FIRE_STATE) << "the start played through";
    scene.play(2);
    EXPECT_TRUE(link(fuse, 0).isFiring() && link(fuse, 2).isFiring()) << "433 ms later";
    EXPECT_FALSE(link(fuse, 3).isFiring());
    scene.play(50 - 13);
    EXPECT_NE(lit.pictureState(), FiringRopeLink::END_STATE) << "50 updates leave 0 ms, not below";
    scene.play();
    EXPECT_EQ(lit.pictureState(), FiringRopeLink::END_STATE);
    const int ending = scene.playUntil([&] { return lit.isDestroyed(); }, 20);
    EXPECT_GE(ending, FuseArt::FRAMES[FiringRopeLink::END_STATE] - 1) << "the end plays in full";
    EXPECT_LE(ending, FuseArt::FRAMES[FiringRopeLink::END_STATE] + 1);
    EXPECT_EQ(link(fuse, 0).nextLink, nullptr) << "its neighbours forget it";
    EXPECT_EQ(link(fuse, 2).prevLink, nullptr);
    EXPECT_EQ(scene.jointsInWorld(fuse), 3) << "its two pins went with it";

    scene.play(30);
    EXPECT_GT(box->y(), hanging + 100) << "falling";
    ASSERT_GT(scene.playUntil([&] { return link(fuse, 3).isDestroyed() && link(fuse, 0).isDestroyed(); }), 0);
    EXPECT_EQ(scene.jointsInWorld(fuse), 0);
    scene.play(30);
    EXPECT_NEAR(box->y(), 465 - 30 - 3, 5) << "on the floor";
    EXPECT_EQ(box->ropeJoints.size(), 1u);
}

// The second scene: a fuse hangs through an arc that comes on after 1 s. It catches fire there, burns
// down to the dynamite it holds, which goes off once the link next to it burns and sets off the
// dynamite beside it.
TEST(FiringRope, AFuseLitByTheArcBurnsDownToItsDynamiteWhichSetsOffTheNext) {
    RopeScene scene(ropetest::ropesLevel(1));
    FiringRope& fuse = fuseOf(scene);
    auto* arc = scene.as<LightingObject>("30");
    auto* held = scene.as<ExplosiveBox>("20");
    auto* beside = scene.as<ExplosiveBox>("21");
    ASSERT_TRUE(arc && held && beside);
    FiringRopeLink& last = link(fuse, fuse.linkObjects.size() - 1);
    EXPECT_EQ(last.nextLink, held) << "the dynamite is the last link's neighbour";

    scene.play(25);
    for (const auto& l : fuse.linkObjects)
        EXPECT_FALSE(l->isFiring()) << "the arc is still off";
    ASSERT_GT(scene.playUntil([&] { return last.isFiring(); }, 200), 0);
    EXPECT_FALSE(held->isFiring()) << "on the next timer tick";
    const int wait = scene.playUntil([&] { return held->isFiring(); }, 3);
    EXPECT_EQ(wait, 1);
    EXPECT_TRUE(beside->isFiring());
    EXPECT_EQ(RunContext::current().counters.explosions, 2);
    scene.play();
    EXPECT_TRUE(held->isDestroyed() && beside->isDestroyed());
    EXPECT_EQ(last.nextLink, held) << "a destroyed end is skipped, not forgotten";
    scene.play(10);
    EXPECT_FALSE(last.isDestroyed()) << "still burning";
}

// A burning object lying across a fuse lights the link it touches; the fuse parts there and lets
// the block it held fall.
TEST(FiringRope, AFuseIsCutWhereFireTouchesIt) {
    RopeScene scene(monstertest::level(
        joined({monstertest::floor(), "<GAME_BLOCK id='b' type='METAL_BLOCK2' x='350' y='230'/>",
                rope("FIRE", "none", "b", {{350, 40}, {350, 200}})})));
    FiringRope& fuse = fuseOf(scene);
    GameObject* block = scene.byId("b");
    scene.play(20);
    const double hanging = block->y();
    auto fire = scene.box<FiringDynamicObject>(355, 120, physics::BodyType::Static);
    fire->body->addType(BodyTypes::FIRE);
    fire->fireObject();
    const int cut = scene.playUntil([&] {
        for (const auto& l : fuse.linkObjects)
            if (l->isDestroyed()) return true;
        return false;
    });
    ASSERT_GT(cut, 0);
    EXPECT_GT(cut, 51) << "burnt through, not torn";
    scene.play(30);
    EXPECT_GT(block->y(), hanging + 50);
}

// The object at the end of a fuse goes through a portal, which lets go of the pin, and is destroyed,
// which takes the pin again. The fuse burns out afterwards and is cleared; every ask to remove the pin
// is harmless and nothing reads the gone end.
TEST(FiringRope, AFuseOutlivesTheObjectItHeld) {
    RopeScene scene(ropetest::ropesLevel(0));
    FiringRope& fuse = fuseOf(scene);
    GameObject* box = scene.byId("12");
    auto portal = scene.objects().add(std::make_shared<FakePortal>(physics::Vec2{100, 300}, physics::Vec2{300, 300}));
    scene.play(5);
    box->teleport(*portal->body);
    scene.play();
    EXPECT_FALSE(fuse.joints.back()->isInWorld()) << "the portal let go of the pin";
    box->destroy();
    EXPECT_FALSE(fuse.joints.back()->isInWorld());
    EXPECT_EQ(scene.jointsInWorld(fuse), static_cast<int>(fuse.joints.size()) - 1);
    link(fuse, 3).fireObject();
    ASSERT_GT(scene.playUntil([&] { return link(fuse, 0).isDestroyed(); }), 0);
    EXPECT_EQ(scene.jointsInWorld(fuse), 0);
    fuse.destroy();
    fuse.destroy();
    EXPECT_TRUE(fuse.linkObjects.empty());
    EXPECT_EQ(box->ropeJoints.size(), 1u);
}

struct FuseSound : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        if (!library.has(FiringRopeLink::SOUND)) library.add(sound(FiringRopeLink::SOUND, 300, 700));
        start();
    }
    // The links of the fuse that hold a live fire loop.
    static std::vector<bool> looping(const FiringRope& fuse) {
        std::vector<bool> out;
        for (const auto& l : fuse.linkObjects)
            out.push_back(l->soundData && l->soundData->isLooping() && l->soundData->isLive());
        return out;
    }
};

// Each burning link has a fire loop of its own by chance, drawn again whenever effects come back on;
// an unlit link has none.
TEST_F(FuseSound, EachBurningLinkLoopsTheFireByChanceDrawnAgainWithTheEffects) {
    RopeScene scene(monstertest::level(rope("FIRE", "none", "none", {{20, 100}, {680, 100}})));
    FiringRope& fuse = fuseOf(scene);
    ASSERT_EQ(fuse.linkObjects.size(), 20u);
    for (std::size_t i = 0; i + 1 < 20; ++i)
        fuse.linkObjects[i]->fireObject();
    const std::vector<bool> first = looping(fuse);
    const auto count = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };
    EXPECT_GE(count(first), 7);
    EXPECT_LE(count(first), 18);
    EXPECT_FALSE(first.back()) << "not lit";
    manager->switchEffects(false);
    for (const auto& l : fuse.linkObjects)
        l->onSoundChange(false);
    EXPECT_EQ(count(looping(fuse)), 0);
    manager->switchEffects(true);
    for (const auto& l : fuse.linkObjects)
        l->onSoundChange(true);
    const std::vector<bool> again = looping(fuse);
    EXPECT_GE(count(again), 7);
    EXPECT_NE(again, first) << "drawn anew";
    EXPECT_FALSE(again.back());
}

} // namespace
