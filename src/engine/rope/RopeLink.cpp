/*
 * Builds the box body of a rope link and keeps its end pieces where the body is. A link starts
 * with no end pieces: addConnectSprite adds a place for one, setConnectClip gives the place added
 * last its clip, and each update moves the clips after the base class has done its own work.
 */
#include "engine/rope/RopeLink.h"

#include "engine/contact/MonsterContact.h"
#include "engine/rope/ChainRope.h"
#include "game/display/render/CustomClip.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

// The box is longer than the link's spacing: a spacing of 20 gives a box of 24, which reaches 2
// past each end, so two neighbours in line overlap by 4.
std::shared_ptr<physics::Body> linkBody(const RopeLink::Shape& s) {
    auto body = physics::Body::create(physics::BodyType::Dynamic, s.position, s.angle);
    if (!body) throw std::invalid_argument("RopeLink: the link's place is not a sane number");
    physics::Material m;
    m.elasticity = RopeLink::ELASTICITY;
    m.dynamicFriction = RopeLink::FRICTION;
    m.staticFriction = RopeLink::FRICTION;
    m.density = RopeLink::DENSITY;
    body->addShape(physics::Shape::box(s.cWidth * RopeLink::OVERLAP, s.cHeight, {}, 0, m));
    return body;
}

} // namespace

RopeLink::RopeLink(const Shape& shape, ChainRope& rope) : FiringDynamicObject("", linkBody(shape)), rope_(&rope) {
    setObjectOf(*body, this);
    if (world) world->addBody(body);
}

void RopeLink::addConnectSprite(bool isStart) {
    // The link's x axis runs from the rope's start to its end, so the start piece sits at a
    // negative x.
    ends_.push_back({{isStart ? -connectDistance() : connectDistance(), 0}, nullptr});
}

const std::shared_ptr<CustomClip>& RopeLink::connectClip() const {
    static const std::shared_ptr<CustomClip> none;
    return ends_.empty() ? none : ends_.front().clip;
}

physics::Vec2 RopeLink::connectShift() const {
    return ends_.empty() ? physics::Vec2{} : ends_.front().shift;
}

// Does nothing unless addConnectSprite came first. Taking the last place lets a link that carries
// both pieces get them in turn.
void RopeLink::setConnectClip(std::shared_ptr<CustomClip> piece) {
    if (ends_.empty()) return;
    ends_.back().clip = std::move(piece);
    addClipToLevel(ends_.back().clip, Renderer::MONSTERS);
    syncConnectClip();
}

void RopeLink::syncConnectClip() {
    if (!body) return;
    for (const EndPiece& end : ends_)
        if (end.clip) {
            const physics::Vec2 p = body->localToWorld(end.shift);
            end.clip->setPos(p.x, p.y);
        }
}

int RopeLink::pictureLayer() const {
    return endIsMonster(true) || endIsMonster(false) ? Renderer::MONSTERS - 1 : Renderer::MONSTERS;
}

// Reads the rope's end objects, so the rope must have set them before it makes links that ask for
// their layer while being built.
bool RopeLink::endIsMonster(bool isStart) const {
    return dynamic_cast<const MonsterContact*>(isStart ? rope_->object1 : rope_->object2) != nullptr;
}

void RopeLink::updateGameObject() {
    FiringDynamicObject::updateGameObject();
    syncConnectClip();
}

void RopeLink::onDestroy() {
    FiringDynamicObject::onDestroy();
    for (const EndPiece& end : ends_)
        if (end.clip) end.clip->destroy();
}
