/*
 * Gives connector items their draggable marks and converts points between an item's art, the
 * editor's item layer and a mark's parent. The listeners put on a mark start and end one drag at a
 * time, tracked by a raw pointer to the mark in hand. The conversions go through global
 * coordinates, and where there is no editor, and so no layer, the global point is used as it is.
 */
#include "engine/neweditor/objects/ConnectorItem.h"

#include "engine/neweditor/Editor.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

namespace {

display::DisplayObjectContainer* layer() {
    return Editor::instance ? Editor::instance->objectLayer.get() : nullptr;
}

} // namespace

// With null art the base constructor stops after the id and the panel, so the clip is made here;
// the base's destroy() later takes it down.
ConnectorItem::ConnectorItem(std::string elementName) : EditorObject(nullptr, std::move(elementName)) {
    sprite = std::make_shared<display::MovieClip>();
    if (display::DisplayObjectContainer* l = layer()) l->addChild(sprite);
}

void ConnectorItem::listenToMark(const std::shared_ptr<display::Sprite>& mark) {
    mark->setButtonMode(true);
    mark->setMouseChildren(false);
    // The listener captures a raw pointer, since a shared one kept inside the mark's own listener
    // would keep the mark alive for good; marks_ owns it meanwhile.
    display::Sprite* m = mark.get();
    Mark entry{mark};
    entry.down = mark->addEventListener(display::MouseEvent::MOUSE_DOWN,
                                        [this, m](display::Event&) { startIndicatorDrag(*m); });
    entry.up = mark->addEventListener(display::MouseEvent::MOUSE_UP, [this](display::Event&) { endIndicatorDrag(); });
    marks_.push_back(std::move(entry));
}

void ConnectorItem::startIndicatorDrag(display::Sprite& mark) {
    mark.startDrag();
    dragged_ = &mark;
    isIndicatorDragging = true;
}

void ConnectorItem::endIndicatorDrag() {
    if (dragged_) dragged_->stopDrag();
    dragged_ = nullptr;
    isIndicatorDragging = false;
}

void ConnectorItem::onMouseUp(display::MouseEvent* /*event*/) {
    onMouseUpGlobal();
}

void ConnectorItem::onMouseUpGlobal() {
    EditorObject::onMouseUpGlobal();
    endIndicatorDrag();
}

void ConnectorItem::destroy() {
    if (isDestroyed) return;
    // The drag ends before marks_ is cleared, because dragged_ may point at a mark that only
    // marks_ still holds.
    endIndicatorDrag();
    for (const Mark& m : marks_) {
        m.mark->removeEventListener(display::MouseEvent::MOUSE_DOWN, m.down);
        m.mark->removeEventListener(display::MouseEvent::MOUSE_UP, m.up);
    }
    marks_.clear();
    if (sprite) sprite->graphics().clear();
    EditorObject::destroy();
}

display::Point ConnectorItem::onLayer(const EditorObject& item, display::Point inArt) {
    if (!item.objectSprite) return inArt;
    const display::Point global = item.objectSprite->localToGlobal(inArt);
    return layer() ? layer()->globalToLocal(global) : global;
}

display::Point ConnectorItem::onItem(const EditorObject& item, const display::DisplayObject& mark) {
    const display::Point global = mark.localToGlobal({0, 0});
    return item.objectSprite ? item.objectSprite->globalToLocal(global) : global;
}

display::Point ConnectorItem::where(const display::DisplayObject& mark) {
    const display::Point global = mark.localToGlobal({0, 0});
    return layer() ? layer()->globalToLocal(global) : global;
}

void ConnectorItem::putAt(display::DisplayObject& mark, display::Point onLayer) {
    // A mark's x and y count in its parent's coordinates, so the point goes from layer to global
    // to parent.
    display::DisplayObjectContainer* parent = mark.parent();
    const display::Point global = layer() ? layer()->localToGlobal(onLayer) : onLayer;
    const display::Point there = parent ? parent->globalToLocal(global) : global;
    mark.setX(there.x);
    mark.setY(there.y);
}
