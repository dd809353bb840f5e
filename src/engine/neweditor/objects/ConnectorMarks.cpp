/*
 * Offers mark handling and point conversion as free functions that keep no state of their own. A
 * caller makes a clip, listens to its marks, and later hands the returned ids back to stop
 * listening. Points travel from one display object to another by way of global coordinates, which
 * also serve as the layer's when no editor exists.
 */
#include "engine/neweditor/objects/ConnectorMarks.h"

#include "engine/neweditor/Editor.h"
#include "engine/neweditor/objects/EditorObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

namespace ConnectorMarks {

// Without an editor the clip is still returned, but it has no parent yet.
std::shared_ptr<display::MovieClip> ownClip() {
    auto clip = std::make_shared<display::MovieClip>();
    if (Editor::instance) Editor::instance->objectLayer->addChild(clip);
    return clip;
}

std::pair<display::ListenerId, display::ListenerId> listen(display::Sprite& mark, std::function<void()> down,
                                                           std::function<void()> up) {
    mark.setButtonMode(true);
    mark.setMouseChildren(false);
    const display::ListenerId d =
        mark.addEventListener(display::MouseEvent::MOUSE_DOWN, [down = std::move(down)](display::Event&) { down(); });
    const display::ListenerId u =
        mark.addEventListener(display::MouseEvent::MOUSE_UP, [up = std::move(up)](display::Event&) { up(); });
    // The press id comes first and the release id second, the order in which unlisten takes them.
    return {d, u};
}

void unlisten(display::Sprite& mark, display::ListenerId down, display::ListenerId up) {
    mark.removeEventListener(display::MouseEvent::MOUSE_DOWN, down);
    mark.removeEventListener(display::MouseEvent::MOUSE_UP, up);
}

namespace {

display::DisplayObjectContainer* layer() {
    return Editor::instance ? Editor::instance->objectLayer.get() : nullptr;
}

} // namespace

display::Point onLayer(const EditorObject& item, display::Point inArt) {
    // An item without art has no coordinates to convert from, so the point comes back unchanged.
    if (!item.objectSprite) return inArt;
    const display::Point global = item.objectSprite->localToGlobal(inArt);
    return layer() ? layer()->globalToLocal(global) : global;
}

display::Point onItem(const EditorObject& item, const display::DisplayObject& mark) {
    // The mark's own origin, {0, 0}, stands for its position, wherever its drawing lies around it.
    const display::Point global = mark.localToGlobal({0, 0});
    return item.objectSprite ? item.objectSprite->globalToLocal(global) : global;
}

display::Point where(const display::DisplayObject& mark) {
    const display::Point global = mark.localToGlobal({0, 0});
    return layer() ? layer()->globalToLocal(global) : global;
}

void putAt(display::DisplayObject& mark, display::Point onLayer) {
    display::DisplayObjectContainer* parent = mark.parent();
    const display::Point global = layer() ? layer()->localToGlobal(onLayer) : onLayer;
    const display::Point there = parent ? parent->globalToLocal(global) : global;
    mark.setX(there.x);
    mark.setY(there.y);
}

} // namespace ConnectorMarks
