/*
 * Keeps a list of the drops inside a switchable field and acts on them at each update while the
 * field is on. Contacts fill and empty the list whether or not the field is on, so a drop already
 * inside is acted on as soon as it is switched on. The list holds plain pointers and owns nothing.
 */
#include "engine/field/FieldObject.h"

#include "engine/BodyTypes.h"
#include "game/display/render/CustomClip.h"
#include "platform/physics/Body.h"
#include "platform/physics/World.h"

#include <algorithm>

FieldObject::FieldObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite)
    : AttachableGameObject(std::move(id), nullptr, std::move(hitSprite)) {}

void FieldObject::setUpField() {
    if (fieldBody) {
        fieldBody->addType(BodyTypes::FIELD);
        setObjectOf(*fieldBody, this);
    }
    makeInteractive();
}

void FieldObject::onClick(display::Event*) {
    enabled_ = !enabled_;
    playSound("SwitchSound", 1);
}

void FieldObject::addObject(GameObject& drop) {
    if (!isDestroyed()) objects.push_back(&drop);
}

void FieldObject::removeObject(GameObject& drop) {
    if (!isDestroyed()) std::erase(objects, &drop);
}

void FieldObject::updateGameObject() {
    if (enabled_)
        for (GameObject* o : objects)
            if (o && !o->isDestroyed() && o->body) action(*o);
    // Runs after the actions, so in this update they still saw the field body at its former place.
    if (isDynamic && body && fieldBody) {
        fieldBody->setPosition(body->position());
        fieldBody->setAngle(body->angle());
    }
    for (const auto& picture : fieldSprites)
        if (picture) picture->setVisible(enabled_);
    AttachableGameObject::updateGameObject();
}

void FieldObject::onDestroy() {
    // The field body is this class's own, so it leaves the world here, before the base's teardown.
    if (fieldBody && fieldBody->isInWorld()) fieldBody->world()->removeBody(fieldBody);
    fieldBody.reset();
    for (const auto& picture : fieldSprites)
        if (picture) picture->destroy();
    fieldSprites.clear();
    objects.clear();
    AttachableGameObject::onDestroy();
}
