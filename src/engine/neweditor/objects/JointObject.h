#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// A pivot ("RJOINT") or weld ("WJOINT") between two items at an anchor. The anchor is held in the
// coordinates of the first item's art, so the marker follows every move, turn and mirroring of that
// item; dragging the marker moves the anchor. The item has no art: it is never selected, moved,
// copied or removed by the user, and goes when an item it joins is removed or loses its joints.
class JointObject : public EditorObject {
  public:
    static constexpr const char* MARKER_ART = "JointConnectorSprite";

    // Made, linked to both items and placed on top of the item layer; the caller lists it.
    static std::shared_ptr<JointObject> create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                               const std::string& jointType, display::Point anchor);
    JointObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string jointType,
                display::Point anchor);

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
    // The marker on the anchor.
    void updateIndicatorPos();
    // The anchor on the stage (the item layer's coordinates).
    display::Point anchorOnStage() const;

    std::shared_ptr<EditorObject> object1, object2;
    display::Point pos;
    bool isIndicatorDragging = false;
    std::shared_ptr<display::Sprite> posSprite;

  protected:
    ItemElement element() const override;

  private:
    display::ListenerId down_ = 0, up_ = 0;
};
