#pragma once
#include "platform/physics/Vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class GameObjectList;
class Landscape;
class Level;

namespace display {
class DisplayObject;
class Sprite;
} // namespace display
namespace xml {
class Element;
}

// What the level reader hands a kind's build (LevelKind::build): the level being built, its display
// container and the reader's layers, the placed clip, the id look-up, the look drawn for the element,
// and the attribute values through the level vocabulary. Valid only during the build.
class LevelBuild {
  public:
    LevelBuild(Landscape& landscape, Level& level, GameObjectList& objects,
               std::shared_ptr<display::Sprite> container, std::shared_ptr<display::Sprite> blockLayer);

    Landscape& landscape() const { return landscape_; }
    Level& level() const { return level_; }
    GameObjectList& objects() const { return objects_; }
    // The level's display container (the level view's sprite, above the renderer).
    const std::shared_ptr<display::Sprite>& container() const { return container_; }
    // The reader's layer of foreground art, below every placed clip.
    const std::shared_ptr<display::Sprite>& blockLayer() const { return blockLayer_; }
    // The terrain mask while the terrain pass runs (DBLOCK pieces add their rectangles to it).
    const std::shared_ptr<display::Sprite>& terrainMask() const { return terrainMask_; }
    void setTerrainMask(std::shared_ptr<display::Sprite> mask) { terrainMask_ = std::move(mask); }

    // Attribute values of the element, read through its kind's vocabulary (the fallback when absent).
    static double number(const xml::Element& element, std::string_view name);
    static bool flag(const xml::Element& element, std::string_view name);
    static std::string text(const xml::Element& element, std::string_view name);

    // The placed clip of an element: a new plain clip, or an instance of the art `art`, at the
    // element's x, y turned by its angle, added on top of the display container unless `add` is false.
    std::shared_ptr<display::DisplayObject> placedClip(const xml::Element& element, const std::string& art = {},
                                                       bool add = true) const;
    // The same at a given place and turn.
    std::shared_ptr<display::DisplayObject> placedClip(const std::string& art, double x, double y, double angle,
                                                       bool add = true) const;

    // The first object of the list whose ids hold exactly `id`; the ground when none does.
    GameObject* getObjectById(std::string_view id) const;
    // The objects named by a list of ids separated by "," (each piece looked up as it stands: a
    // blank after a comma is part of the next id); pieces that name no object are left out.
    std::vector<GameObject*> objectsByIds(std::string_view list) const;

    // The ends and points of a ROPE element, as the reader resolves them for the rope kind: each end
    // by its id (the ground when it finds nothing), already made dynamic when it is attachable; the
    // first NODE is the start, the last the end, those between the inner points.
    struct RopePath {
        GameObject* object1;
        GameObject* object2;
        physics::Vec2 start, end;
        std::vector<physics::Vec2> inner;
    };
    RopePath ropePath(const xml::Element& rope) const;

    // The look drawn for the element being built (kinds with looks).
    int look() const { return look_; }
    void setLook(int look) { look_ = look; }
    // A message of the build for the level designer: the reader prints it and keeps it.
    void note(std::string message) const;

  private:
    Landscape& landscape_;
    Level& level_;
    GameObjectList& objects_;
    std::shared_ptr<display::Sprite> container_;
    std::shared_ptr<display::Sprite> blockLayer_;
    std::shared_ptr<display::Sprite> terrainMask_;
    int look_ = 0;
};
