#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/PortalContact.h"

#include <memory>
#include <string>

// A pair of portal mouths: whatever may pass (GameObject::isPortable) and touches either mouth is
// sent to the other one (GameObject::teleport does the sending; an object passes one portal once
// in 3000 ms). Each teleport flashes the field animation of both mouths and plays the teleport sound.
class PortalObject : public AttachableGameObject, public PortalContact {
  public:
    struct Mouth {
        double x, y;
        // Degrees.
        double angle;
    };
    // The sensor circle of a mouth, centred this far along the mouth's own y axis.
    static constexpr double RADIUS = 39;
    static constexpr double CENTRE_Y = 2;

    // `type` 0 or 1 picks one of the two looks.
    PortalObject(std::string id, int type, Mouth first, Mouth second);

    physics::Vec2 otherMouthPosition(const physics::Body& mouth) const override;
    // Shows and restarts both field animations unless they play already; the sound every time.
    void playAnim() override;
    // Joins the mouth nearer to the anchor (the second on a tie), which turns dynamic. The portal keeps
    // no record of the joint and returns none.
    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    void updateGameObject() override;

    // The second mouth (`body` is the first).
    std::shared_ptr<physics::Body> body2;
    std::shared_ptr<CustomClip> clip2;
    std::shared_ptr<CustomClip> fieldSprite1, fieldSprite2;

  protected:
    void onDestroy() override;

  private:
    std::shared_ptr<physics::Body> mouth(const Mouth& m);
};
