/*
 * Keeps a sprite and a clip on the pose of a physics body. The body leads and the pictures follow:
 * synchronizeSprite() copies position and angle one way, both when a clip is added and after each
 * base update.
 */
#include "engine/DynamicGameObject.h"

#include "game/display/render/CustomClip.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"

DynamicGameObject::DynamicGameObject(std::string id, std::shared_ptr<physics::Body> b,
                                     std::shared_ptr<display::DisplayObject> s)
    : GameObject(std::move(id)) {
    body = std::move(b);
    sprite = std::move(s);
}

void DynamicGameObject::addCustomClip(std::shared_ptr<CustomClip> c, int layer) {
    GameObject::addCustomClip(std::move(c), layer);
    // Places the new clip at once instead of leaving it elsewhere until the next update.
    synchronizeSprite(body.get(), sprite.get(), clip.get());
}

void DynamicGameObject::updateGameObject() {
    GameObject::updateGameObject();
    synchronizeSprite(body.get(), sprite.get(), clip.get());
}

bool DynamicGameObject::checkPosition() const {
    display::Point p{x(), y()};
    // The sprite may sit in a shifted container, so its origin is converted to stage coordinates.
    if (sprite) p = sprite->localToGlobal({0, 0});
    // The limits are strict: x = -70 is still inside.
    return p.x < -OFF_SCREEN_MARGIN || p.x > SCREEN_W + OFF_SCREEN_MARGIN || p.y < -OFF_SCREEN_MARGIN ||
           p.y > SCREEN_H + OFF_SCREEN_MARGIN;
}

void DynamicGameObject::synchronizeSprite(const physics::Body* b, display::DisplayObject* displayObject,
                                          CustomClip* c) const {
    if (!b || isTeleporting()) return;
    const physics::Vec2 p = b->position();
    const double angle = transformAngle(b->angle());
    if (displayObject) {
        displayObject->setX(p.x);
        displayObject->setY(p.y);
        displayObject->setRotation(angle);
    }
    if (c) c->sync(p.x, p.y, angle);
}
