/*
 * Checks the electric arc between two posts by building small levels from XML text, stepping them
 * and reading the result. level() and arc() make the text, ReaderScene turns it into objects, and
 * the tests fetch the arc by its id and look at its band, posts, pictures, blinking, joints and
 * sound. Time moves when a test steps the scene, so the number of frames or updates before a check
 * decides what it sees. Further tests ask the reader for its fault messages and call the
 * constructor directly, to compare what the two refuse.
 */
#include "engine/light/LightingObject.h"

#include "engine/BodyTypes.h"
#include "engine/FakeKinds.h"
#include "engine/FiringDynamicObject.h"
#include "engine/blocks/GameBlock.h"
#include "engine/landscape/ReaderScene.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/sound/SoundFixture.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two upright posts 300 px apart: the band runs from (200, 282) to (500, 282).
const std::string POSTS = "x1='200' y1='300' x2='500' y2='300'";

xml::Element level(const std::string& inner) {
    return levelXml(joined({"<LEVEL>", inner, "</LEVEL>"}));
}
// The id is fixed at 9: the tests look the arc up by it and the expected fault messages begin with
// it. The timing is raw attribute text, so a case can leave an attribute out or write a bad value.
std::string arc(const std::string& timing, const std::string& posts = POSTS) {
    return joined({"<LIGHTING id='9' ", posts, " ", timing, "/>"});
}

// The band's extent along its own axis (its shape's vertices in the body's frame).
double bandLength(const physics::Body& band) {
    // The start values lie far outside a level's coordinates, so the first vertex replaces both.
    // For POSTS the result is 300, wherever the shape's origin lies along the axis.
    double lo = 1e9, hi = -1e9;
    for (physics::Vec2 v : band.shapes().at(0)->vertices()) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
    }
    return hi - lo;
}

// The joints of the scene's world besides the level's drag hand.
std::vector<std::shared_ptr<physics::Joint>> joints(ReaderScene& scene) {
    std::vector<std::shared_ptr<physics::Joint>> out;
    for (const auto& j : scene.world.joints())
        if (j != scene.level->hand) out.push_back(j);
    return out;
}

// A failure is reported at the lines in here, not at the caller's, so the text passed in is what
// tells which case or check failed.
void expectNear(physics::Vec2 a, physics::Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-6) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6) << what;
}

TEST(LightingObject, IsOffForItsDelayThenOnAndOffInTurnWhileItsPictureShowsOnlyWhenOn) {
    struct Case {
        const char* timing;
        // (seconds since the level was built, on?)
        std::vector<std::pair<double, bool>> samples;
    };
    // With delay 2, active 2.5 and passive 3 the switches fall at 2, 4.5, 7.5 and 10 s, and the
    // samples keep at least 0.1 s away from them. An active time of 0 means on for good once the
    // delay is over; a negative delay means the arc does not come on.
    const Case cases[] = {
        {"delay='2' active='2.5' passive='3'",
         {{0, false}, {1.9, false}, {2.1, true}, {4.4, true}, {4.7, false}, {7.4, false}, {7.7, true}, {9.9, true},
          {10.2, false}}},
        {"delay='0' active='2' passive='2'", {{0, true}, {1.9, true}, {2.1, false}, {3.9, false}, {4.1, true}}},
        {"delay='0.5' active='0' passive='3'", {{0.4, false}, {0.6, true}, {30, true}}},
        {"delay='-1' active='2' passive='2'", {{0, false}, {5, false}, {30, false}}},
    };
    for (const Case& c : cases) {
        ReaderScene scene(level(arc(c.timing)));
        auto* a = scene.as<LightingObject>("9");
        ASSERT_TRUE(a) << c.timing;
        // Samples count from here, because building the scene comes first and the clock need not
        // stand at zero afterwards.
        const std::int64_t built = scene.clock.nowMs();
        for (const auto& [seconds, on] : c.samples) {
            // The clock is not set back between samples, so a case must list them in rising order.
            // A sample at 0 s runs no frame and sees the arc as it was built; a later one may be
            // read up to a frame late.
            while (scene.clock.nowMs() - built < seconds * 1000) {
                scene.frame();
                scene.update();
            }
            EXPECT_EQ(a->isActive(), on) << c.timing << " at " << seconds << " s";
            EXPECT_EQ(a->lighting()->visible(), on) << c.timing << " at " << seconds << " s";
        }
    }
}

