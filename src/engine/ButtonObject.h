#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/SlidingPart.h"
#include "engine/contact/ButtonContact.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MovableBlock;

// The pressure button: a base and a cap. The first touch of something that presses buttons
// (BUTTON_PUSHABLE) sinks the cap 7 px at 50 px/s; once it is down, the button starts every moving
// platform linked to it, in link order. It works once and stays pressed. Attached to something,
// the base turns dynamic and the cap keeps to it wherever it is carried.
class ButtonObject : public AttachableGameObject, public ButtonContact {
  public:
    static constexpr double SPEED = 50;
    // How far the cap sinks into the base.
    static constexpr double DEPTH = 7;
    static constexpr int RED = 0;
    static constexpr int GREEN = 1;

    // `placedClip` stands at the element's place and turn; the button takes its pose and removes it.
    // `art` RED or GREEN.
    ButtonObject(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, int art);

    void addPlatform(MovableBlock& platform);
    // The press: once only, and not while the cap sinks.
    void push() override;
    // Pushes every linked platform, in link order.
    void action();
    // A body jointed to the button joins BUTTON_GROUP (it never touches any button), then as the base.
    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    void updateGameObject() override;
    // The cap has sunk all the way.
    bool hasToStop() const;
    // How far the cap stands in from the base's origin now.
    double capDepth() const;

    // The holder of the cap body; the button updates and destroys it.
    std::shared_ptr<DynamicGameObject> mainBody;
    bool isPushed = false;
    bool isMoving = false;
    double speed = SPEED;
    // Where the cap stops, in the world (as the base stands now).
    physics::Vec2 target;
    bool hasEndMovement = false;
    std::vector<MovableBlock*> platforms;

  protected:
    void onDestroy() override;

  private:
    std::optional<SlidingPart> cap_;
};
