/*
 * Builds a block from its table entry and then runs its joints, welds and dragging. While the
 * level is set up, `addJoint` gathers weld partners and the place of the first motor pin. The
 * first update settles this once: a block with partners takes over their shapes, pictures, ropes
 * and ids and destroys them, and one without only draws its pin. From then on updates steer a
 * wheel's motor, and for plastic blocks switch the body between frozen and dynamic and put their
 * pivots in or out of the world to match.
 */
#include "engine/blocks/GameBlock.h"

#include "art/Library.h"
#include "engine/BodyTypes.h"
#include "engine/JointTypes.h"
#include "engine/level/Level.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/MotorJoint.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

using Code = GameBlock::Code;

// The last column is an index that starts again at 0 after the metal rows, since the two families
// read different frame sets. WHEEL has no "METAL" in its code, so its 5 counts on from the plastic
// rows.
constexpr std::array<Code, 15> CODES{{
    {"METAL_BLOCK1", Code::Box, 119, 58, {}, 0},
    {"METAL_BLOCK2", Code::Box, 58, 58, {}, 1},
    {"METAL_BLOCK3", Code::Circle, 38, 0, {}, 2},
    {"METAL_BLOCK4", Code::Triangle, 0, 0, {-40.95, -42.6, 43.2, 40.4, -40.95, 40.4}, 3},
    {"METAL_BLOCK5", Code::Triangle, 0, 0, {-41.95, 41.35, 0, -41.7, 41.95, 41.35}, 4},
    {"METAL_BLOCK6", Code::Box, 119.5, 31.3, {}, 5},
    {"METAL_BLOCK7", Code::Box, 239, 31.3, {}, 6},
    {"METAL_BLOCK8", Code::Box, 59, 59, {}, 7},
    {"METAL_BLOCK9", Code::Box, 119, 59, {}, 8},
    {"PLASTIC_BLOCK1", Code::Box, 60, 30, {}, 0},
    {"PLASTIC_BLOCK2", Code::Box, 90, 30, {}, 1},
    {"PLASTIC_BLOCK3", Code::Box, 180, 30, {}, 2},
    {"PLASTIC_BLOCK4", Code::Box, 240, 30, {}, 3},
    {"PLASTIC_BLOCK5", Code::Box, 110, 30, {}, 4},
    {"WHEEL", Code::Circle, 38, 0, {}, 5},
}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Runs in the constructor's initializer list, so an unknown code throws before any body exists and
// `code_` is bound to a real entry. That entry lives in the static table and outlives the blocks.
const Code& requireCode(std::string_view type) {
    if (const Code* c = GameBlock::codeOf(type)) return *c;
    throw std::invalid_argument("GameBlock: unknown block code \"" + std::string(type) + "\"");
}

// Goes by parts of the code, and whatever is neither metal nor wheel gets the plastic: as dense as
// rubber, but with low friction and no bounce.
physics::Material materialOf(std::string_view type) {
    if (contains(type, "METAL")) return physics::Material::steel();
    if (contains(type, "WHEEL")) return physics::Material::rubber();
    physics::Material plastic;
    plastic.elasticity = 0;
    plastic.dynamicFriction = 0.1;
    plastic.staticFriction = 0.1;
    plastic.density = physics::Material::rubber().density;
    plastic.rollingFriction = 0.1;
    return plastic;
}

std::shared_ptr<physics::Shape> shapeOf(const Code& c, const physics::Material& m) {
    switch (c.shape) {
    case Code::Box: return physics::Shape::box(c.width, c.height, {}, 0, m);
    case Code::Circle: return physics::Shape::circle(c.width, {}, m);
    case Code::Triangle:
        return physics::Shape::polygon({{c.points[0], c.points[1]}, {c.points[2], c.points[3]}, {c.points[4], c.points[5]}},
                                       m);
    }
    return nullptr;
}

// A transparent rectangle of the block's box, centred on the origin: the plastic block's mouse target.
std::shared_ptr<display::DisplayObject> hitRectangle(const Code& c) {
    auto r = art::Library::instance().create("EmptyRectangle");
    r->setScaleX(c.width / 100);
    r->setScaleY(c.height / 100);
    r->setAlpha(0);
    return r;
}

// Gives null for no body and for a body whose owner is some other kind of object, so callers need
// just one test.
GameBlock* blockOf(const std::shared_ptr<physics::Body>& body) {
    return body ? dynamic_cast<GameBlock*>(GameObject::objectOf(*body)) : nullptr;
}

} // namespace

