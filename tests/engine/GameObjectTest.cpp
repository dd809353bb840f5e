/*
 * Checks game objects against a small live world: pointer handling, angles and positions, the clip
 * that follows the body, joints and destruction. A test builds boxes through WorldScene, acts on
 * them directly or through scene updates, then reads back the clip, the joint records, the world's
 * joint count or the run's click counter. Joint tests call addJoint first on the maker, which
 * creates the joint, and then on the partner with the returned record, so both sides hold the same
 * joint. Destruction is judged from both sides too, because the records of surviving objects have
 * to go with it.
 */
#include "engine/GameObject.h"
#include "engine/FakeKinds.h"
#include "engine/WorldScene.h"
#include "engine/AttachableGameObject.h"
#include "engine/CursorManager.h"
#include "engine/FakeArtCache.h"
#include "engine/JointTypes.h"
#include "game/display/render/Renderer.h"
#include "platform/app/RecordingCursors.h"
#include "platform/display/Graphics.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MotorJoint.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/WeldJoint.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

using physics::BodyType;

// Counts before it forwards, so the base's own click handling still runs and both counts can be
// compared.
class Clickable : public DynamicGameObject {
  public:
    void onClick(display::Event* e) override {
        ++clicks;
        DynamicGameObject::onClick(e);
    }
    int clicks = 0;
};

// A missing clip or one of another kind also gives false, since the cast then yields null. A false
// result therefore proves the tint is gone only because the same test saw true for this clip
// earlier.
bool clipTinted(const GameObject& o) {
    auto* c = dynamic_cast<BitmapDrawClip*>(o.clip.get());
    return c && c->sprite()->colorTransform() == CustomClip::overTransform();
}

TEST(GameObject, MouseHooksCountPressesSetTheCursorAndHighlightTheClip) {
    WorldScene scene;
    FakeArtCache cache;
    cache.initBds();
    app::RecordingCursors cursors;
    CursorManager cursorManager(cursors, cache);

    auto o = scene.box<Clickable>(100, 100);
    auto target = std::make_shared<display::Sprite>();
    // A 20 x 20 square centred on the sprite's origin: with the sprite at (100, 100) it covers 90
    // to 110 both ways.
    target->graphics().beginFill(0xFFFFFF);
    target->graphics().drawRect(-10, -10, 20, 20);
    scene.screen().sprite->addChild(target);
    o->sprite = target;
    o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
    o->makeInteractive();
    // The pointer is tested at the body's place, so a pass runs first to bring the sprite there.
    scene.update();

    auto& stage = *scene.stage;
    // Starting outside makes the next move cross into the square, which is what sets the cursor
    // and the tint.
    stage.mouseMove(300, 300);
    stage.mouseMove(100, 100);
    EXPECT_EQ(cursors.selected(), CursorManager::GRAB);
    EXPECT_TRUE(clipTinted(*o));
    stage.mouseDown(100, 100);
    EXPECT_EQ(cursors.selected(), CursorManager::FIST);
    stage.mouseUp(100, 100);
    EXPECT_EQ(cursors.selected(), CursorManager::GRAB);
    EXPECT_EQ(o->clicks, 1);
    stage.mouseDown(100, 100);
    stage.mouseUp(100, 100);
    // This counter belongs to the run, not to the object, and two full presses have been made by
    // now.
    EXPECT_EQ(RunContext::current().counters.clickCount, 2);
    stage.mouseMove(300, 300);
    EXPECT_EQ(cursors.selected(), CursorManager::STATIC);
    EXPECT_FALSE(clipTinted(*o));

    // Once destroyed the sprite is off the view and routes nothing.
    o->destroy();
    EXPECT_EQ(target->parent(), nullptr);
    // destroy took the sprite off its parent, so the pointer would miss it in any case. Putting it
    // back by hand shows that the sprite itself no longer passes events to the object.
    scene.screen().sprite->addChild(target);
    stage.mouseMove(100, 100);
    stage.mouseDown(100, 100);
    stage.mouseUp(100, 100);
    EXPECT_EQ(RunContext::current().counters.clickCount, 2);
    EXPECT_EQ(o->clicks, 2);
}

