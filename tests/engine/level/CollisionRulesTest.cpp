/*
 * Tests the collision rules at two levels, with AllRoles objects as the parties and their shared
 * log as the result. RuleScene puts parties into a real world and updates it, which shows that a
 * rule runs once per pair however many shapes touch, and what happens with errors and teardown.
 * Parties has no world and calls a handler directly on two bodies, which suits the many conditions
 * a handler checks first. In both, expected and actual logs are compared whole, so an extra call
 * or a wrong order fails too.
 */
#include "engine/level/CollisionRules.h"
#include "engine/BodyTypes.h"
#include "engine/FakeNavigation.h"
#include "engine/WorldScene.h"
#include "engine/level/AllRoles.h"
#include "platform/physics/Material.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using B = BodyTypes;
using Log = std::vector<std::string>;
// Tells party() to add no type; it is never passed to addType(). Rows use it for rules that accept
// any second party.
constexpr int NONE = -1;

// Two parties of one rule on bodies of two shapes each: A a kinematic body of two sensor boxes, B a
// heavy dynamic body of two boxes, both at the same place, the world without gravity. A type goes
// on the body, or on the first shape when `onShape`.
struct RuleScene {
    // Without gravity the dynamic party stays where it was put, so contacts end only when a test
    // moves it.
    RuleScene() { scene.world.setGravity({0, 0}); }

    // Only the name "A" gives a kinematic body; any other name gives a dynamic one, which a test
    // can change afterwards.
    std::shared_ptr<AllRoles> party(const std::string& name, int type, bool onShape, bool sensor) {
        auto o = scene.objects().add(std::make_shared<AllRoles>(name, log));
        const bool a = name == "A";
        o->body = physics::Body::create(a ? physics::BodyType::Kinematic : physics::BodyType::Dynamic, {300, 300});
        physics::Material heavy = physics::Material::standard();
        // Heavy enough for the propeller rule. By the formula in weigh(), two boxes of 20 x 20 px
        // at density 20 have a mass of 20 * 800 / 1000 = 16, and a mass of 12 already switches a
        // propeller off.
        heavy.density = 20;
        // A's boxes lie 12 px apart in x and B's 12 px apart in y. Being 20 px wide, each box of A
        // overlaps each box of B, so one pair of bodies makes four pairs of touching shapes.
        for (double offset : {-6.0, 6.0}) {
            auto s = physics::Shape::box(20, 20, a ? physics::Vec2{offset, 0} : physics::Vec2{0, offset}, 0, heavy);
            s->setSensor(sensor);
            o->body->addShape(s);
        }
        if (type != NONE) {
            if (onShape)
                o->body->shapes()[0]->addType(type);
            else
                o->body->addType(type);
        }
        // Set before the body enters the world, because a rule that needs a party's object passes
        // the pair by when the body has none.
        GameObject::setObjectOf(*o->body, o.get());
        scene.world.addBody(o->body);
        return o;
    }

    // Declared before the scene and so destroyed after it: the objects in the scene refer to this
    // log until they are gone.
    Log log;
    WorldScene scene;
};

// `begin` is the log while the parties touch; `end` holds only the lines that parting adds to it.
struct Row {
    int rule;
    int typeA;
    bool aOnShape;
    int typeB;
    bool bOnShape;
    Log begin, end;
};