TEST(LightingObject, TheBandSpansThePostTipsAndItsPictureStretchesUpToThreeTimes) {
    struct Case {
        std::string posts;
        physics::Vec2 tip1, tip2;
        // Zero stands for no fixed value: the scale is then worked out from the band's length and
        // ART_LENGTH.
        double pictureScale;
    };
    // A post's tip lies 18 px from its position. Leaning by 30 degrees moves it 9 px sideways and
    // leaves it about 15.59 px up, so the post at (100, 300) has its tip near (109, 284.41).
    const double s = 18 * std::sin(std::numbers::pi / 6), c = 18 * std::cos(std::numbers::pi / 6);
    // The first band is 175 px long and drawn at scale 0.5. The last is 1400 px, eight times as
    // long, which would need scale 4, but the picture stops at 3 while the band still spans the
    // whole gap.
    const Case cases[] = {
        {"x1='100' y1='300' x2='275' y2='300'", {100, 282}, {275, 282}, 0.5},
        // Turned posts: the tips lean with them (30 degrees clockwise is towards +x).
        {"x1='100' y1='300' angle1='30' x2='300' y2='100' angle2='-30'", {100 + s, 300 - c}, {300 - s, 100 - c},
         0},
        {"x1='-600' y1='300' x2='800' y2='300'", {-600, 282}, {800, 282}, 3},
    };
    for (const Case& k : cases) {
        ReaderScene scene(level(arc("active='0'", k.posts)));
        auto* a = scene.as<LightingObject>("9");
        ASSERT_TRUE(a) << k.posts;
        const physics::Vec2 mid{(k.tip1.x + k.tip2.x) / 2, (k.tip1.y + k.tip2.y) / 2};
        const double len = std::hypot(k.tip2.x - k.tip1.x, k.tip2.y - k.tip1.y);
        expectNear(a->body->position(), mid, k.posts);
        // The angle runs from tip 1 to tip 2, so swapping the posts would turn it by half a
        // circle. In the leaning case the tips differ by (182, -200), which gives about -47.7
        // degrees.
        EXPECT_NEAR(a->body->angle(), std::atan2(k.tip2.y - k.tip1.y, k.tip2.x - k.tip1.x), 1e-9) << k.posts;
        EXPECT_NEAR(bandLength(*a->body), len, 1e-6) << k.posts;
        EXPECT_TRUE(a->body->hasType(BodyTypes::ELECTRO));
        // Being a sensor, the band notices bodies without pushing them, which is why a drop can
        // fall through it in a later test.
        EXPECT_TRUE(a->body->shapes()[0]->isSensor());
        const double scale = k.pictureScale > 0 ? k.pictureScale : len / LightingObject::ART_LENGTH;
        EXPECT_NEAR(a->lighting()->sprite()->scaleX(), scale, 1e-9) << k.posts;
        EXPECT_NEAR(a->lighting()->x(), mid.x, 1e-9) << k.posts;
        // The posts are solid steel, owned by nobody, and stand still.
        for (const auto& post : a->bodies()) {
            // The posts are static here because no joint names the arc; a joint turns the post it
            // holds dynamic, as the next test shows.
            EXPECT_EQ(post->type(), physics::BodyType::Static);
            EXPECT_EQ(GameObject::objectOf(*post), nullptr);
            EXPECT_FALSE(post->shapes().at(0)->isSensor());
        }
    }
}

