#pragma once
#include "engine/GameObject.h"

// A world object whose sprite and clip follow its body: each update copies the body's position and
// turn to them (while it is not teleporting: the teleport animation moves the clip then). Also made
// directly, outside the level's object list, as the holder of a device's second body (a button's
// cap, a pusher's plate), which its owner updates and destroys.
class DynamicGameObject : public GameObject {
  public:
    // How far outside the 700 x 525 screen (in px) the sprite may go before checkPosition says so.
    static constexpr double OFF_SCREEN_MARGIN = 70;

    explicit DynamicGameObject(std::string id = "", std::shared_ptr<physics::Body> body = nullptr,
                               std::shared_ptr<display::DisplayObject> sprite = nullptr);

    void addCustomClip(std::shared_ptr<CustomClip> clip, int layer = 0) override;
    void updateGameObject() override;

    // True when the sprite's position on the stage (the object's position without a sprite) lies more
    // than 70 px outside the screen: x below -70 or above 770, or y below -70 or above 595.
    virtual bool checkPosition() const;
    // Puts the display object and the clip on the body's pose; nothing without a body or while the
    // object teleports. Kinds with a second body place a second clip with it.
    void synchronizeSprite(const physics::Body* body, display::DisplayObject* displayObject, CustomClip* clip) const;
};
