#pragma once
#include "engine/neweditor/objects/ConnectorItem.h"

// A pivot ("RJOINT") or weld ("WJOINT") between two items at an anchor held on the first item:
// the marker follows that item, and dragging the marker moves the anchor.
class JointObject : public ConnectorItem {
  public:
    static constexpr const char* MARKER_ART = "JointConnectorSprite";

    // Made, linked to both items and placed on top of the item layer; the caller lists it.
    static std::shared_ptr<JointObject> create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                               const std::string& jointType, display::Point anchor);
    JointObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string jointType,
                display::Point anchor);

    void update() override;
    void destroy() override;
    // The marker on the anchor.
    void updateIndicatorPos();
    // The anchor in the item layer's coordinates.
    display::Point anchorOnStage() const;

    std::shared_ptr<EditorObject> object1, object2;
    display::Point pos;
    std::shared_ptr<display::Sprite> posSprite;

  protected:
    ItemElement element() const override;
};
