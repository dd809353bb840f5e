#pragma once
#include "engine/neweditor/objects/BlockShape.h"
#include "engine/neweditor/objects/EditorObject.h"

#include <memory>
#include <string>
#include <vector>

namespace xml {
class Element;
}

// A terrain block (DBLOCK): one or more rectangles, its shapes. The editor shows the ground as one
// texture seen through its terrain mask; each shape puts a rectangle into that mask, so a block
// shows as the ground cut to its shapes. The block's own rectangles are fully transparent: they pick
// the block with the mouse and measure it. A block of one shape has a scale handle at a corner.
class StaticBlockObject : public EditorObject {
  public:
    // The rectangle arts of the shapes, centred on their registration points and always scaled to
    // the size wanted.
    static constexpr const char* PALETTE_ART = "StaticBlock";
    static constexpr const char* BUILT_ART = "DynamicBlock";

    // `art` stands in the item layer and `maskArt`, of the same class, scale and place, in the
    // editor's terrain mask.
    StaticBlockObject(std::shared_ptr<display::Sprite> art, std::string elementName,
                      std::shared_ptr<display::Sprite> maskArt, std::string type);

    // Builds a block from a DBLOCK element through the editor's factory, with that id (-1: a fresh
    // one); none for an element without FIXTURE children. Copies are made so, and loaded blocks.
    static std::shared_ptr<StaticBlockObject> fromElement(const xml::Element& element, int id = -1);

    // Appends a shape for two containers that already stand in the art node and the mask node.
    void addShape(std::shared_ptr<display::Sprite> container, std::shared_ptr<display::Sprite> maskContainer,
                  double x, double y, double scaleX, double scaleY);
    // Wraps the two rectangles in new containers at (x, y) turned by `angle`, then addShape.
    void addShapeAtPos(std::shared_ptr<display::Sprite> art, std::shared_ptr<display::Sprite> maskArt, double x,
                       double y, double angle, double scaleX, double scaleY);
    // Takes over every shape of `other` where it stands on the stage (uniting); `other` is left
    // without shapes for the caller to remove.
    void addShapeFromObject(StaticBlockObject& other);
    // Replaces the block by one block per shape, each where its shape was.
    void breakShape();

    std::shared_ptr<EditorObject> copyObject() override;
    void select() override;
    void unselect() override;
    void update() override;
    void onEscPress() override;
    void onMouseUpGlobal() override;
    void takePanelFlag(std::string_view control, bool value) override;
    // Takes the mask node out of the terrain mask, then the base's removal.
    void destroy() override;
    void enableScaling() { isScaling = true; }
    void disableScaling() { isScaling = false; }
    // Puts the mask node where the art node is, turned as the block.
    void syncMask();

    std::shared_ptr<display::Sprite> maskSprite;
    bool isScaling = false;
    double startWidth = 0, startHeight = 0;
    std::string type;
    bool dragable = false;
    std::shared_ptr<display::Sprite> scaleIndicator;
    std::vector<BlockShape> shapes;

  protected:
    ItemElement element() const override;

  private:
    void scaleByHandle();
    void placeHandles(double signX, double signY);

    display::ListenerId scaleDown_ = 0, scaleUp_ = 0;
};
