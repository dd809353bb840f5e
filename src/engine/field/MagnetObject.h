#pragma once
#include "engine/RunContext.h"
#include "engine/field/FieldObject.h"

#include <memory>
#include <string>

// The magnet: while on, every drop in the fan-shaped field below it gets a push of the same size
// whatever its distance, towards the magnet's pull point (red) or, 0.7 times as strong, away from
// it (blue).
class MagnetObject : public FieldObject {
  public:
    static constexpr int RED = 0;
    static constexpr int BLUE = 1;
    // The pull point, in the magnet's own frame.
    static constexpr double PULL_Y = 27;
    // The push per update before the time step: this long, towards the pull point.
    static constexpr double PULL = 10;
    // A blue magnet pushes away with this share of the pull.
    static constexpr double PUSH_SHARE = 0.7;

    // Set by every magnet click; cleared when a magnet is destroyed (the tutorial hints read it).
    static constinit inline bool& isClicked = RunContext::current().tutorialFlags.magnetClicked;

    // `hitSprite` (MagnetTouchSprite) stands at the element's place and turn; `type` RED or BLUE.
    MagnetObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite, int type);

    void onClick(display::Event* event = nullptr) override;
    void action(GameObject& drop) override;
    void updateGameObject() override;

    // The pull point in the level: the body's pose, never the display's (which shakes with the view).
    physics::Vec2 pullPoint() const;

    const int type;

  protected:
    void renewSound() override;
    void onDestroy() override;
};
