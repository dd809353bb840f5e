/*
 * Builds a dynamic steel box from a placed clip and turns its first ignition into an explosion.
 * The constructor reads the clip's pose into a body, puts that body into the world and replaces
 * the clip with a picture of its own. Ignition then runs in one call: mark as burning, shake,
 * blast, count, and hand the box over for destruction through its state.
 */
#include "engine/explosive/ExplosiveBox.h"

#include "engine/BodyTypes.h"
#include "engine/GameConst.h"
#include "engine/RunContext.h"
#include "engine/Screen.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <cmath>
#include <stdexcept>

namespace {

std::shared_ptr<physics::Body> boxBody(const std::shared_ptr<display::DisplayObject>& placed) {
    // Without a placed clip the box stands at the origin, unturned.
    const double x = placed ? placed->x() : 0, y = placed ? placed->y() : 0;
    const double angle = placed ? placed->rotation() : 0;
    auto body = physics::Body::create(physics::BodyType::Dynamic, {x, y}, GameObject::transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("ExplosiveBox: the box's place is not a sane number");
    body->addShape(physics::Shape::box(ExplosiveBox::WIDTH, ExplosiveBox::HEIGHT, {}, 0, physics::Material::steel()));
    body->addType(BodyTypes::BUTTON_PUSHABLE);
    return body;
}

// Checked while the base's arguments are made, so a bad radius throws before the body joins the
// world.
double checkedRadius(double radius) {
    if (!(std::isfinite(radius) && radius > 0)) throw std::invalid_argument("ExplosiveBox: the radius must be above 0");
    return radius;
}

} // namespace

ExplosiveBox::ExplosiveBox(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip,
                           const std::string&, double r)
    : ExplosiveObject(std::move(id), boxBody(placedClip), nullptr, checkedRadius(r)) {
    if (world) world->addBody(body);
    // Only now may the clip go: boxBody has already read its pose.
    if (placedClip) placedClip->removeFromParent();
    auto picture = std::make_shared<display::Sprite>();
    const GameDataStore::FrameSet set = GameDataStore::setAt(GameDataStore::metals, PICTURE);
    // With an empty frame set the sprite stays empty, but the box still gets its clip.
    if (!set->isEmpty()) {
        auto frame = std::make_shared<display::Bitmap>(set->getFramePtr(0), true);
        frame->setX(set->getShift(0).x);
        frame->setY(set->getShift(0).y);
        picture->addChild(frame);
    }
    addCustomClip(std::make_shared<DrawCustomClip>(this, picture), Renderer::OBJECTS);
    fireTime = 0;
}

void ExplosiveBox::fireObject() {
    if (isFiring()) return;
    // Must come before explode: if this blast lights a second box whose own blast reaches back
    // here, the isFiring test above ends the loop instead of exploding again.
    setFiring();
    if (Screen* view = levelScreen) view->shake(SHAKE_TIMES, SHAKE_DISTANCE);
    explode();
    GameConst::explosionsCreated += 1;
    // Burnt away: the achievement of burnt objects counts dynamite, as the built-in levels hold it.
    RunContext::current().counters.burnedObjects += 1;
    state = MUST_BE_DESTROYED;
}
