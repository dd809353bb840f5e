#include "engine/field/PropellerObject.h"

#include "art/Library.h"
#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The base, in the body's frame: the housing the wind blows out of (towards -y).
const std::vector<physics::Vec2> BASE{{-48, 5.3}, {-43, -12.7}, {-34, -21.7}, {34, -21.7}, {43, -12.7}, {48, 5.3}};
constexpr double FIELD_WIDTH = 80;

physics::Vec2 along(double distance, double degrees) {
    return GameConst::rotateVector({0, -distance}, degrees);
}

} // namespace

PropellerObject::PropellerObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite, double distance)
    : FieldObject(std::move(id), std::move(hitSprite)),
      length_(std::max(distance, MIN_DISTANCE) * MAX_DISTANCE / 100) {
    if (!sprite) throw std::invalid_argument("PropellerObject: no hit sprite");
    const physics::Vec2 at{sprite->x(), sprite->y()};
    const double angle = sprite->rotation();
    // 1. The base and the field, both turned to the element's angle about the base's point.
    body = physics::Body::create(physics::BodyType::Static, at, transformAngleToWorld(angle));
    fieldBody = physics::Body::create(physics::BodyType::Kinematic, at, transformAngleToWorld(angle));
    if (!body || !fieldBody) throw std::invalid_argument("PropellerObject: its place is not a sane number");
    body->addShape(physics::Shape::polygon(BASE, physics::Material::steel()));
    body->addType(BodyTypes::PROPELLER_BASE);
    setObjectOf(*body, this);
    auto field = physics::Shape::box(FIELD_WIDTH, length_, {0, -length_ / 2}, 0, physics::Material::steel());
    field->setSensor(true);
    fieldBody->addShape(field);
    if (world) {
        world->addBody(body);
        world->addBody(fieldBody);
    }
    // 2. The wind.
    formWindSprite(at, angle);
    // 3. The wind keeps the construction angle for good.
    veloVector = along(-FORCE, angle);
    forceVector = along(WIND_PUSH * Level::TIME_STEP, angle);
    // 4. The field.
    setUpField();
    // 5. The fan's picture, pulsing to say it can be clicked.
    addCustomClip(std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::propeller),
                                                   raster::BlendMode::Normal, this),
                  Renderer::OBJECTS);
    clip->blink();
}

void PropellerObject::formWindSprite(physics::Vec2 at, double angle) {
    tiles_ = static_cast<int>(std::ceil(length_ / TILE_LENGTH));
    const physics::Vec2 step = along(TILE_LENGTH, angle);
    physics::Vec2 p = at, end = at;
    for (int i = 0; i < tiles_; ++i) {
        auto tile = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::winds, 0),
                                                     raster::BlendMode::Normal, this);
        if (i == tiles_ - 1) {
            // Only the part of the last tile nearest the fan shows: the tile reaches from its point
            // back towards the fan, so the cut starts TILE_LENGTH - r from its point.
            const double r = length_ - TILE_LENGTH * (tiles_ - 1);
            auto mask = art::Library::instance().create("PropellerMaskSprite");
            mask->setY(TILE_LENGTH - r);
            mask->setHeight(r + 1);
            tile->sprite()->addChild(mask);
            tile->sprite()->setMask(mask);
            end = p + along(r - END_OVERLAP, angle);
            endTileHeight = r;
        }
        p += step;
        tile->sync(p.x, p.y, angle);
        addClipToLevel(tile, Renderer::WIND);
        fieldSprites.push_back(tile);
    }
    auto endPiece = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::winds, 1),
                                                     raster::BlendMode::Normal, this);
    endPiece->sync(end.x, end.y, angle);
    addClipToLevel(endPiece, Renderer::WIND);
    fieldSprites.push_back(endPiece);
}

void PropellerObject::syncWindSprites() {
    const physics::Vec2 at{sprite->x(), sprite->y()};
    const double angle = sprite->rotation();
    for (int i = 0; i < tiles_ && i < static_cast<int>(fieldSprites.size()); ++i) {
        const physics::Vec2 p = at + along(TILE_LENGTH * (i + 1), angle);
        fieldSprites[i]->sync(p.x, p.y, angle);
    }
    if (static_cast<int>(fieldSprites.size()) > tiles_) {
        const physics::Vec2 e = at + along(TILE_LENGTH * (tiles_ - 1) + endTileHeight - END_OVERLAP, angle);
        fieldSprites[tiles_]->sync(e.x, e.y, angle);
    }
}

void PropellerObject::onClick(display::Event* event) {
    FieldObject::onClick(event);
    if (isEnabled() && clip) clip->play();
    isClicked = true;
    if (isEnabled()) {
        renewSound();
    } else {
        stopSound();
    }
}

void PropellerObject::action(GameObject& drop) {
    // The drop keeps its speed; its course turns towards the wind (a drop at rest stays at rest).
    const double speed = drop.body->velocity().length();
    drop.body->setVelocity((drop.body->velocity() + veloVector).withLength(speed));
    drop.body->applyImpulse(forceVector);
}

void PropellerObject::updateGameObject() {
    FieldObject::updateGameObject();
    if (!body) return;
    // Off, the blades stop in the pose they have once the hit sprite shows its first frame.
    if (!isEnabled() && clip) {
        auto* hit = dynamic_cast<display::MovieClip*>(sprite.get());
        if (!hit || hit->currentFrame() <= 1) clip->stop();
    }
    if (!isDynamic) return;
    // Attached: it pushes itself away from its wind, along the way it faces now.
    if (isEnabled() && fieldBody)
        body->applyImpulse(physics::Vec2{0, 2 * dynamicPower}.rotated(fieldBody->angle()) * Level::TIME_STEP);
    syncWindSprites();
}

void PropellerObject::renewSound() {
    if (isEnabled()) loopSound("PropellerSound", 0.75);
}

void PropellerObject::onDestroy() {
    isClicked = false;
    FieldObject::onDestroy();
}