// Every rule forwards once per pair of parties at the first touch, and its end rule once when they
// part, however many shapes touch.
TEST(CollisionRules, EachRuleForwardsOncePerContactPair) {
    // Rule 17 appears three times because its begin rule depends on what the monster meets: a
    // burnable is recorded, while burning liquid or a flame kills at once. Its end rule makes no
    // such difference and calls removeFireTouch even when no addFireTouch came before.
    const Row rows[] = {
        {1, B::MONSTER_MOUTH, true, B::LIQUID, false, {"B.moveToMouth A", "A.addWater"}, {}},
        {2, B::CANNON, true, B::LIQUID, false, {"A.tryAddWater B"}, {}},
        {3, B::ELECTRO, false, B::LIQUID, false, {"B.fireObject"}, {}},
        {4, B::ELECTRO, false, B::FIRE, false, {"A.addFireTouch B"}, {"A.removeFireTouch B"}},
        {5, B::ELECTRO, false, B::MONSTER, false, {"B.addLightTouch A"}, {"B.removeLightTouch A"}},
        {8, B::FIRE, false, B::FIRE, false, {"A.addTouch B", "B.addTouch A"}, {"A.removeTouch B", "B.removeTouch A"}},
        {9, B::FIRE, false, B::FIRING_OBJECT, true, {"A.fireObject"}, {}},
        {11, B::FIELDABLE, false, B::FIELD, false, {"B.addObject A"}, {"B.removeObject A"}},
        {13, B::PIPE, true, B::LIQUID, false, {"A.onLiquidTouch B"}, {"A.onLiquidEndTouch B"}},
        {15, B::PROPELLER_BASE, false, NONE, false, {"A.onClick"}, {}},
        {16, B::ELASTIC_BLOCK, true, NONE, false, {"A.onObjectTouch"}, {}},
        {17, B::MONSTER, false, B::FIRE, false, {"A.addFireTouch B"}, {"A.removeFireTouch B"}},
        {17, B::MONSTER, false, B::FIRE_LIQUID, false, {"A.prepareToDeath"}, {"A.removeFireTouch B"}},
        {17, B::MONSTER, false, B::FIRING_OBJECT, true, {"A.prepareToDeath"}, {"A.removeFireTouch B"}},
        {19, B::LEGS_PLATFORM, false, B::PROFESSOR_LEGS, true, {"B.addLegPlatform A"}, {"B.removeLegTouch A"}},
        {21, B::BUTTON, false, B::BUTTON_PUSHABLE, false, {"A.push"}, {}},
        {22, B::SPIKES, false, B::MONSTER, false, {"B.prepareToDeath"}, {}},
        {23, B::PORTAL, false, B::PORTABLE, false, {"A.playAnim"}, {}},
    };
    for (const Row& r : rows) {
        // A new scene for each row, so no contact or log line carries over.
        RuleScene s;
        auto a = s.party("A", r.typeA, r.aOnShape, true);
        auto b = s.party("B", r.typeB, r.bOnShape, false);
        const std::string row = "rule " + std::to_string(r.rule) + " (" + std::to_string(r.typeB) + ")";
        // Two updates, because the second shows that a contact which merely lasts is not forwarded
        // again.
        s.scene.update();
        s.scene.update();
        EXPECT_EQ(s.log, r.begin) << row;
        // The drop that a cannon took is marked for destruction and may have lost its body by now.
        // The others move 300 px right and 150 px down, far clear of boxes that reach 16 px from
        // the centre.
        if (b->body) b->body->setPosition({600, 450});
        s.scene.update();
        s.scene.update();
        Log all = r.begin;
        all.insert(all.end(), r.end.begin(), r.end.end());
        EXPECT_EQ(s.log, all) << row;
    }
}

TEST(CollisionRules, ADropAtACannonAndAMouthInOneStepIsCountedOnce) {
    RuleScene s;
    auto monster = s.party("A", B::MONSTER_MOUTH, true, true);
    auto cannon = s.party("C", NONE, false, true);
    // party() made "C" dynamic because of its name; like A it has to be a kinematic body.
    cannon->body->setType(physics::BodyType::Kinematic);
    cannon->body->shapes()[0]->addType(B::CANNON);
    auto drop = s.party("B", B::LIQUID, false, false);
    s.scene.update();
    const Log fed{"B.moveToMouth A", "A.addWater"}, taken{"C.tryAddWater B"};
    // Which rule comes first is left open. Either one closes the drop to the other: moveToMouth
    // sets movingToMouth, and tryAddWater sets the state to MUST_BE_DESTROYED. A log with the
    // lines of both would mean the drop was counted twice.
    EXPECT_TRUE(s.log == fed || s.log == taken) << testing::PrintToString(s.log);
}

// Two parties outside any world, with A static and B dynamic. The log stands first because a and b
// take a reference to it when they are constructed.
struct Parties {
    Log log;
    AllRoles a{"A", log}, b{"B", log};
    std::shared_ptr<physics::Body> bodyA = physics::Body::create(physics::BodyType::Static, {0, 0});
    std::shared_ptr<physics::Body> bodyB = physics::Body::create(physics::BodyType::Dynamic, {0, 0});
    std::shared_ptr<physics::Shape> shapeA = physics::Shape::box(10, 10), shapeB = physics::Shape::box(10, 10);

    Parties() {
        bodyA->addShape(shapeA);
        bodyB->addShape(shapeB);
        GameObject::setObjectOf(*bodyA, &a);
        GameObject::setObjectOf(*bodyB, &b);
    }
    // Clears the log first, so the result holds only what this one call did, even when the same
    // parties are used for several rules.
    Log call(CollisionRules::Handler handler) {
        log.clear();
        handler(physics::Interaction{*bodyA, *bodyB, *shapeA, *shapeB});
        return log;
    }
    // B as heavy as `mass` (10 x 10 px).
    void weigh(double mass) {
        physics::Material m = physics::Material::standard();
        // The box covers 100 square px and mass is density * area / 1000, so a mass of 12 needs
        // density 120.
        m.density = mass * 1000 / 100;
        shapeB->setMaterial(m);
    }
};

