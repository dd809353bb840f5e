#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/FieldContact.h"

#include <memory>
#include <vector>

// A device that the player switches on and off with a click and that, while on, acts on the liquid
// drops inside its field: a sensor on a kinematic body of its own (`fieldBody`, carrying FIELD),
// whose begin and end rules keep the list of drops inside. The field acts on those drops only; it
// never scans the level. Off at creation. Attached to something, the device turns dynamic and its
// field body and pictures go where it goes. The kinds (propeller, magnet) say what acting means.
class FieldObject : public AttachableGameObject, public FieldContact {
  public:
    // The kind makes the main body (static), the field body and the field pictures, then calls
    // setUpField.
    FieldObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite);

    bool isEnabled() const { return enabled_; }
    // Switches the field over and plays the switch sound; the click of the hit sprite, and for a
    // propeller also a heavy body landing on it (no event).
    void onClick(display::Event* event = nullptr) override;
    // A drop entered or left the field; a destroyed field takes no notice.
    void addObject(GameObject& drop) override;
    void removeObject(GameObject& drop) override;
    // What the field does to one drop inside it in one update, while on.
    virtual void action(GameObject& /*drop*/) {}
    // While on, acts on every drop inside that is not destroyed, in order of entry; carries the
    // field along when attached; shows the field pictures exactly while on; then the base update.
    void updateGameObject() override;

    std::shared_ptr<physics::Body> fieldBody;
    // Shown only while on.
    std::vector<std::shared_ptr<CustomClip>> fieldSprites;
    // What is inside the field now, in order of entry; destroyed objects stay and are skipped.
    std::vector<GameObject*> objects;

  protected:
    // Marks the field body (FIELD, the object in its user data) and makes the hit sprite clickable.
    void setUpField();
    void onDestroy() override;

  private:
    bool enabled_ = false;
};
