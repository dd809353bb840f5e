#pragma once
#include "engine/neweditor/objects/EditorObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace display {
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace display

// What the joint, motor and rope items share. They have no art: each has its own clip on top of the
// editor's item layer (whose coordinates are the stage's) holding its marks, a joint's marker or a
// rope's nodes, which the user drags. The item itself is never selected, dragged or copied; it goes
// when an item it joins is removed or loses its joints. Points on a joined item are held in the
// coordinates of that item's art, so they follow every move, turn and mirroring of it.
class ConnectorItem : public EditorObject {
  public:
    explicit ConnectorItem(std::string elementName);

    std::shared_ptr<EditorObject> copyObject() override { return nullptr; }
    void select() override {}
    void unselect() override {}
    void onMouseDown(display::MouseEvent* /*event*/) override {}
    void onMouseUp(display::MouseEvent* event) override;
    // Also ends the drag of a mark.
    void onMouseUpGlobal() override;
    // A press on a mark: it follows the pointer.
    void startIndicatorDrag(display::Sprite& mark);
    void endIndicatorDrag();
    void destroy() override;

    bool isIndicatorDragging = false;

  protected:
    // The mark shows the hand pointer and is dragged while pressed.
    void listenToMark(const std::shared_ptr<display::Sprite>& mark);

    // A point of the item's art, in the item layer's coordinates.
    static display::Point onLayer(const EditorObject& item, display::Point inArt);
    // Where the mark stands, in the item's art coordinates.
    static display::Point onItem(const EditorObject& item, const display::DisplayObject& mark);
    // Where the mark stands, in the item layer's coordinates.
    static display::Point where(const display::DisplayObject& mark);
    // The mark put at a point of the item layer.
    static void putAt(display::DisplayObject& mark, display::Point onLayer);

  private:
    struct Mark {
        std::shared_ptr<display::Sprite> mark;
        display::ListenerId down = 0, up = 0;
    };
    std::vector<Mark> marks_;
    display::Sprite* dragged_ = nullptr;
};