// What each handler asks before it forwards.
TEST(CollisionRules, HandlersForwardOnlyWhenTheirConditionsHold) {
    using R = CollisionRules;
    // `set` changes the default answers of AllRoles, under which the rules act, so each row shows
    // the effect of the one or two things it alters.
    struct Case {
        const char* what;
        std::function<void(Parties&)> set;
        R::Handler handler;
        Log expected;
    };
    const Log fed{"B.moveToMouth A", "A.addWater"};
    // Limits are tested from both sides: a cannon refuses its own drop at 300 ms and takes it at
    // 301, and a propeller keeps running at mass 10 and stops at 12. In the rows about a cannon's
    // own drop both flows are left null and therefore equal. In the row with two static wooden
    // blocks only B's body is changed, as A's is static from the start.
    const Case cases[] = {
        {"a drop feeds a hungry monster", [](Parties&) {}, R::monsterLiquidCallback, fed},
        {"a burning drop feeds nothing", [](Parties& p) { p.b.firing = true; }, R::monsterLiquidCallback, {}},
        {"nor one already flying to a mouth", [](Parties& p) { p.b.movingToMouth = true; }, R::monsterLiquidCallback, {}},
        {"nor one taken by a cannon", [](Parties& p) { p.b.state = GameObject::MUST_BE_DESTROYED; },
         R::monsterLiquidCallback, {}},
        {"a dying monster eats nothing", [](Parties& p) { p.a.dying = true; }, R::monsterLiquidCallback, {}},
        {"nor a full one", [](Parties& p) { p.a.hungry = false; }, R::monsterLiquidCallback, {}},
        {"a cannon takes a drop of another source at once",
         [](Parties& p) { p.b.liveTime = 0; p.b.ownFlow = &p.b; }, R::waterLiquidCallback, {"A.tryAddWater B"}},
        {"its own drop only after 300 ms", [](Parties& p) { p.b.liveTime = 300; }, R::waterLiquidCallback, {}},
        {"its own drop after 301 ms", [](Parties& p) { p.b.liveTime = 301; }, R::waterLiquidCallback,
         {"A.tryAddWater B"}},
        {"nothing while its flow is full", [](Parties& p) { p.a.filling = 1; }, R::waterLiquidCallback, {}},
        {"no burning drop", [](Parties& p) { p.b.firing = true; }, R::waterLiquidCallback, {}},
        {"no drop flying to a mouth", [](Parties& p) { p.b.movingToMouth = true; }, R::waterLiquidCallback, {}},
        {"an arc that is off lights nothing", [](Parties& p) { p.a.active = false; }, R::electroLiquidCallback, {}},
        {"the arc skips a destroyed burnable", [](Parties& p) { p.b.destroy(); }, R::electroFireCallback, {}},
        {"two burning objects record nothing", [](Parties& p) { p.a.firing = p.b.firing = true; },
         R::fireStartCallback, {}},
        {"one burning and one not record each other", [](Parties& p) { p.a.firing = true; }, R::fireStartCallback,
         {"A.addTouch B", "B.addTouch A"}},
        {"a flame lights nothing burning", [](Parties& p) { p.a.firing = true; }, R::fireFiringCallback, {}},
        {"two static wooden blocks keep their touch",
         [](Parties& p) { p.a.wooden = p.b.wooden = true; p.bodyB->setType(physics::BodyType::Static); },
         R::fireEndCallback, {}},
        {"a wooden block that moves forgets it", [](Parties& p) { p.a.wooden = p.b.wooden = true; }, R::fireEndCallback,
         {"A.removeTouch B", "B.removeTouch A"}},
        {"a body of mass 10 leaves a propeller running", [](Parties& p) { p.weigh(10); }, R::propellerStartCallback, {}},
        {"one of 12 switches it off", [](Parties& p) { p.weigh(12); }, R::propellerStartCallback, {"A.onClick"}},
        {"a heavy static body never counts",
         [](Parties& p) { p.weigh(50); p.bodyB->setType(physics::BodyType::Static); }, R::propellerStartCallback, {}},
        {"nor a heavy kinematic one",
         [](Parties& p) { p.weigh(50); p.bodyB->setType(physics::BodyType::Kinematic); }, R::propellerStartCallback, {}},
        {"a propeller that is off is not switched",
         [](Parties& p) { p.weigh(50); p.a.enabled = false; }, R::propellerStartCallback, {}},
        {"nor one that is jointed to something",
         [](Parties& p) { p.weigh(50); p.a.isDynamic = true; }, R::propellerStartCallback, {}},
        {"a burning object kills a monster", [](Parties& p) { p.b.firing = true; }, R::monsterFireCallback,
         {"A.prepareToDeath"}},
        {"a burning drop kills it", [](Parties& p) { p.bodyB->addType(B::FIRE_LIQUID); }, R::monsterFireCallback,
         {"A.prepareToDeath"}},
        {"a candle's flame kills it", [](Parties& p) { p.shapeB->addType(B::FIRING_OBJECT); }, R::monsterFireCallback,
         {"A.prepareToDeath"}},
        {"a burnable not burning is recorded", [](Parties&) {}, R::monsterFireCallback, {"A.addFireTouch B"}},
        {"a portal passes by what it cannot carry",
         [](Parties& p) { p.bodyB->setType(physics::BodyType::Static); }, R::portalBeginCallback, {}},
    };
    for (const Case& c : cases) {
        LevelRun run;
        // New parties for every case, since both `set` and the handlers leave changed state
        // behind.
        Parties p;
        c.set(p);
        EXPECT_EQ(p.call(c.handler), c.expected) << c.what;
    }
    // Without the second party's object, the rules that name it pass the pair by; the candle's
    // flame, the pad and the button act on the first party alone.
    LevelRun run;
    Parties p;
    // B keeps its body and shape but no longer leads to an object.
    GameObject::setObjectOf(*p.bodyB, nullptr);
    const std::vector<std::string> alone = {"fireFiringCallback", "elasticStartCallback", "buttonStartCallback"};
    // Walks the whole table, so a newly added rule is tested here too: it must do nothing without
    // the second object, or its name must be added to `alone`.
    for (const CollisionRules::Rule& rule : CollisionRules::table()) {
        const bool acts = std::find(alone.begin(), alone.end(), rule.name) != alone.end();
        EXPECT_EQ(p.call(rule.handler).empty(), !acts) << rule.name;
    }
}

