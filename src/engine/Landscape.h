#pragma once
#include "engine/GameObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BitmapdataCustomClip;
class GameBlock;
class GameObjectList;
class Level;
class LevelBuild;

namespace display {
class Sprite;
}
namespace xml {
class Element;
}

// The level reader and the level's static ground. The Level constructor makes it once, after the
// level view exists; its constructor builds the whole scene from the LEVEL element in one pass, and
// afterwards it is the ground: a static body at (0, 0) without shapes, the fixed end of joints and
// rope ends whose object id resolves to nothing. It is never in the object list and never updated.
//
// Reading:
// 1. The whole element is validated first (LevelCheck): a level with a fault is refused with one
//    LevelXmlError naming the element, its id and the attribute, before anything is made.
// 2. The elements are built kind after kind in the fixed order of kinds (LevelPass, LEVEL_PASSES),
//    each kind's elements in document order: terrain with its edging baked into one picture,
//    decorations, liquid rectangles, ropes, joints (welds between blocks first, then the weld merge,
//    then every other joint), foreground art flattened into one picture, and a last update of every
//    block. Monster and professor looks are drawn here, and the level's monsters, monsters to feed
//    and total liquid are set.
// 3. Should anything fail while building, everything built so far is taken down again before the
//    error goes on: nothing of a refused level stays in the world or on the display.
//
// Adding an element kind (the object kinds of the later Parts): a kind registers itself in its own
// source file with a static LevelKinds::Entry (engine/landscape/LevelKinds.h): its pass in the fixed
// order, its vocabulary entry (attributes with bounds and defaults, which the validation and the
// editor share), its build (a function of LevelBuild and the element that returns the new object),
// and the facts the reader needs (looks drawn, monsters, the attribute counted as liquid, a static
// body, blocks that merge when welded). A kind whose element another kind's pass reads (the wooden
// blocks among GAME_BLOCK, the ropes of ROPE) registers a LevelKinds::Factory instead. Until an
// element's kind is registered the reader skips its elements with one message per kind, and joints
// and ropes that name one of them are skipped too.
class Landscape : public GameObject {
  public:
    // `levelSprite` is the level view's display container, `gameObjects` the level's object list
    // (not owned), `level` the level being built and `levelXml` its LEVEL element. LevelXmlError for
    // a level that cannot be built.
    Landscape(std::shared_ptr<display::Sprite> levelSprite, GameObjectList& gameObjects, Level& level,
              const xml::Element& levelXml);
    ~Landscape() override;

    // Every fault of a LEVEL element that the reader would refuse (LevelCheck::faults).
    static std::vector<std::string> faults(const xml::Element& levelXml);

    // The first object of the list, in creation order, whose ids hold exactly `id`; the ground (this)
    // when none does.
    GameObject* getObjectById(std::string_view id) const;

    // What the reader told the level designer while building: kinds it skipped, blocks of unknown code.
    const std::vector<std::string>& messages() const { return messages_; }
    void note(std::string message);

    // The layer of ENVIRONMENT art in the level's display container (its flat copy once built).
    std::shared_ptr<display::Sprite> blockLayer;
    // The baked terrain picture on layer WOOD of the level's renderer.
    std::shared_ptr<BitmapdataCustomClip> terrainClip;
    // The offset of the terrain picture's corner from the stage origin.
    int terrainX = 0, terrainY = 0;

  protected:
    // Lets go of the object list, then the base removal: the ground leaves the world with every
    // constraint on it.
    void onDestroy() override;

  private:
    void build(const xml::Element& levelXml);
    void buildKind(LevelBuild& b, const xml::Element& levelXml, std::string_view element);
    void buildTerrain(LevelBuild& b, const xml::Element& levelXml);
    void buildDecorations(const xml::Element& levelXml);
    void buildWaterBlocks(const xml::Element& levelXml);
    void buildJoints(const xml::Element& levelXml);
    void buildEnvironment(LevelBuild& b, const xml::Element& levelXml);
    void rollBack();
    // Whether a reference names an element whose kind is not built yet (joints to it are skipped).
    bool namesUnbuilt(const std::string& id) const;

    GameObjectList* gameObjects_;
    Level& level_;
    std::shared_ptr<display::Sprite> levelSprite_;
    std::vector<std::string> messages_;
    // Elements skipped because nothing builds their kind yet, by element name.
    std::map<std::string, int, std::less<>> skipped_;
    std::vector<std::string> unbuiltIds_;
    // The GAME_BLOCK blocks, in creation order (they merge their weld groups between the joint passes).
    std::vector<GameBlock*> gameBlocks_;
    // What the build put on the renderer and the display, for taking it down again.
    std::vector<std::shared_ptr<class CustomClip>> clips_;
    std::size_t firstObject_ = 0;
    int firstChild_ = 0;
};