// The arc makes the joint on the post nearer to the anchor and hands its record to the partner, so
// there is one joint; the post then hangs on what it holds, and the band follows the tips without
// ever falling itself, also once a rope end has turned the arc dynamic.
TEST(LightingObject, AJointHoldsTheNearerPostAndTheKinematicBandFollowsTheTips) {
    // The anchor at x 520 is 20 px from post 2 at 500 and 320 px from post 1 at 200, so post 2 is
    // the one held.
    ReaderScene scene(level(arc("active='0'") +
                            "<GAME_BLOCK id='1' type='METAL_BLOCK2' x='540' y='300'/>"
                            "<JOINT type='RJOINT' object1='1' object2='9' x='520' y='300'/>"));
    auto* a = scene.as<LightingObject>("9");
    auto* block = scene.as<GameBlock>("1");
    ASSERT_TRUE(a && block);
    ASSERT_EQ(joints(scene).size(), 1u) << "the partner makes no second joint to the band";
    ASSERT_EQ(block->joints().size(), 1u);
    const auto joint = block->joints()[0].joint;
    // Which of the two bodies comes first in the joint is left open, so either side will do.
    EXPECT_TRUE(joint->bodyA() == a->bodies()[1] || joint->bodyB() == a->bodies()[1]);
    EXPECT_EQ(block->joints()[0].body2, a->bodies()[1]) << "the partner names the post it is joined to";
    // The post that is not joined must stay static, or the whole arc would drop with the block.
    EXPECT_EQ(a->bodies()[0]->type(), physics::BodyType::Static);
    EXPECT_EQ(a->bodies()[1]->type(), physics::BodyType::Dynamic);

    a->checkDynamic(); // what the reader does for a rope's end
    // Taken as a copy before the steps, to measure the fall against. Y grows downwards, so falling
    // makes it larger.
    const physics::Vec2 post2 = a->bodies()[1]->position();
    scene.updates(20);
    EXPECT_GT(a->bodies()[1]->position().y, post2.y + 20) << "post 2 falls with the block";
    EXPECT_EQ(a->body->type(), physics::BodyType::Kinematic);
    // Read after the steps and through the post's own frame, so that a post that has swung is
    // measured at its real tip. The tight tolerance below leaves no room for a band that lags one
    // step behind a falling post.
    const physics::Vec2 t1 = a->bodies()[0]->localToWorld(LightingObject::TIP);
    const physics::Vec2 t2 = a->bodies()[1]->localToWorld(LightingObject::TIP);
    expectNear(a->body->position(), {(t1.x + t2.x) / 2, (t1.y + t2.y) / 2}, "band between the tips");
    EXPECT_NEAR(bandLength(*a->body), std::hypot(t2.x - t1.x, t2.y - t1.y), 1e-6);
    EXPECT_NEAR(a->clip2()->x(), a->bodies()[1]->position().x, 1e-9) << "post 2's picture follows it";
}

// The anchor at x 350 is 150 px from both posts, and the tie goes to post 2. The joint names no
// second object, so its other body is the world's static body.
TEST(LightingObject, AJointAtEqualDistanceHoldsPostTwoAndAMotorPinsItToTheWorld) {
    ReaderScene scene(level(arc("active='0'") + "<JOINT type='MOTOR' object1='9' x='350' y='300'/>"));
    auto* a = scene.as<LightingObject>("9");
    ASSERT_TRUE(a);
    ASSERT_EQ(joints(scene).size(), 1u);
    const auto pin = joints(scene)[0];
    EXPECT_TRUE(pin->bodyA() == scene.world.staticBody() || pin->bodyB() == scene.world.staticBody());
    EXPECT_TRUE(pin->bodyA() == a->bodies()[1] || pin->bodyB() == a->bodies()[1]);
    EXPECT_EQ(a->bodies()[1]->type(), physics::BodyType::Dynamic);
}

TEST(LightingObject, DestroyTakesThePostsTheirJointsThePicturesAndTheTimer) {
    ReaderScene scene(level(arc("delay='0' active='1' passive='1'") +
                            "<GAME_BLOCK id='1' type='METAL_BLOCK2' x='540' y='300'/>"
                            "<JOINT type='RJOINT' object1='1' object2='9' x='520' y='300'/>"));
    auto* a = scene.as<LightingObject>("9");
    auto* block = scene.as<GameBlock>("1");
    ASSERT_TRUE(a && block);
    // The handles are copied before destroy(), so the posts, the band and the pictures can still
    // be asked about their state whatever the arc does with its own fields.
    const auto posts = a->bodies();
    const auto band = a->body;
    // The casts bring the three pictures to one pointer type, which a braced list needs for its
    // type to be deduced.
    const auto pictures = {a->clip, std::static_pointer_cast<CustomClip>(a->clip2()),
                           std::static_pointer_cast<CustomClip>(a->lighting())};
    a->destroy();
    for (const auto& post : posts)
        EXPECT_FALSE(post->isInWorld());
    EXPECT_FALSE(band->isInWorld());
    EXPECT_TRUE(joints(scene).empty());
    EXPECT_TRUE(block->joints().empty()) << "the partner forgets the removed joint";
    for (const auto& p : pictures)
        EXPECT_TRUE(p->isDestroyed());
    const bool on = a->isActive();
    // Ninety frames last longer than the one-second phases of this arc, so its next switch would
    // fall within them.
    scene.frames(90);
    EXPECT_EQ(a->isActive(), on) << "no blink after destroy";
}