TEST(GameObject, AnglesPositionsAndTheScreenTest) {
    // 7 radians are 401.07 degrees, and one full turn less leaves 41.07. The sign is kept: -7
    // gives -41.07, not 318.93.
    EXPECT_NEAR(GameObject::transformAngle(7), 41.0704, 1e-4);
    EXPECT_NEAR(GameObject::transformAngle(-7), -41.0704, 1e-4);
    EXPECT_NEAR(GameObject::transformAngleToWorld(180), std::numbers::pi, 1e-12);

    WorldScene scene;
    // checkPosition: the sprite's stage position, 70 px of margin, the edges still on screen.
    struct Case {
        double x, y;
        bool off;
    };
    // The limits themselves still count as on screen. With a stage of 700 x 525 they are -70 and
    // 770 across and -70 and 595 down, so 595 stays and 595.5 is off.
    const Case cases[] = {{350, 595, false}, {-70, 200, false}, {770, 200, false}, {350, 595.5, true},
                          {-70.5, 200, true}, {350, -70.5, true}};
    for (const Case& c : cases) {
        DynamicGameObject o("", nullptr, std::make_shared<display::Sprite>());
        scene.screen().sprite->addChild(o.sprite);
        o.sprite->setX(c.x);
        o.sprite->setY(c.y);
        EXPECT_EQ(o.checkPosition(), c.off) << c.x << ", " << c.y;
        // All cases share one screen, so the object goes before the next sprite is added.
        o.destroy();
    }

    // x and y: the body's, else the sprite's, else the clip's.
    GameObject plain;
    // The parts are added from the weakest source to the strongest, each with its own number, so
    // the value read tells which part supplied it.
    plain.clip = WorldScene::clipFor(plain);
    plain.clip->setPos(5, 6);
    EXPECT_EQ(plain.x(), 5);
    plain.sprite = std::make_shared<display::Sprite>();
    plain.sprite->setX(7);
    EXPECT_EQ(plain.x(), 7);
    plain.body = WorldScene::boxBody(9, 10);
    EXPECT_EQ(plain.x(), 9);
    EXPECT_EQ(plain.y(), 10);
}

TEST(GameObject, ASyncedClipFollowsTheBodyUnlessTheObjectTeleports) {
    WorldScene scene;
    auto o = scene.box(100, 100);
    o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
    o->body->setAngle(std::numbers::pi / 2);
    o->body->setPosition({150, 120});
    // The object's own update is called alone, without a pass over the scene, so the exact
    // comparisons below see just the copy from body to clip.
    o->updateGameObject();
    auto* c = static_cast<BitmapDrawClip*>(o->clip.get());
    EXPECT_EQ(c->x(), 150);
    EXPECT_EQ(c->y(), 120);
    // The body's angle is in radians and the sprite's rotation in degrees: pi / 2 becomes 90.
    EXPECT_NEAR(c->sprite()->rotation(), 90, 1e-9);
}

// Joints through addJoint: what each code makes, the records of maker and partner, the markers.
TEST(GameObject, JointsRecordTheirPartsAndMarkPivotsAndWelds) {
    WorldScene scene;
    struct Case {
        std::string_view type;
        bool marker;
    };
    for (const Case& c : {Case{JointTypes::REVOLUTE, true}, Case{JointTypes::WEILD, true},
                          Case{JointTypes::MOTOR, false}}) {
        // The boxes of earlier cases stay in the scene, which is why the marker is looked up below
        // as the last clip of its layer.
        auto maker = scene.box(100, 100);
        auto partner = scene.box(120, 100);
        // The maker stays at angle 0, so the difference a weld has to keep is 0.5.
        partner->body->setAngle(0.5);
        const physics::Vec2 anchor{110, 100};
        auto record = maker->addJoint(anchor, c.type, partner->body);
        ASSERT_TRUE(record) << c.type;
        ASSERT_TRUE(record->joint->isInWorld()) << c.type;
        EXPECT_EQ(maker->joints().size(), 1u);
        EXPECT_EQ(bool(record->clip), c.marker) << c.type;
        if (c.type == JointTypes::MOTOR) {
            // A partner was passed, yet the motor record names none: this joint ties the maker to
            // the world's static body.
            EXPECT_EQ(record->body2, nullptr);
            EXPECT_TRUE(record->joint->bodyA()->isWorldStaticBody()) << "a pin to the world";
        } else {
            EXPECT_EQ(record->body2, partner->body);
            EXPECT_TRUE(record->joint->ignoresContacts()) << c.type;
            const auto& layers = scene.screen().waterRenderer->layers();
            ASSERT_GT(layers.size(), std::size_t(Renderer::MONSTERS));
            EXPECT_EQ(layers[Renderer::MONSTERS].back(), record->clip) << "the pin is drawn with the monsters";
            EXPECT_EQ(record->clip->x(), 110);
            // The partner records the maker's joint, without a marker, and returns nothing.
            EXPECT_FALSE(partner->addJoint(anchor, c.type, maker->body, &*record));
            // Given the maker's record, addJoint stores that joint instead of making a second one,
            // and body2 is seen from the partner's side.
            ASSERT_EQ(partner->joints().size(), 1u);
            EXPECT_EQ(partner->joints()[0].joint, record->joint);
            EXPECT_EQ(partner->joints()[0].body2, maker->body);
            EXPECT_EQ(partner->joints()[0].clip, nullptr);
        }
        if (c.type == JointTypes::WEILD) {
            EXPECT_DOUBLE_EQ(static_cast<physics::WeldJoint&>(*record->joint).phase(), 0.5)
                << "the weld keeps the angle the two have now";
        }
        // The pin stays on its anchor as the maker's body moves.
        maker->body->setPosition({200, 200});
        // The anchor lay 10 px right of the maker's centre, 110 against 100, so a centre at 200
        // puts the pin at 210.
        maker->updateGameObject();
        if (record->clip) {
            EXPECT_EQ(record->clip->x(), 210);
        }
    }
}

