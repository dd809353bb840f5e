#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/RunContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace display {
class Sprite;
}

// The solid, non-burning blocks of a level: nine metal shapes and the rubber wheel, which are plain
// dynamic bodies that fall, roll, press buttons and pass portals (a wheel may carry a motor), and
// five plastic planks, which the player moves: a plank stands frozen (kinematic) until the drag
// hand takes it, moves with the hand while held and freezes again where it is let go; a plank with
// a pivot is pinned to the world at the pivot and only turns about it. Blocks welded to each other
// in the level XML become one body at the first update of the block created first.
class GameBlock : public DynamicGameObject {
  public:
    struct Code {
        std::string_view code;
        enum Shape { Box, Circle, Triangle } shape;
        // Box: width and height; circle: the radius in `width`.
        double width, height;
        // Triangle points, in the body's frame.
        double points[6];
        // Metal codes index `metals` of the art cache, the others `plastics`.
        int frameSet;
    };
    // Every block code the blocks know (GAME_BLOCK's `type`, "METAL_BLOCK8" and "METAL_BLOCK9" for
    // BOX_METAL), or none.
    static const Code* codeOf(std::string_view type);
    // The art of the pin drawn at a block's first pin to the world.
    static constexpr const char* PIN_ART = "RopeClipSprite";

    // Set whenever an update finds a plastic block held by the drag hand (the tutorial reads it).
    static constinit inline bool& hasDrag = RunContext::current().tutorialFlags.blockDragged;

    // `placedClip` stands at the element's position and turn in the level's display container; the
    // block takes its pose and removes it. `type` must be a known code (std::invalid_argument).
    GameBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, std::string type);

    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    void updateGameObject() override;
    void onRollOver(display::Event* event = nullptr) override;
    void onRollOut(display::Event* event = nullptr) override;
    void onHandConnect() override;
    // Puts the block's pivots (to other objects, and its pin to the world) into the world while the
    // block can move, and takes them out while it is frozen.
    void updateJoints();

    // The code contains "PLASTIC": the player drags it.
    bool isPlastic() const;
    // The body is dynamic (a plastic block: held).
    bool isDynamic() const;
    // Some joint of the block (not its own pin to the world) has another body that is in the world
    // and not dynamic: static, or a plastic block that nobody holds.
    bool isConnectedToNonDynamic() const;
    // The drag hand of the level is active and holds this block.
    bool isHeld() const;

    const std::string type;
    // First the weld partners as the joints arrive; after the first update, the whole weld group.
    std::vector<GameBlock*> connectObjects;
    bool connectListGenerated = false;
    bool hasRevolute = false;
    std::optional<physics::Vec2> revolutePos;
    bool isMouseOver = false;
    bool hasRollOver = false;
    // The picture: frame 0 of the code's set at its shift, in a container the clip draws.
    std::shared_ptr<display::Sprite> picture;

  private:
    void mergeWeldGroup();
    void visit(GameBlock& block, std::vector<GameBlock*>& checked);
    void absorb(GameBlock& other);
    void drawPin();
    void freezeOrRelease();

    const Code& code_;
};
