#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class EditorObject;

namespace display {
class Sprite;
}

// Which item class the editor builds for an element: the table behind the editor's item factory
// (Editor::addObject). A mask art makes a terrain block; otherwise the element name picks the
// class, and every name the table does not hold (plain boxes, spikes, pushers, decorations, the
// halves of pairs...) makes a plain EditorObject. A kind is added as one row in EditorItemKinds.cpp.
class EditorItemKinds {
  public:
    using Make = std::function<std::shared_ptr<EditorObject>(std::shared_ptr<display::Sprite> art,
                                                             const std::string& elementName, const std::string& type)>;

    EditorItemKinds() = delete;

    static std::shared_ptr<EditorObject> make(std::shared_ptr<display::Sprite> art, const std::string& elementName,
                                              std::shared_ptr<display::Sprite> maskArt, const std::string& type);
};
