#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/display/EventDispatcher.h"

#include <memory>
#include <string>

namespace display {
class Event;
class Sprite;
} // namespace display

// One palette entry over its icon in the panel art: a click places a new instance of the entry's
// art in the middle of the editing area and makes an item of the entry's element from it. The
// item is not selected and no mode changes. Entries that place otherwise or arm a mode replace
// onClick.
class PanelObject : public GuiObject {
  public:
    // The middle of the editing area, in the item layer's (the stage's) coordinates.
    static constexpr double PLACE_X = 350;
    static constexpr double PLACE_Y = 262.5;

    // The side of the square of the panel round an icon that takes its click.
    static constexpr double HIT_SIZE = 40;
    // How an icon shows whose kind cannot be placed yet.
    static constexpr double CLOSED_ALPHA = 0.3;

    // `artClass` empty: an empty clip is placed (the pairs build their own halves).
    PanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element);
    ~PanelObject() override;

    virtual void onClick(display::Event* event);
    void destroy() override;

    std::string objectClass;
    std::string textId;

  protected:
    // Whether the entry's element is one the level's vocabulary describes.
    bool isOpen() const;
    // A new instance of `art` at the place of new items, on top of the item layer.
    static std::shared_ptr<display::Sprite> placeArt(const std::string& art);

  private:
    display::ListenerId click_ = 0;
};
