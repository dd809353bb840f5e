#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace display {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class SimpleButton;
} // namespace display

// Children of art instances that the code relies on, found or reported: each lookup returns the
// child or throws ArtError naming `where` (the symbol, or the path to the child) and what is missing.
class ClipLookup {
  public:
    ClipLookup() = delete;

    static display::DisplayObjectContainer& container(display::DisplayObject& object, std::string_view where);
    static std::shared_ptr<display::DisplayObject> childAt(display::DisplayObject& parent, int index,
                                                           std::string_view where);
    static std::shared_ptr<display::DisplayObject> childNamed(display::DisplayObject& parent,
                                                              std::string_view name, std::string_view where);
    static std::shared_ptr<display::MovieClip> clipAt(display::DisplayObject& parent, int index,
                                                      std::string_view where);
    static std::shared_ptr<display::MovieClip> clipNamed(display::DisplayObject& parent,
                                                         std::string_view name, std::string_view where);
    static std::shared_ptr<display::SimpleButton> buttonNamed(display::DisplayObject& parent,
                                                              std::string_view name, std::string_view where);
    // A clip of at least `frames` frames, else ArtError.
    static display::MovieClip& atLeastFrames(display::MovieClip& clip, int frames, std::string_view where);
};
