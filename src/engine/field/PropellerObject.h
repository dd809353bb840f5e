#pragma once
#include "engine/RunContext.h"
#include "engine/contact/PropellerContact.h"
#include "engine/field/FieldObject.h"
#include "platform/physics/Vec2.h"

#include <memory>
#include <string>

// The fan: while on, the drops in its wind (an 80 px wide field reaching `distance` percent of 800 px
// in front of it) turn towards the wind's direction at the speed they had, and get a small push
// along it. Attached to something, it also thrusts itself away from its wind. A heavy body landing
// on an unattached running fan switches it off (collision rule 15).
class PropellerObject : public FieldObject, public PropellerContact {
  public:
    // Field length in px at distance 100.
    static constexpr double MAX_DISTANCE = 800;
    // The wind velocity before turning: (0, FORCE).
    static constexpr double FORCE = -400 * 1.5;
    // The wind push per update on a drop: (0, -WIND_PUSH x TIME_STEP) before turning.
    static constexpr double WIND_PUSH = 1.7;
    // Distances below this (percent) are raised to it: a fan always has some wind to show.
    static constexpr double MIN_DISTANCE = 1;
    // The wind pictures: tiles of this length laid from the fan outwards.
    static constexpr double TILE_LENGTH = 150;
    // The end piece overlaps the last tile by this much.
    static constexpr double END_OVERLAP = 0.7;

    // Set by every propeller click and by a landing body's switch-off; cleared when a propeller is
    // destroyed (the tutorial hints read it).
    static constinit inline bool& isClicked = RunContext::current().tutorialFlags.propellerClicked;

    // `hitSprite` (PropellerTouchSprite) stands at the element's place and turn in the level's
    // display container; `distance` is in percent of MAX_DISTANCE.
    PropellerObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite, double distance);

    bool isEnabled() const override { return FieldObject::isEnabled(); }
    void onClick(display::Event* event = nullptr) override;
    void action(GameObject& drop) override;
    void updateGameObject() override;

    // The field's length in px.
    double fieldLength() const { return length_; }
    int windTiles() const { return tiles_; }

    physics::Vec2 veloVector;
    physics::Vec2 forceVector;
    // Half the self-thrust of an attached fan.
    double dynamicPower = 10000;
    // How much of the last wind tile shows, in px.
    double endTileHeight = 0;

  protected:
    void renewSound() override;
    void onDestroy() override;

  private:
    void formWindSprite(physics::Vec2 at, double angle);
    void syncWindSprites();

    double length_;
    int tiles_ = 0;
};
