#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/ArcContact.h"
#include "platform/system/Timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BitmapDrawClip;

// The electric arc: two posts with a band of electricity between their tips that switches itself
// on and off on a real-time rhythm. While it is on, it sets on fire the drops and burnables in its
// band and kills the monsters that touch it (through the collision rules and the monsters' own
// update, which read isActive).
//
// Three bodies: the two posts (static, solid, owned by no object, so clicks, the hand, the rules and
// the blast pass them by) and the band, the object's `body`: a kinematic sensor of type ELECTRO that
// is put back between the post tips at every update and never falls. A joint made on the arc holds
// the post nearer to its anchor, which turns dynamic.
class LightingObject : public AttachableGameObject, public ArcContact {
  public:
    // The post's polygon, about its centre (y down): a trapezoid with its tip at (0, -24.7).
    static const std::array<physics::Vec2, 5> points;
    // Where the band ends on a post, in the post's own frame: 18 px from its centre towards its tip.
    static constexpr physics::Vec2 TIP = {0, -18};
    static constexpr double BAND_THICKNESS = 10;
    // The arc picture is drawn for a band of this length at scale 1, and stretched at most this much.
    static constexpr double ART_LENGTH = 350;
    static constexpr double MAX_ART_SCALE = 3;
    // The band is never shorter than this (posts that come together do not squash it to nothing).
    static constexpr double MIN_BAND_LENGTH = 1;
    // The shortest on or off phase of a blinking arc, in milliseconds.
    static constexpr double MIN_PHASE_MS = 50;
    static constexpr const char* SOUND = "ElectroOnSound";

    // Where the band ends on a post standing at `centre` turned by `degrees`.
    static physics::Vec2 tipOf(physics::Vec2 centre, double degrees);

    // The posts take the positions and turns of the two placed objects (which the arc does not keep).
    // Times in seconds: on for `active` (0: on for good once started), off for `passive`, first on
    // after `delay` (a negative delay never). std::invalid_argument for a blinking arc with a phase
    // shorter than MIN_PHASE_MS, or posts whose tips are not MIN_BAND_LENGTH apart.
    LightingObject(std::string id, const std::shared_ptr<display::DisplayObject>& post1,
                   const std::shared_ptr<display::DisplayObject>& post2, double active, double passive, double delay);

    // Switches the arc on for the first time.
    void start();
    // The blink timer: on becomes off and off on, and the next switch is the new phase's length away.
    void onBlink();

    bool isActive() const override { return active_; }
    void addFireTouch(GameObject& burnable) override;
    void removeFireTouch(GameObject& burnable) override;

    // Joins the post nearer to the anchor (post 2 on a tie), which turns dynamic, and returns the
    // record, so that the partner records this joint and makes none of its own. As the partner of
    // another maker's joint (to the band), it records nothing and makes nothing more.
    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    void updateGameObject() override;

    // Post 1 and post 2.
    const std::vector<std::shared_ptr<physics::Body>>& bodies() const { return bodies_; }
    const std::shared_ptr<BitmapDrawClip>& clip2() const { return clip2_; }
    const std::shared_ptr<BitmapDrawClip>& lighting() const { return lighting_; }
    const std::vector<GameObject*>& fireTouches() const { return fireTouches_; }
    // The band's length its shape has now.
    double lastSize() const { return lastSize_; }

    double activeTime, passiveTime, delay;
    std::int64_t startTime = 0;

  protected:
    void renewSound() override;
    // The band stays kinematic when a rope or joint turns the arc dynamic: it is placed, not moved.
    void makeDynamic() override {}
    void onDestroy() override;

  private:
    std::shared_ptr<physics::Body> makePost(const display::DisplayObject& placed) const;
    void placeBand();

    std::vector<std::shared_ptr<physics::Body>> bodies_;
    std::shared_ptr<BitmapDrawClip> clip2_;
    std::shared_ptr<BitmapDrawClip> lighting_;
    bool active_ = false;
    sys::Timer blinkTimer;
    double lastSize_ = 100;
    std::vector<GameObject*> fireTouches_;
};