TEST(CollisionRules, AFailingRuleFailsTheUpdateAfterTheStepNotInsideIt) {
    RuleScene s;
    auto button = s.party("A", B::BUTTON, false, true);
    auto pushing = s.party("B", B::BUTTON_PUSHABLE, false, false);
    // The hook runs inside push(), so the error arises in a rule while the world is being updated.
    button->onPush = [] { throw std::runtime_error("the cap came off"); };
    // A body far off, moving at 90 px/s: a whole step of 1/30 s moves it 3 px, one sub-step 1 px.
    auto far = s.scene.box(100, 500);
    far->body->setVelocity({90, 0});
    EXPECT_THROW(s.scene.update(), std::runtime_error);
    // An error that escaped from within the step could leave the world marked as stepping.
    EXPECT_FALSE(s.scene.world.isStepping());
    // Starting from x 100, the full step ends at 103; an error that broke off after the first
    // sub-step would leave the body at 101.
    EXPECT_NEAR(far->x(), 103, 1e-6) << "the step ran to its end before the error went on";
    EXPECT_EQ(s.log, Log{"A.push"});
    // The next update must run without throwing: the error is passed on once, and the contact that
    // still lasts does not push again.
    s.scene.update();
}

TEST(CollisionRules, NoEndOfContactRuleRunsDuringTheTeardownAndAPausedTeardownClosesThePause) {
    RuleScene s;
    FakeNavigation navigation;
    // The context keeps a plain pointer to this local object, so it is set back to null at the
    // end. Locals are destroyed in reverse order, which means `navigation` goes before the scene
    // does.
    RunContext::current().navigation = &navigation;
    s.party("A", B::ELECTRO, false, true);
    s.party("B", B::MONSTER, false, false);
    s.scene.update();
    // Confirms that the contact has begun; without it, the absence of an end call below would
    // prove nothing.
    ASSERT_EQ(s.log, Log{"B.addLightTouch A"});
    s.scene.level->changePause();
    // The parties still touch at this point, so taking the world apart ends a live contact, and
    // the level is still paused.
    s.scene.level->destroy();
    // The log has not grown: removeLightTouch, which follows when these two part in play, must not
    // be called on objects that are being torn down.
    EXPECT_EQ(s.log, Log{"B.addLightTouch A"});
    // The pause opened the menu and destroy() has to close it, in that order and once each.
    EXPECT_EQ(navigation.calls, (std::vector<std::string>{"showPauseMenu", "closeCurrentMenu"}));
    EXPECT_FALSE(s.scene.level->isOnPause);
    RunContext::current().navigation = nullptr;
}

} // namespace
