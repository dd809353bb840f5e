/*
 * Finds children of art instances through lookups that build on one another. The typed lookups
 * fetch through childAt or childNamed, these pass the parent through container, and a dynamic cast
 * then narrows the result. Each stage throws its own ArtError, so the message tells a parent that
 * holds no children from a missing child and from a child of the wrong type.
 */
#include "utils/ClipLookup.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/ArtError.h"

namespace {

// Before C++26, operator+ does not join a std::string and a std::string_view, so the messages are
// built from copies.
std::string text(std::string_view s) {
    return std::string(s);
}

} // namespace

// The result is the same object under another type and carries no ownership: the caller must keep
// the object alive.
display::DisplayObjectContainer& ClipLookup::container(display::DisplayObject& object,
                                                       std::string_view where) {
    auto* c = dynamic_cast<display::DisplayObjectContainer*>(&object);
    if (!c) throw ArtError(text(where) + " is not a container");
    return *c;
}

std::shared_ptr<display::DisplayObject> ClipLookup::childAt(display::DisplayObject& parent, int index,
                                                            std::string_view where) {
    auto child = container(parent, where).getChildAt(index);
    if (!child) throw ArtError(text(where) + " has no child at index " + std::to_string(index));
    return child;
}

std::shared_ptr<display::DisplayObject>
ClipLookup::childNamed(display::DisplayObject& parent, std::string_view name, std::string_view where) {
    auto child = container(parent, where).getChildByName(name);
    if (!child) throw ArtError(text(where) + " has no child named '" + text(name) + "'");
    return child;
}

// A null cast can only mean the wrong type here, since childAt has already thrown for a missing
// child.
std::shared_ptr<display::MovieClip> ClipLookup::clipAt(display::DisplayObject& parent, int index,
                                                       std::string_view where) {
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(childAt(parent, index, where));
    if (!clip)
        throw ArtError(text(where) + ": the child at index " + std::to_string(index) +
                       " is not a timeline clip");
    return clip;
}

std::shared_ptr<display::MovieClip> ClipLookup::clipNamed(display::DisplayObject& parent,
                                                          std::string_view name, std::string_view where) {
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(childNamed(parent, name, where));
    if (!clip) throw ArtError(text(where) + ": the child '" + text(name) + "' is not a timeline clip");
    return clip;
}

std::shared_ptr<display::SimpleButton>
ClipLookup::buttonNamed(display::DisplayObject& parent, std::string_view name, std::string_view where) {
    auto button = std::dynamic_pointer_cast<display::SimpleButton>(childNamed(parent, name, where));
    if (!button) throw ArtError(text(where) + ": the child '" + text(name) + "' is not a button");
    return button;
}

// Exactly `frames` frames is enough. The clip is handed back so that the check can wrap an
// expression.
display::MovieClip& ClipLookup::atLeastFrames(display::MovieClip& clip, int frames, std::string_view where) {
    if (clip.totalFrames() < frames)
        throw ArtError(text(where) + " has " + std::to_string(clip.totalFrames()) +
                       " frames, needs at least " + std::to_string(frames));
    return clip;
}
