/*
 * Builds a static body from two steel shapes, a base and a bouncy top, at the pose of the placed
 * clip, and shows a picture that rests on its first frame. The top carries the contact type and
 * the restitution, and onObjectTouch() replays the picture.
 */
#include "engine/jump/ElasticBlock.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

ElasticBlock::ElasticBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip)
    : AttachableGameObject(std::move(id)) {
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;
    body = physics::Body::create(physics::BodyType::Static, {x, y}, transformAngleToWorld(angle));
    // An unusable pose stops construction here, before anything has entered the world.
    if (!body) throw std::invalid_argument("ElasticBlock: its place is not a sane number");
    body->addShape(physics::Shape::box(80, 14, {}, 0, physics::Material::steel()));
    // Narrower than the base and centred 15 px above it in the body's own frame, so it turns with
    // the pad.
    auto top = physics::Shape::box(70, 17, {0, -15}, 0, physics::Material::steel());
    top->setContactRestitution(RESTITUTION);
    top->addType(BodyTypes::ELASTIC_BLOCK);
    body->addShape(top);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    // The clip served just to give the pose, which has been read above.
    if (placedClip) placedClip->removeFromParent();
    auto picture = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::elastic),
                                                    raster::BlendMode::Normal, this);
    // Together these hold frame 0 until the first touch and the last frame after each replay.
    picture->setStopAfterEnd(true);
    picture->stopAt(0);
    addCustomClip(picture, Renderer::OBJECTS);
}

void ElasticBlock::onObjectTouch() {
    if (clip) clip->playFrom(0);
}
