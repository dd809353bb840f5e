#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/RunContext.h"
#include "engine/SlidingPart.h"

#include <memory>
#include <optional>
#include <string>

class StateClip;

// The pusher: a base and a plate; each click while it rests shoots the plate 80 px out from the
// base's centre at 500 px/s and brings it back the same way, striking whatever lies in front. Both
// bodies are kinematic; attached to something, the base turns dynamic and the plate keeps to it
// wherever it is carried, resting against it and striking along its axis.
class JumpObject : public AttachableGameObject {
  public:
    // Plate speed in px/s and how far out from the base's centre the stroke turns.
    static constexpr double SPEED = 500;
    static constexpr double STROKE = 80;
    // Where the plate rests, from the base's centre: as built, and held against an attached base.
    static constexpr double REST = 8.5;
    static constexpr double HOLD = 8;
    // The base body stands this far below the element's point (not turned).
    static constexpr double BASE_DROP = 0.5;

    // Set by every click on a pusher, an ignored one too; cleared when a pusher is destroyed (the
    // tutorial hints read it).
    static constinit inline bool& isClicked = RunContext::current().tutorialFlags.jumpClicked;

    // `hitSprite` (JumpTouchSprite) stands at the element's place and turn in the level's display container.
    JumpObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite);

    // A body jointed to the pusher joins JUMP_GROUP (it never touches any pusher), then as the base.
    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    // Starts a stroke when the plate rests; ignored (but noted in isClicked) while it moves.
    void onClick(display::Event* event = nullptr) override;
    void updateGameObject() override;
    // The plate has reached or passed the end of the current leg of its stroke.
    bool hasToStop() const;
    // How far out from the base's centre the plate stands now.
    double plateOut() const;

    // The holder of the plate body; the pusher updates and destroys it.
    std::shared_ptr<DynamicGameObject> mainBody;
    bool isMoving = false;
    bool movingBack = false;
    double speed = SPEED;
    // Where the current leg ends, in the world (as the base stands now).
    physics::Vec2 target;
    // The plate's place right after construction.
    physics::Vec2 initPos;
    // (0, 0.5) turned by the construction angle: taken off the base's position for the hit sprite
    // and the picture, so that an unturned pusher's stand exactly at the element's point.
    physics::Vec2 baseShift;

  protected:
    void onDestroy() override;

  private:
    StateClip* picture() const;
    // Where the current leg ends, as an offset from the base's centre.
    double legEnd() const;

    std::optional<SlidingPart> plate_;
};
