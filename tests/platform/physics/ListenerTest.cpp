/*
 * Checks when contact listeners fire, for which pairs, and what they may do while the world is
 * stepping. Parties are matched by integer types on bodies or on single shapes, and several
 * touching shapes still count as one pair. Begin events come during a step, end events also
 * straight from the removal of a body or shape. Changes requested inside a listener wait until the
 * step is over. Filters, groups and sensors decide which shapes push, pass or merely notice each
 * other.
 */
#include <gtest/gtest.h>

#include "platform/physics/InteractionGroup.h"
#include "platform/physics/PhysicsFixtures.h"

using namespace physics;
using namespace physics::testing;

namespace {

// The numbers just have to differ from each other, since types are compared and not counted.
constexpr int BLOCK = 3;
constexpr int GROUND = 5;
constexpr int SENSOR = 7;

struct Counter {
    int begins = 0;
    int ends = 0;
    // Plain pointers, kept to compare identity after the run; they do not keep a body alive.
    Body* lastA = nullptr;
    Body* lastB = nullptr;
};

// Counts begin and end events of one type pair.
void listen(World& world, int typeA, TypeMatch typeB, Counter& counter) {
    // The callbacks hold a reference to the counter, so it has to exist whenever the world steps
    // or a touching body is removed. Party A is the one matched by typeA, whatever order the
    // bodies were added in.
    world.addBeginListener(typeA, typeB, [&counter](const Interaction& i) {
        ++counter.begins;
        counter.lastA = &i.bodyA;
        counter.lastB = &i.bodyB;
    });
    world.addEndListener(typeA, typeB, [&counter](const Interaction&) { ++counter.ends; });
}

// A body made of two boxes side by side, both touching whatever lies below.
std::shared_ptr<Body> twoBoxBody(World& world, Vec2 at) {
    auto body = Body::create(BodyType::Dynamic, at);
    // The boxes are 20 wide and centred at -11 and 11, which leaves a gap of 2, so they stay two
    // separate shapes to the solver.
    body->addShape(Shape::box(20, 20, {-11, 0}));
    body->addShape(Shape::box(20, 20, {11, 0}));
    world.addBody(body);
    return body;
}

} // namespace

TEST(Listeners, OneBeginAndOneEndPerPairOfBodiesWhateverTheShapeCount) {
    World world;
    auto ground = Body::create(BodyType::Static, {100, 110});
    // The two ground boxes overlap between x = 50 and 150, and the block stands wholly in that
    // stretch. Each of its boxes can touch both, up to four shape pairs for one pair of bodies.
    ground->addShape(Shape::box(200, 20, {-50, 0}));
    ground->addShape(Shape::box(200, 20, {50, 0}));
    ground->addType(GROUND);
    world.addBody(ground);
    auto block = twoBoxBody(world, {100, 89});
    block->addType(BLOCK);
    Counter counter;
    listen(world, BLOCK, GROUND, counter);

    run(world, 10);
    EXPECT_GE(world.contactCount(), 3u); // several shape pairs touch...
    EXPECT_EQ(counter.begins, 1);        // ...yet the pair of bodies begins once
    EXPECT_EQ(counter.lastA, block.get());
    EXPECT_EQ(counter.lastB, ground.get());

    block->setVelocity({0, -600}); // thrown up: every shape contact ends
    // Gravity would bring the block back. At 600 units per second it is 100 units up after five
    // frames, and all its shape contacts together give a single end.
    world.setGravity({0, 0});
    run(world, 5);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(world.contactCount(), 0u);
}

TEST(Listeners, RemovingATouchingBodyOrShapeEndsItsContacts) {
    for (bool removeWholeBody : {true, false}) {
        World world;
        auto ground = addBox(world, BodyType::Static, {100, 110}, 300, 20);
        ground->addType(GROUND);
        auto block = twoBoxBody(world, {100, 89});
        block->addType(BLOCK);
        Counter counter;
        listen(world, BLOCK, GROUND, counter);
        run(world, 5);
        ASSERT_EQ(counter.begins, 1);

        if (removeWholeBody) {
            world.removeBody(block);
            // The end arrives from the removal itself; no step runs in between.
            EXPECT_EQ(counter.ends, 1);
        } else {
            block->removeShape(block->shapes()[0]);
            EXPECT_EQ(counter.ends, 0) << "the other shape still touches";
            run(world, 1);
            // This time the other side loses its shape. The remaining contact ends, and with it
            // the pair of bodies.
            ground->removeShape(ground->shapes()[0]);
            EXPECT_EQ(counter.ends, 1);
        }
        EXPECT_EQ(world.contactCount(), 0u);
    }
}

