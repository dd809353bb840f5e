/*
 * Builds a candle from one dynamic body with five solid polygons and a separate flame shape that
 * is kept for the object's whole life. onClick() flips isEnabled_ and brings the picture, the
 * flame's place on the body and the looping sound into line with it. The two pictures sit in a
 * StateClip whose order must match PICTURE_UNLIT and PICTURE_LIT.
 */
#include "engine/CandleObject.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/StateClip.h"
#include "game/sound/SoundManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>
#include <vector>

namespace {

using Outline = std::vector<physics::Vec2>;

// The candle in its body's frame (y down): foot, barrel, neck, joint piece and nozzle.
const std::vector<Outline> PARTS{
    {{-14, 27}, {-12, 21}, {16, 21}, {17, 27}},
    {{-12, 21}, {-12, -9}, {-3, -12}, {8, -12}, {16, -9}, {16, 21}},
    {{-3, -12}, {-3, -19}, {8, -19}, {8, -12}},
    {{-9, -15}, {-9, -20}, {-3, -19}, {-3, -15}},
    {{-22, -12}, {-22, -23}, {-12, -23}, {-9, -20}, {-9, -15}, {-12, -12}},
};
// The flame: x from -122 to -22, y from -21 to -13.
const Outline FLAME{{-122, -21}, {-22, -21}, {-22, -13}, {-122, -13}};

// Takes the points by value, so the shared constants stay unmirrored. Only x changes sign: the
// flame's -122 to -22 becomes 22 to 122. The mirrored points then run round the outline in the
// opposite direction.
Outline mirroredIf(bool mirror, Outline points) {
    if (mirror)
        for (physics::Vec2& p : points)
            p.x = -p.x;
    return points;
}

} // namespace

// The comparison is exact: -1 mirrors, while -0.5 does not.
CandleObject::CandleObject(std::string id, std::shared_ptr<display::DisplayObject> touchSprite, double scaleX)
    : DynamicGameObject(std::move(id)), mirrored_(scaleX == -1) {
    if (!touchSprite) throw std::invalid_argument("CandleObject: no touch sprite");
    // 1, 3. The body at the sprite's place and turn.
    body = physics::Body::create(physics::BodyType::Dynamic, {touchSprite->x(), touchSprite->y()},
                                 transformAngleToWorld(touchSprite->rotation()));
    if (!body) throw std::invalid_argument("CandleObject: its place is not a sane number");
    for (const Outline& part : PARTS)
        body->addShape(physics::Shape::polygon(mirroredIf(mirrored_, part), physics::Material::steel()));
    physics::Material flame = physics::Material::glass();
    // The flame reaches far out on one side; the tiny density keeps any weight it adds from
    // tipping the candle when lit.
    flame.density /= FLAME_LIGHTNESS;
    fireShape_ = physics::Shape::polygon(mirroredIf(mirrored_, FLAME), flame);
    // A sensor reports overlaps but does not push, so objects can pass through the flame.
    fireShape_->setSensor(true);
    // 2. A mirrored candle's click target is mirrored too.
    if (mirrored_) touchSprite->setScaleX(-1);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    sprite = std::move(touchSprite);
    // 4. Unlit at the start: the flame is kept off the body.
    fireShape_->addType(BodyTypes::FIRING_OBJECT);
    body->addType(BodyTypes::PORTABLE);
    body->addType(BodyTypes::BUTTON_PUSHABLE);
    // 5. The picture: unlit, lit.
    std::vector<std::shared_ptr<CustomClip>> states;
    // The index is both the picture set and the state number: 0 unlit, 1 lit.
    for (std::size_t s = 0; s < 2; ++s) {
        auto state = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::candles, s),
                                                      raster::BlendMode::Normal, this);
        // The body's pose carries no mirroring, so each picture is flipped on its own sprite.
        if (mirrored_) state->sprite()->setScaleX(-1);
        states.push_back(state);
    }
    addCustomClip(std::make_shared<StateClip>(this, std::move(states)), Renderer::OBJECTS);
    synchronizeSprite(body.get(), sprite.get(), clip.get());
    // 6.
    makeInteractive();
    clip->blink();
}

StateClip* CandleObject::picture() const {
    // Gives null when there is no clip or it is of another kind, so callers check the result.
    return dynamic_cast<StateClip*>(clip.get());
}

void CandleObject::onClick(display::Event* event) {
    DynamicGameObject::onClick(event);
    // If the candle is destroyed once the base handling returns, nothing is toggled and no sound
    // starts.
    if (isDestroyed()) return;
    isEnabled_ = !isEnabled_;
    if (StateClip* p = picture()) p->setState(isEnabled_ ? PICTURE_LIT : PICTURE_UNLIT);
    if (body) {
        // Removing first in both cases keeps the flame from being added twice; putting out needs
        // only the removal.
        body->removeShape(fireShape_);
        if (isEnabled_) body->addShape(fireShape_);
    }
    isClicked = true;
    SoundManager* sound = SoundManager::instance();
    // The loop starts only with effects on, but putting the candle out stops it whatever the
    // setting.
    if (isEnabled_ && sound && sound->fxOn()) {
        renewSound();
    } else if (!isEnabled_) {
        stopSound();
    }
    playSound("SwitchSound");
}

void CandleObject::renewSound() {
    // Checks the state itself, so a call on an unlit candle starts no loop.
    if (isEnabled_) loopSound("FlameLoop2Sound", FLAME_SOUND_VOLUME);
}

void CandleObject::onDestroy() {
    // The flag is shared by all candles, so destroying one also clears a click made on another.
    isClicked = false;
    DynamicGameObject::onDestroy();
}
