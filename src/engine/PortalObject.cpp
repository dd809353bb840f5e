/*
 * Builds two static sensor bodies with a ring picture each, and answers where an object entering
 * one mouth should come out. The first mouth uses the inherited body and clip; the second lives in
 * body2 and clip2, so this class must itself move its picture, join it and release it. The field
 * animations hang under the rings and are shown and hidden as a pair. Joining a mouth makes it
 * dynamic, after which its ring follows the body.
 */
#include "engine/PortalObject.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "engine/JointTypes.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WeldJoint.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

std::shared_ptr<BitmapDrawClip> rotatingClip(const GameDataStore::FrameSet& set, ClipOwner* owner,
                                             const PortalObject::Mouth& m) {
    auto c = std::make_shared<BitmapDrawClip>(DevicePictures::set(set), raster::BlendMode::Normal, owner);
    c->sync(m.x, m.y, m.angle);
    return c;
}

} // namespace

PortalObject::PortalObject(std::string id, int type, Mouth first, Mouth second)
    : AttachableGameObject(std::move(id)) {
    body = mouth(first);
    body2 = mouth(second);
    // Any type other than 1 gets look 0. If the portals table is too short for the look, the ring
    // is drawn from an empty frame set.
    const std::size_t look = type == 1 ? 1 : 0;
    const GameDataStore::FrameSet ring =
        look < GameDataStore::portals.size() ? DevicePictures::set(GameDataStore::portals[look], 0)
                                             : DevicePictures::empty();
    addCustomClip(rotatingClip(ring, this, first), Renderer::PORTAL);
    clip2 = rotatingClip(ring, this, second);
    addClipToLevel(clip2, Renderer::PORTAL);
    // The field animations are children of the rings (drawn at their mouths), hidden until a teleport.
    auto field = [this](const Mouth& m) {
        auto c = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::portalField),
                                                  raster::BlendMode::Normal, this);
        c->sprite()->setRotation(m.angle);
        c->setVisible(false);
        return c;
    };
    fieldSprite1 = field(first);
    fieldSprite2 = field(second);
    clip->addChild(fieldSprite1);
    clip2->addChild(fieldSprite2);
}

std::shared_ptr<physics::Body> PortalObject::mouth(const Mouth& m) {
    // Both mouths start out static and stay put until addJoint() turns one dynamic.
    auto b = physics::Body::create(physics::BodyType::Static, {m.x, m.y}, transformAngleToWorld(m.angle));
    if (!b) throw std::invalid_argument("PortalObject: a mouth's place is not a sane number");
    auto sensor = physics::Shape::circle(RADIUS, {0, CENTRE_Y}, physics::Material::steel());
    sensor->setSensor(true);
    b->addShape(sensor);
    b->addType(BodyTypes::PORTAL);
    // Both bodies name this portal as their owner, so a contact at either mouth leads to the same
    // object.
    setObjectOf(*b, this);
    if (world) world->addBody(b);
    return b;
}

physics::Vec2 PortalObject::otherMouthPosition(const physics::Body& m) const {
    // Any body that is not the first counts as the second mouth. If the opposite mouth is gone,
    // the result is the given mouth's own position.
    const auto& other = &m == body.get() ? body2 : body;
    return other ? other->position() : m.position();
}

void PortalObject::playAnim() {
    // Testing one field is enough, since both are switched together. A teleport during the
    // animation lets it run on and only adds the sound.
    if (fieldSprite1 && !fieldSprite1->visible()) {
        for (const auto& f : {fieldSprite1, fieldSprite2}) {
            f->setVisible(true);
            f->playFrom(0);
        }
    }
    playSound("TeleportSound", 1);
}

std::optional<GameObject::JointRecord> PortalObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                               std::shared_ptr<physics::Body> otherBody,
                                                               const JointRecord*) {
    if (!body || !body2 || !world) return std::nullopt;
    // With mouths at x 0 and 100, an anchor at x 40 compares 60 <= 40 and takes the first; at x 50
    // the distances are equal and the second wins.
    const bool second = (body2->position() - anchor).length() <= (body->position() - anchor).length();
    const std::shared_ptr<physics::Body>& m = second ? body2 : body;
    // A static body would not give way to a joint, so the chosen mouth has to become dynamic; the
    // other keeps its type.
    if (m->type() != physics::BodyType::Dynamic) m->setType(physics::BodyType::Dynamic);
    std::shared_ptr<physics::Joint> joint;
    if (type == JointTypes::MOTOR) {
        // A motor joint pins the mouth to the world's static body and needs no otherBody, unlike
        // the two kinds below.
        joint = physics::PivotJoint::create(world->staticBody(), m, anchor, m->worldToLocal(anchor));
    } else if (otherBody && type == JointTypes::REVOLUTE) {
        joint = physics::PivotJoint::create(m, otherBody, m->worldToLocal(anchor), otherBody->worldToLocal(anchor));
        joint->setIgnoreContacts(true);
    } else if (otherBody && type == JointTypes::WEILD) {
        // The weld takes the present difference of angles as its rest angle, so nothing snaps
        // round on joining: 0.5 and 0.2 rad give 0.3.
        joint = physics::WeldJoint::create(m, otherBody, m->worldToLocal(anchor), otherBody->worldToLocal(anchor),
                                           otherBody->angle() - m->angle());
        joint->setIgnoreContacts(true);
    }
    if (joint) world->addJoint(joint);
    return std::nullopt;
}

void PortalObject::updateGameObject() {
    AttachableGameObject::updateGameObject();
    // Frames count from 0 here, so a clip of 10 frames is hidden once it reaches frame 9. The
    // first field decides for both.
    if (fieldSprite1 && fieldSprite1->visible() &&
        fieldSprite1->currentFrame() >= fieldSprite1->totalFrames() - 1) {
        fieldSprite1->setVisible(false);
        fieldSprite2->setVisible(false);
    }
    synchronizeSprite(body2.get(), nullptr, clip2.get());
}

void PortalObject::onDestroy() {
    // The second mouth's parts are released here, before the inherited cleanup. Its joints go
    // first, then the body leaves the world it is in; the emptied pointers are what addJoint() and
    // otherMouthPosition() test for.
    if (clip2) clip2->destroy();
    clip2.reset();
    fieldSprite1.reset();
    fieldSprite2.reset();
    if (body2) {
        for (const auto& joint : body2->joints())
            removeConstraint(joint);
        if (body2->isInWorld()) body2->world()->removeBody(body2);
    }
    body2.reset();
    AttachableGameObject::onDestroy();
}
