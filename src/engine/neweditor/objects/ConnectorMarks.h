#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"

#include <functional>
#include <memory>
#include <utility>

class EditorObject;

namespace display {
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace display

// What the joint, motor and rope items share: their own clip on top of the editor's item layer
// (whose coordinates are the stage's), their draggable marks, and points held in an item's art
// coordinates.
namespace ConnectorMarks {

// A new empty clip on top of the item layer.
std::shared_ptr<display::MovieClip> ownClip();
// A press on the mark runs `down`, a release on it `up`; the mark shows the hand pointer.
std::pair<display::ListenerId, display::ListenerId> listen(display::Sprite& mark, std::function<void()> down,
                                                           std::function<void()> up);
void unlisten(display::Sprite& mark, display::ListenerId down, display::ListenerId up);
// A point of the item's art, in the item layer's coordinates.
display::Point onLayer(const EditorObject& item, display::Point inArt);
// Where the mark stands, in the item's art coordinates.
display::Point onItem(const EditorObject& item, const display::DisplayObject& mark);
// Where the mark stands, in the item layer's coordinates.
display::Point where(const display::DisplayObject& mark);
// The mark put at a point of the item layer.
void putAt(display::DisplayObject& mark, display::Point onLayer);

} // namespace ConnectorMarks