const GameBlock::Code* GameBlock::codeOf(std::string_view type) {
    for (const Code& c : CODES)
        if (c.code == type) return &c;
    return nullptr;
}

// `type` is declared before `code_` and so is initialized first; `code_` is looked up from it, as
// `t` has been moved from by then. Without a placed clip the block starts at the origin, unturned.
GameBlock::GameBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, std::string t)
    : DynamicGameObject(std::move(id)), type(std::move(t)), code_(requireCode(type)) {
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;
    body = physics::Body::create(physics::BodyType::Dynamic, {x, y}, transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("GameBlock: the block's place is not a sane number");
    body->addShape(shapeOf(code_, materialOf(type)));
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    if (isPlastic()) {
        isDragable = true;
        holdsStillUntilGrabbed = true;
        auto hitArea = std::make_shared<display::Sprite>();
        hitArea->addChild(hitRectangle(code_));
        // The mouse target goes into the clip's parent, so this must come before the clip is
        // removed below, while it still has that parent.
        if (placedClip && placedClip->parent()) placedClip->parent()->addChild(hitArea);
        sprite = hitArea;
        makeInteractive();
    } else {
        body->addType(BodyTypes::BUTTON_PUSHABLE);
        body->addType(BodyTypes::PORTABLE);
    }
    if (placedClip) placedClip->removeFromParent();

    picture = std::make_shared<display::Sprite>();
    const GameDataStore::FrameSets& sets = contains(type, "METAL") ? GameDataStore::metals : GameDataStore::plastics;
    // An index beyond the loaded sets, or a set that is null or empty, leaves the picture without
    // a frame. The block still has its body and an empty container to which pins and merged
    // pictures can be added.
    if (code_.frameSet < static_cast<int>(sets.size()) && sets[code_.frameSet] && !sets[code_.frameSet]->isEmpty()) {
        const BitmapdataFrameSet& set = *sets[code_.frameSet];
        auto frame = std::make_shared<display::Bitmap>(set.getFramePtr(0), true);
        frame->setX(set.getShift(0).x);
        frame->setY(set.getShift(0).y);
        picture->addChild(frame);
    }
    addCustomClip(std::make_shared<DrawCustomClip>(this, picture), Renderer::OBJECTS);
    if (isPlastic()) clip->blink();
}

bool GameBlock::isPlastic() const {
    return contains(type, "PLASTIC");
}

bool GameBlock::isDynamic() const {
    return body && body->isDynamic();
}

bool GameBlock::isHeld() const {
    const Level* l = level;
    return l && l->hand && l->hand->isActive() && body && l->hand->bodyB() == body;
}

bool GameBlock::isConnectedToNonDynamic() const {
    // The joint itself may be out of the world: a frozen plank takes its pivots out, and that is
    // exactly when a wheel jointed to it must stand still.
    for (const JointRecord& r : jointData) {
        // A pin to the world is not counted, so a wheel pinned to nothing else keeps its motor
        // speed. Records emptied by a merge are skipped here too.
        if (!r.joint || !r.body2 || r.body2 == body || r.body2->isWorldStaticBody()) continue;
        if (r.body2->isInWorld() && !r.body2->isDynamic()) return true;
    }
    return false;
}

std::optional<GameObject::JointRecord> GameBlock::addJoint(physics::Vec2 anchor, std::string_view jointType,
                                                            std::shared_ptr<physics::Body> otherBody,
                                                            const JointRecord* shared) {
    GameBlock* partner = blockOf(otherBody);
    std::optional<JointRecord> made = DynamicGameObject::addJoint(anchor, jointType, otherBody, shared);
    // Only a weld to another GameBlock leads to a merge. A weld to the world or to an object of
    // another class stays an ordinary joint.
    if (jointType == JointTypes::WEILD && partner && partner != this) connectObjects.push_back(partner);
    if (jointType == JointTypes::MOTOR) {
        // The first motor joint fixes the pin's place and later ones leave it alone. Before the
        // first update the pin waits for the merge; after it, nothing else would draw it, so it is
        // drawn at once.
        if (!hasRevolute) {
            revolutePos = anchor;
            if (connectListGenerated) drawPin();
        }
        hasRevolute = true;
    }
    // A plastic block's first pivot also brings a motor joint at the same anchor. The nested call
    // sets `hasRevolute`, so further pivots add no second motor. The caller gets the record of the
    // pivot, not of the motor.
    if (jointType == JointTypes::REVOLUTE && isPlastic() && !hasRevolute) addJoint(anchor, JointTypes::MOTOR);
    return made;
}

void GameBlock::updateGameObject() {
    if (isDestroyed()) return;
    // Set anew at each update, so a wheel stops when a plank jointed to it freezes and turns again
    // once the plank is held.
    if (type == "WHEEL" && motor) motor->setRate(isConnectedToNonDynamic() ? 0 : motorSpeed);
    DynamicGameObject::updateGameObject();
    if (!connectListGenerated) {
        if (!connectObjects.empty()) {
            mergeWeldGroup();
        } else {
            connectListGenerated = true;
            if (hasRevolute) drawPin();
        }
    }
    if (!isDragable) return;
    // This order matters: `updateJoints` reads the body type that `freezeOrRelease` has just set.
    // The other way round, the pivots would lag one update behind the drag.
    freezeOrRelease();
    updateJoints();
    // `onRollOut` merely clears `isMouseOver`; the base class's roll-out waits until here. A block
    // that is being dragged therefore stays rolled over even if the mouse slips off it.
    if (hasRollOver && !isMouseOver && !isHeld()) {
        GameObject::onRollOut();
        hasRollOver = false;
    }
}

void GameBlock::freezeOrRelease() {
    if (!body) return;
    if (isHeld()) {
        if (!body->isDynamic()) body->setType(physics::BodyType::Dynamic);
        hasDrag = true;
    } else {
        if (body->type() != physics::BodyType::Kinematic) body->setType(physics::BodyType::Kinematic);
        // A kinematic body keeps moving at whatever velocity it has, so a plank let go in
        // mid-swing would drift on without these two resets.
        body->setAngularVelocity(0);
        body->setVelocity({0, 0});
    }
}

// Pivots taken out of the world stay in `jointData`, which is how they can be put back later.
// Welds and motors fail the cast and are left alone. A frozen plank jointed to a falling metal
// block loses the pivot although the other body could move, because `frozen` alone is enough.
void GameBlock::updateJoints() {
    if (!body || !world) return;
    const bool frozen = body->type() == physics::BodyType::Kinematic;
    for (const JointRecord& r : jointData) {
        auto pivot = std::dynamic_pointer_cast<physics::PivotJoint>(r.joint);
        if (!pivot || !pivot->bodyA() || !pivot->bodyB()) continue;
        const bool canMove = pivot->bodyA()->isDynamic() || pivot->bodyB()->isDynamic();
        if (frozen || !canMove)
            removeConstraint(pivot);
        else if (!pivot->isInWorld() && pivot->bodyA()->isInWorld() && pivot->bodyB()->isInWorld())
            world->addJoint(pivot);
    }
}

void GameBlock::onHandConnect() {
    DynamicGameObject::onHandConnect();
    // Done at once instead of at the next update, so the pivots are back in the world from the
    // moment the hand takes hold.
    if (body) body->setType(physics::BodyType::Dynamic);
    updateJoints();
}

void GameBlock::onRollOver(display::Event* event) {
    DynamicGameObject::onRollOver(event);
    isMouseOver = true;
    hasRollOver = true;
}

void GameBlock::onRollOut(display::Event*) {
    isMouseOver = false;
}

void GameBlock::mergeWeldGroup() {
    std::vector<GameBlock*> checked;
    // Walks over a copy, because `visit` appends to `connectObjects` and could reallocate it under
    // the loop. With A welded to B and B to C, A starts with {B} and ends with {B, C}.
    const std::vector<GameBlock*> partners = connectObjects;
    for (GameBlock* b : partners)
        visit(*b, checked);
    connectListGenerated = true;
    const std::vector<GameBlock*> group = connectObjects;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->isDestroyed() || group[i] == this) continue;
        absorb(*group[i]);
        if (i + 1 == group.size() && hasRevolute) drawPin();
    }
}

