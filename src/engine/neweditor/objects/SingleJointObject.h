#pragma once
#include "engine/neweditor/objects/ConnectorItem.h"

// The marker of a motor joint ("MOTOR"): it pins one item to the world at a point held on the item
// and carries the item's motor settings into the level. It exists exactly while the item is
// motor-joined: the item's destroyJoints ends the motor and removes the marker together.
class SingleJointObject : public ConnectorItem {
  public:
    static constexpr const char* MARKER_ART = "SingleConnectorSprite";

    // Made, linked to the item and placed on top of the item layer; the caller lists it.
    static std::shared_ptr<SingleJointObject> create(std::shared_ptr<EditorObject> item, const std::string& jointType,
                                                     display::Point anchor);
    SingleJointObject(std::shared_ptr<EditorObject> item, std::string jointType, display::Point anchor);

    void update() override;
    void destroy() override;
    void updateIndicatorPos();

    std::shared_ptr<EditorObject> object1;
    display::Point pos;
    std::shared_ptr<display::Sprite> posSprite;

  protected:
    ItemElement element() const override;
};
