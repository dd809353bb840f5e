#pragma once
#include "engine/DynamicGameObject.h"

// A world object that stands still by itself (a static or kinematic body) and turns dynamic, once
// and for good, as soon as a joint or a rope is attached to it: whether it makes the joint or only
// records its partner's.
class AttachableGameObject : public DynamicGameObject {
  public:
    explicit AttachableGameObject(std::string id = "", std::shared_ptr<physics::Body> body = nullptr,
                                  std::shared_ptr<display::DisplayObject> sprite = nullptr);

    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    // The first time only: makeDynamic. The level reader calls it on both ends of every rope.
    void checkDynamic();
    bool isDynamic = false;

  protected:
    // Turns the body dynamic; kinds with more to change (a second body, a motor) extend it.
    virtual void makeDynamic();
};
