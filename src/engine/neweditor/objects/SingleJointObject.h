#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// The marker of a motor joint ("MOTOR"): it pins one item to the world at a point held in the item's
// art coordinates and carries the item's motor settings into the level. It exists exactly while the
// item is motor-joined: the item's destroyJoints ends the motor and removes the marker together.
class SingleJointObject : public EditorObject {
  public:
    static constexpr const char* MARKER_ART = "SingleConnectorSprite";

    // Made, linked to the item and placed on top of the item layer; the caller lists it.
    static std::shared_ptr<SingleJointObject> create(std::shared_ptr<EditorObject> item, const std::string& jointType,
                                                     display::Point anchor);
    SingleJointObject(std::shared_ptr<EditorObject> item, std::string jointType, display::Point anchor);

    std::shared_ptr<EditorObject> copyObject() override { return nullptr; }
    void select() override {}
    void unselect() override {}
    void onMouseDown(display::MouseEvent* /*event*/) override {}
    void onMouseUp(display::MouseEvent* event) override;
    void onMouseUpGlobal() override;
    void update() override;
    void destroy() override;
    void startIndicatorDrag();
    void endIndicatorDrag();
    void updateIndicatorPos();

    std::shared_ptr<EditorObject> object1;
    display::Point pos;
    bool isIndicatorDragging = false;
    std::shared_ptr<display::Sprite> posSprite;

  protected:
    ItemElement element() const override;

  private:
    display::ListenerId down_ = 0, up_ = 0;
};