TEST(GameObject, AnAttachablePartnerTurnsDynamicOnceWhetherItMakesOrOnlyRecords) {
    WorldScene scene;
    auto maker = scene.box(100, 100);
    auto attachable = scene.box<CountingAttachable>(120, 100, BodyType::Static);
    auto record = maker->addJoint({110, 100}, JointTypes::REVOLUTE, attachable->body);
    // Here the attachable merely records a joint made by the other side, and that is enough to
    // turn its static body dynamic.
    attachable->addJoint({110, 100}, JointTypes::REVOLUTE, maker->body, &*record);
    EXPECT_TRUE(attachable->isDynamic);
    EXPECT_TRUE(attachable->body->isDynamic());
    // Now it makes a joint itself, and checkDynamic is called once more; neither may count a
    // second turn.
    attachable->addJoint({125, 100}, JointTypes::MOTOR);
    attachable->checkDynamic();
    EXPECT_EQ(attachable->madeDynamic, 1);
}

TEST(GameObject, DestroyRemovesEveryConstraintOnTheBodyAndClearsThePartnersRecords) {
    WorldScene scene;
    const std::size_t before = scene.world.joints().size(); // the drag hand
    auto maker = scene.box(100, 100);
    auto partner = scene.box(120, 100);
    auto other = scene.box(140, 100);
    // partner is the maker of one joint and the partner of another; a rope end, a motor and a pin to
    // the world hold it too.
    auto first = maker->addJoint({110, 100}, JointTypes::REVOLUTE, partner->body);
    partner->addJoint({110, 100}, JointTypes::REVOLUTE, maker->body, &*first);
    auto second = partner->addJoint({130, 100}, JointTypes::WEILD, other->body);
    other->addJoint({130, 100}, JointTypes::WEILD, partner->body, &*second);
    partner->addJoint({120, 100}, JointTypes::MOTOR);
    auto rope = physics::PivotJoint::create(scene.world.staticBody(), partner->body, {120, 50}, {0, 0});
    scene.world.addJoint(rope);
    // This joint was put into the world directly, so the object knows of it through this list and
    // not through its joint records.
    partner->ropeJoints.push_back(rope);
    auto motor = physics::MotorJoint::create(partner->body, scene.world.staticBody(), 2, 0);
    scene.world.addJoint(motor);
    partner->setMotorJoint(motor);
    // The five are the pivot, the weld, the pin, the rope end and the motor. The two calls that
    // pass a record add none.
    EXPECT_EQ(scene.world.joints().size(), before + 5);

    partner->destroy();
    // Back to the drag hand alone, although one of the joints was made by the maker and not by the
    // partner.
    EXPECT_EQ(scene.world.joints().size(), before);
    EXPECT_TRUE(maker->joints().empty()) << "the maker forgot the joint to the destroyed partner";
    EXPECT_TRUE(other->joints().empty());
    EXPECT_TRUE(first->clip->isDestroyed()) << "and its marker went with it";
    EXPECT_TRUE(second->clip->isDestroyed());
    EXPECT_EQ(partner->body, nullptr);
    EXPECT_EQ(partner->state, GameObject::DESTROYED);
    scene.update();
    scene.update();

    // Every destroy after the first does nothing, for the plain base and every kind above it.
    GameObject plain;
    // This object has no body, sprite or clip, so destroy must cope with all of them being null.
    plain.destroy();
    plain.destroy();
    maker->destroy();
    maker->destroy();
    EXPECT_EQ(maker->state, GameObject::DESTROYED);
}

TEST(GameObject, TheObjectPassUpdatesAMarkedObjectOnceThenDestroysIt) {
    struct Counted : DynamicGameObject {
        int updates = 0;
        void updateGameObject() override {
            ++updates;
            DynamicGameObject::updateGameObject();
        }
    };
    WorldScene scene;
    auto o = scene.box<Counted>(100, 100);
    // Marking destroys nothing yet. The first pass still updates the object and then destroys it;
    // the second finds an empty slot, so the count stays at 1.
    o->state = GameObject::MUST_BE_DESTROYED;
    scene.update();
    scene.update();
    EXPECT_EQ(o->updates, 1);
    EXPECT_TRUE(o->isDestroyed());
    // The slot is set to null rather than removed, so the places of other objects in the list do
    // not shift.
    EXPECT_EQ(scene.objects()[0], nullptr);
    EXPECT_EQ(o->x(), 0) << "the memory lives on, an inert object";
}

} // namespace