TEST(LightingObject, TheReaderRefusesArcsThatCannotWork) {
    struct Case {
        std::string element;
        // The start of the message; empty: the arc is built.
        std::string refused;
    };
    // Active and passive go from 0 to 3600, and a blinking arc needs at least 0.05 s for both.
    // With active 0 the arc does not blink, so passive 0 is accepted too, and a delay may be
    // negative. In the leaning case both tips land on (300, 300): 282 + 18 from the left and 318 -
    // 18 from the right.
    const Case cases[] = {
        {arc("active='2' passive='0'"), "LIGHTING id=\"9\": passive 0 s, a blinking arc is off for at least 0.05 s"},
        {arc("active='0.001' passive='2'"), "LIGHTING id=\"9\": active 0.001 s is too short"},
        {arc("active='-2' passive='2'"), "LIGHTING id=\"9\": active \"-2\" must be a number from 0 to 3600"},
        {arc("active='2' passive='-3'"), "LIGHTING id=\"9\": passive \"-3\" must be a number from 0 to 3600"},
        {arc("active='1e9'"), "LIGHTING id=\"9\": active \"1e9\" must be a number from 0 to 3600"},
        {arc("active='2' passive='2'", "x1='300' y1='300' x2='300' y2='300'"),
         "LIGHTING id=\"9\": the tips of the two posts coincide"},
        // Different posts whose tips meet: one leans left, the other right, over the same point.
        {arc("", "x1='282' y1='300' angle1='90' x2='318' y2='300' angle2='-90'"),
         "LIGHTING id=\"9\": the tips of the two posts coincide"},
        {arc("active='0' passive='0'"), ""},
        {arc(""), ""},
        {arc("active='0.05' passive='0.05' delay='-5'"), ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = Landscape::faults(level(c.element));
        if (c.refused.empty()) {
            EXPECT_TRUE(faults.empty()) << c.element << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // One mistake must give one message. The assertion also guards the access to the first
            // entry below.
            ASSERT_EQ(faults.size(), 1u) << c.element;
            // Searching backwards from position 0 can match at the very start alone, so this tests
            // for a prefix and leaves the end of the message free.
            EXPECT_EQ(faults[0].rfind(c.refused, 0), 0u) << faults[0];
        }
    }
}

TEST(LightingObject, ItsConstructorRefusesWhatTheReaderRefuses) {
    WorldScene scene;
    auto post = [](double x, double y) {
        auto p = std::make_shared<display::Sprite>();
        p->setX(x);
        p->setY(y);
        return p;
    };
    // The first of the three times is the active one: 2 s on with 0 s off is refused. The next
    // line has valid times but both posts in one place.
    EXPECT_THROW(LightingObject("a", post(0, 0), post(100, 0), 2, 0, 0), std::invalid_argument);
    EXPECT_THROW(LightingObject("a", post(0, 0), post(0, 0), 0, 0, 0), std::invalid_argument);
    // Destroying the arc inside the macro checks construction and removal together, and leaves no
    // bodies of it behind in the scene.
    EXPECT_NO_THROW(LightingObject("a", post(0, 0), post(100, 0), 0, 0, 0).destroy());
}

// Rules 3 to 7 through a real band: a drop falling into it burns only while the arc is on; a burnable
// in it is listed while it touches it.
TEST(LightingObject, ItsBandLightsDropsOnlyWhileOnAndListsTheBurnablesInIt) {
    for (bool on : {true, false}) {
        // Active 0 without a delay is on from the start, and delay -1 stays off, so neither arc
        // switches while the drop passes.
        ReaderScene scene(level(arc(on ? "active='0'" : "delay='-1'")));
        auto* a = scene.as<LightingObject>("9");
        ASSERT_TRUE(a);
        auto drop = scene.box<FakeDrop>(350, 270);
        // The types are added before the first update, so they are in place when the drop first
        // touches the band.
        drop->body->addType(BodyTypes::LIQUID);
        drop->body->addType(BodyTypes::FIRE);
        scene.updates(2);
        EXPECT_EQ(drop->isFiring(), on) << (on ? "on" : "off");
        // Expected for both arcs: being listed depends on touching the band, being lit on the arc
        // being on as well.
        EXPECT_EQ(a->fireTouches().size(), 1u);
        scene.updates(30);
        EXPECT_TRUE(a->fireTouches().empty()) << "it fell through";
    }
}

// A burnable at rest in the band while the arc is off catches fire at its first update once it is on.
TEST(LightingObject, ABurnableLyingInTheBandCatchesFireOnceTheArcComesOn) {
    ReaderScene scene(level(arc("delay='0.5' active='0'")));
    auto* a = scene.as<LightingObject>("9");
    ASSERT_TRUE(a);
    scene.box(350, 302, physics::BodyType::Static)->body->shapes()[0]->scale(5, 1); // a ledge under the band
    auto burnable = scene.box<FiringDynamicObject>(350, 281);
    burnable->body->addType(BodyTypes::FIRE);
    // Stops short of the 500 ms delay, with room for the last frame to run past 450.
    while (scene.clock.nowMs() < 450) {
        scene.frame();
        scene.update();
    }
    EXPECT_FALSE(a->isActive());
    // The touch began while the arc was off, and a body at rest brings no new one when it comes
    // on, so it has to be listed already.
    ASSERT_EQ(a->fireTouches().size(), 1u);
    EXPECT_FALSE(burnable->isFiring());
    // Stepping one update at a time ends the loop on the very update that switched the arc on, so
    // the check below allows no delay in lighting.
    while (!a->isActive()) {
        scene.frame();
        scene.update();
    }
    EXPECT_TRUE(burnable->isFiring()) << "lit in the update in which the arc came on";
}

struct LightingSound : SoundFixture {
    void SetUp() override {
        // The base fixture is set up first, then the hum goes into the library, and start() comes
        // last.
        SoundFixture::SetUp();
        library.add(sound(LightingObject::SOUND, 300, 700));
        start();
    }
};

TEST_F(LightingSound, TheHumLoopsWhileTheArcIsOnAndComesBackWithTheEffects) {
    ReaderScene scene(level(arc("delay='0' active='1' passive='1'")));
    auto* a = scene.as<LightingObject>("9");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->soundData);
    EXPECT_TRUE(a->soundData->isLooping());
    // Holding the first sound keeps it alive after the arc lets go of it, so the test can see that
    // it was destroyed and not just dropped.
    const auto first = a->soundData;
    scene.frames(33); // past one second: off
    ASSERT_FALSE(a->isActive());
    EXPECT_EQ(a->soundData, nullptr);
    EXPECT_TRUE(first->isDestroyed());
    // Told that sound is back while the arc is off, the arc must not start a hum that nothing
    // would show on screen.
    a->onSoundChange(true);
    EXPECT_EQ(a->soundData, nullptr) << "off: nothing to hum";
    // Together with the 33 frames before, this passes two seconds, where the second lit phase
    // begins.
    scene.frames(30); // on again
    ASSERT_TRUE(a->isActive());
    ASSERT_TRUE(a->soundData);
    manager->switchEffects(false);
    // The test passes the change on to the arc itself after switching the manager. When the
    // effects return, the hum must start again within the lit phase, without waiting for the next
    // switch.
    a->onSoundChange(false);
    EXPECT_EQ(a->soundData, nullptr);
    manager->switchEffects(true);
    a->onSoundChange(true);
    EXPECT_TRUE(a->soundData && a->soundData->isLooping());
}

} // namespace
