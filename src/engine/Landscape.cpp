#include "engine/Landscape.h"

#include "engine/GameObjectList.h"
#include "platform/physics/Body.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <stdexcept>

Landscape::Landscape(std::shared_ptr<display::Sprite> /*levelSprite*/, GameObjectList& gameObjects,
                     Level& /*level*/, const xml::Element& /*levelXml*/)
    : gameObjects_(&gameObjects) {
    if (!world) throw std::logic_error("Landscape: the level's ground needs the physics world");
    body = physics::Body::create(physics::BodyType::Static, {0, 0});
    setObjectOf(*body, this);
    world->addBody(body);
}

GameObject* Landscape::getObjectById(std::string_view id) {
    if (gameObjects_)
        for (std::size_t i = 0; i < gameObjects_->size(); ++i)
            if (GameObject* o = gameObjects_->at(i); o && std::find(o->ids.begin(), o->ids.end(), id) != o->ids.end())
                return o;
    return this;
}

void Landscape::onDestroy() {
    gameObjects_ = nullptr;
    GameObject::onDestroy();
}