// Every block reachable through welds joins the group, of whichever draggability: a chain of welds
// stays one rigid piece.
void GameBlock::visit(GameBlock& b, std::vector<GameBlock*>& checked) {
    // Welds can form a ring, such as A to B and back to A; without this test the recursion would
    // not end.
    if (std::find(checked.begin(), checked.end(), &b) != checked.end()) return;
    checked.push_back(&b);
    if (!b.isDestroyed() && &b != this && std::find(connectObjects.begin(), connectObjects.end(), &b) == connectObjects.end())
        connectObjects.push_back(&b);
    // Copied because `b` may be this very block, reached again through a ring, and its list can
    // grow during the recursion.
    const std::vector<GameBlock*> next = b.connectObjects;
    for (GameBlock* n : next)
        visit(*n, checked);
}

void GameBlock::absorb(GameBlock& b) {
    if (!body || !b.body) return;
    // Both values are taken before anything moves and serve the shapes, the picture and the mouse
    // target alike. With this body at (100, 50) unturned and the other at (160, 50), `at` is (60,
    // 0) and `turn` is 0.
    const double turn = b.body->angle() - body->angle();
    const physics::Vec2 at = body->worldToLocal(b.body->position());
    // The shape moves over into this body's frame, keeping its material.
    const std::vector<std::shared_ptr<physics::Shape>> shapes = b.body->shapes();
    for (const auto& shape : shapes) {
        b.body->removeShape(shape);
        shape->transform(turn, at);
        body->addShape(shape);
    }
    // The picture joins this one at the same place relative to it.
    if (b.picture) {
        b.picture->removeFromParent();
        b.picture->setX(at.x);
        b.picture->setY(at.y);
        b.picture->setRotation(turn * GameConst::RAD_TO_DEG);
        picture->addChild(b.picture);
    }
    // Pressing any part of a merged plastic group reaches this block.
    if (sprite && b.sprite) {
        auto* hitArea = dynamic_cast<display::Sprite*>(sprite.get());
        auto part = hitRectangle(b.code_);
        part->setX(at.x);
        part->setY(at.y);
        part->setRotation(turn * GameConst::RAD_TO_DEG);
        if (hitArea) hitArea->addChild(part);
    }
    // Ropes tied to the absorbed block stay tied, now to this body, at the same point.
    for (const std::shared_ptr<physics::Joint>& j : b.ropeJoints) {
        auto pivot = std::dynamic_pointer_cast<physics::PivotJoint>(j);
        if (!pivot) continue;
        if (pivot->bodyA() == b.body) {
            // The anchor goes through world coordinates so that the rope's end does not jump. In
            // the example above, an anchor at (10, 0) on the absorbed body lies at (170, 50) in
            // the world and becomes (70, 0) here.
            const physics::Vec2 p = b.body->localToWorld(pivot->anchorA());
            pivot->setBodyA(body);
            pivot->setAnchorA(body->worldToLocal(p));
        } else if (pivot->bodyB() == b.body) {
            const physics::Vec2 p = b.body->localToWorld(pivot->anchorB());
            pivot->setBodyB(body);
            pivot->setAnchorB(body->worldToLocal(p));
        } else {
            continue;
        }
        ropeJoints.push_back(pivot);
    }
    b.ropeJoints.clear();
    // A weld this block made keeps its marker on the merged body; the weld itself goes with the
    // absorbed body.
    for (JointRecord& r : jointData)
        if (r.body2 == b.body && r.clip) {
            // The joint must leave the world before the record lets go of it. The emptied record
            // stays for its marker, and the loops over `jointData` skip it because its joint is
            // null.
            removeConstraint(r.joint);
            r.joint.reset();
            r.body2.reset();
        }
    ids.insert(ids.end(), b.ids.begin(), b.ids.end());
    b.ids.clear();
    // Comes last, when shapes, picture, ropes and ids have all been handed over.
    b.destroy();
}

void GameBlock::drawPin() {
    if (isPlastic() || !revolutePos || !body || !picture) return;
    // The stored anchor is a world position. Converting it into the body's frame lets the pin move
    // and turn with the picture it is added to.
    const physics::Vec2 at = body->worldToLocal(*revolutePos);
    auto pin = art::Library::instance().create(PIN_ART);
    pin->setX(at.x);
    pin->setY(at.y);
    picture->addChild(pin);
}