TEST(Listeners, TypeOnAShapeMakesThatShapeTheParty) {
    World world;
    auto ground = addBox(world, BodyType::Static, {100, 110}, 300, 20);
    auto block = twoBoxBody(world, {100, 89});
    // The type sits on each shape and not on the body, which makes the shapes themselves the
    // parties. On the body it would give one begin for both.
    block->shapes()[0]->addType(BLOCK);
    block->shapes()[1]->addType(BLOCK);
    std::vector<Shape*> shapes;
    world.addBeginListener(BLOCK, TypeMatch::anyBody(), [&](const Interaction& i) {
        shapes.push_back(&i.shapeA);
        // Any body matches on the second side, even one without a type like this ground.
        EXPECT_EQ(&i.bodyB, ground.get());
    });
    run(world, 5);
    // Each typed shape is its own party: one begin per shape against the ground body.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(shapes[0], shapes[1]);
}

TEST(Listeners, ChoiceOfTypesAndTypesAddedDuringContact) {
    World world;
    world.setGravity({0, 0});
    auto a = addBall(world, {0, 0}, 10);
    // Centres 15 apart with radii of 10 overlap by 5, so contact exists before the second ball has
    // a type that could match.
    auto b = addBall(world, {15, 0}, 10); // overlapping from the start
    a->addType(BLOCK);
    int begins = 0;
    world.addBeginListener(BLOCK, TypeMatch::oneOf({GROUND, SENSOR}), [&](const Interaction&) { ++begins; });
    run(world, 2);
    EXPECT_EQ(begins, 0);
    b->addType(SENSOR); // the contact is under way: it is matched again at the next step
    run(world, 1);
    EXPECT_EQ(begins, 1);
    b->addType(GROUND); // a second matching type is no second pair
    run(world, 1);
    EXPECT_EQ(begins, 1);
}

TEST(Listeners, SensorsDetectEveryBodyWithoutPushing) {
    World world;
    auto sensorBody = Body::create(BodyType::Static, {0, 100});
    auto area = Shape::box(200, 40);
    area->setSensor(true);
    area->addType(SENSOR);
    sensorBody->addShape(area);
    world.addBody(sensorBody);
    // A drop whose filter meets nothing at all still reaches the sensor and falls through it.
    auto drop = addBall(world, {0, 50}, 4.5);
    drop->shapes()[0]->setFilter(0, 0);
    Counter counter;
    listen(world, SENSOR, TypeMatch::anyBody(), counter);

    run(world, 30);
    EXPECT_EQ(counter.begins, 1);
    EXPECT_EQ(counter.ends, 1);
    // The sensor covers y from 80 to 120. A ball of radius 4.5 has left it below 124.5, so 130
    // also proves that it was not held up.
    EXPECT_GT(drop->position().y, 130.0);
}

TEST(Listeners, MembersOfOneGroupNeverTouch) {
    World world;
    auto group = std::make_shared<InteractionGroup>();
    auto base = addBox(world, BodyType::Static, {0, 100}, 100, 10);
    auto ground = addBox(world, BodyType::Static, {0, 200}, 400, 10);
    auto member = addBox(world, BodyType::Dynamic, {0, 60}, 20, 20);
    // Ten units of space lie between the two falling boxes, so they cannot disturb each other, and
    // both are above the base.
    auto stranger = addBox(world, BodyType::Dynamic, {30, 60}, 20, 20);
    base->setGroup(group);
    member->setGroup(group);
    // Being in some group is not enough to pass through the base; it has to be the same group.
    stranger->setGroup(std::make_shared<InteractionGroup>());
    base->addType(GROUND);
    member->addType(BLOCK);
    Counter counter;
    listen(world, BLOCK, GROUND, counter);

    run(world, 60);
    // The ground's top is at 195, which puts the centre at 185. The fall takes about 0.9 s of the
    // two seconds simulated.
    EXPECT_NEAR(member->position().y, 185.0, 1.0)
        << "passes through the base of its group, rests on the ground";
    EXPECT_NEAR(stranger->position().y, 85.0, 1.0) << "in another group: rests on the base";
    // Sharing a group also silences the listeners: the member passed right through the base
    // without a begin event.
    EXPECT_EQ(counter.begins, 0);
}

