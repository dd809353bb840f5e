/*
 * Makes one static body out of three polygons at the placed clip's position and angle, tags it as
 * spikes and adds a single picture for all three.
 */
#include "engine/SpikesObject.h"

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

SpikesObject::SpikesObject(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip)
    : AttachableGameObject(std::move(id)) {
    // Without a clip the spikes stand at (0, 0), unturned.
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;
    body = physics::Body::create(physics::BodyType::Static, {x, y}, transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("SpikesObject: its place is not a sane number");
    for (int j = 0; j < 3; ++j) {
        // The shift is 0, 21.3 and 42.6, which puts the tips at x = -21.3, 0 and 21.3: the middle
        // spike is centred on the body's origin.
        const double dx = SPACING * j;
        body->addShape(physics::Shape::polygon(
            {{-31.3 + dx, 20}, {-26.7 + dx, -4.3}, {-21.3 + dx, -19.1}, {-15.8 + dx, -4.3}, {-11.1 + dx, 20}},
            physics::Material::steel()));
    }
    body->addType(BodyTypes::SPIKES);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    addCustomClip(std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::spikes),
                                                   raster::BlendMode::Normal, this),
                  Renderer::OBJECTS);
}
