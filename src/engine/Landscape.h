#pragma once
#include "engine/GameObject.h"

#include <memory>
#include <string_view>

class GameObjectList;
class Level;

namespace display {
class Sprite;
}
namespace xml {
class Element;
}

// The level reader and the level's static ground: a world object whose body is a static body at
// (0, 0) without shapes, the fixed end of joints and rope ends whose object id resolves to nothing.
// The Level constructor makes it once, after the level view exists; it is never in the object list
// and never updated. Reading the level XML's object elements into world objects (appending them to
// the object list and setting the level's monsters, monsters to feed and total liquid) is built on
// this class by the level reader.
class Landscape : public GameObject {
  public:
    // `levelSprite` is the level view's display container, `gameObjects` the level's object list
    // (not owned), `level` the level being built and `levelXml` its LEVEL element.
    Landscape(std::shared_ptr<display::Sprite> levelSprite, GameObjectList& gameObjects, Level& level,
              const xml::Element& levelXml);

    // The first object of the list, in creation order, whose ids hold exactly `id`; the ground (this)
    // when none does.
    GameObject* getObjectById(std::string_view id);

  protected:
    // Lets go of the object list, then the base removal: the ground leaves the world with every
    // constraint on it.
    void onDestroy() override;

  private:
    GameObjectList* gameObjects_;
};