TEST(Listeners, FilterLetsADropPassThroughAPartAndRestOnTheGround) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 200}, 400, 6);
    auto part = addBox(world, BodyType::Static, {0, 100}, 100, 10);
    part->shapes()[0]->setFilter(2, 3);
    auto drop = addBall(world, {0, 50}, 4.5);
    // Taken as bits, 4 shares nothing with the part's 3, while 2 is contained in 7. That fits a
    // rule where one side's refusal is enough for both to pass.
    drop->shapes()[0]->setFilter(4, 7);
    auto block = addBall(world, {30, 50}, 4.5); // the ordinary filter: stopped by the part

    run(world, 60);
    EXPECT_NEAR(drop->position().y, 200 - 3 - 4.5, 0.5);
    EXPECT_NEAR(block->position().y, 100 - 5 - 4.5, 0.5);
}

TEST(Listeners, ChangesAskedForInsideAListenerHappenAfterTheStep) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    ground->addType(GROUND);
    // The ball's lowest point is at 91 and the ground's top at 90, so the contact begins right at
    // the start of the run.
    auto ball = addBall(world, {0, 85}, 6);
    ball->addType(BLOCK);
    auto other = Body::create(BodyType::Dynamic, {200, 0});
    other->addShape(Shape::circle(5));
    bool inWorldInside = false;
    world.addBeginListener(BLOCK, GROUND, [&](const Interaction& i) {
        // The event hands out references, while the world takes shared pointers; shared_from_this
        // yields one from the body's existing owner.
        world.removeBody(i.bodyA.shared_from_this());
        world.addBody(other);
        i.bodyB.setType(BodyType::Dynamic);
        // Read right after the three requests: the ball is still in the world, the other body is
        // not, and the ground still reads Static.
        inWorldInside = i.bodyA.isInWorld() && !other->isInWorld() && i.bodyB.type() == BodyType::Static;
        EXPECT_FALSE(world.step(FRAME)) << "no step inside a step";
    });
    // The log has to exist before the run to catch the report of the refused inner step.
    ReportLog log;
    run(world, 2);
    EXPECT_TRUE(inWorldInside);
    EXPECT_FALSE(ball->isInWorld());
    EXPECT_TRUE(other->isInWorld());
    EXPECT_EQ(ground->type(), BodyType::Dynamic);
    EXPECT_EQ(log.messages.size(), 1u); // the refused nested step
}

TEST(Listeners, ActionsForAfterTheStepWaitForItsLastSubStepAndRunOnce) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    ground->addType(GROUND);
    auto ball = addBall(world, {0, 85}, 6);
    ball->addType(BLOCK);
    ball->setVelocity({0, 60});
    std::vector<std::string> order;
    world.addBeginListener(BLOCK, GROUND, [&](const Interaction&) {
        order.push_back("begin");
        world.afterStep([&] {
            // When the action runs, the world no longer counts as stepping, which is why the
            // request made from inside it is carried out immediately.
            order.push_back(world.isStepping() ? "after, stepping" : "after");
            world.afterStep([&] { order.push_back("asked by an action: at once"); });
        });
    });
    run(world, 1);
    // The ball starts in contact, and the single frame must give one entry for the action, even if
    // the step is divided into smaller ones.
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "after", "asked by an action: at once"}));
    order.clear();
    world.afterStep([&] { order.push_back("outside a step: at once"); });
    EXPECT_EQ(order, std::vector<std::string>{"outside a step: at once"});

    // clear() drops what a listener asked for before it.
    order.clear();
    World other;
    auto floor = addBox(other, BodyType::Static, {0, 100}, 300, 20);
    floor->addType(GROUND);
    addBall(other, {0, 85}, 6)->addType(BLOCK);
    other.addBeginListener(BLOCK, GROUND, [&](const Interaction&) {
        other.afterStep([&] { order.push_back("dropped"); });
        // Called in mid-step, after the action was queued. The action must be dropped along with
        // the bodies.
        other.clear();
    });
    // A second frame gives an action that was merely delayed the chance to show up.
    run(other, 2);
    EXPECT_TRUE(order.empty());
}

TEST(Listeners, RemovedListenerIsNotCalledAndItsCountsGo) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    ground->addType(GROUND);
    auto ball = addBall(world, {0, 85}, 6);
    ball->addType(BLOCK);
    int calls = 0;
    const ListenerId id = world.addEndListener(BLOCK, GROUND, [&](const Interaction&) { ++calls; });
    // The contact is under way before the listener goes, so an end is still due when the ball is
    // removed.
    run(world, 3);
    EXPECT_TRUE(world.removeListener(id));
    // An id works once; a second removal reports that nothing was found.
    EXPECT_FALSE(world.removeListener(id));
    world.removeBody(ball);
    EXPECT_EQ(calls, 0);
}
