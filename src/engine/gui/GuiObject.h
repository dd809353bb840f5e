#pragma once
#include <memory>

namespace display {
class DisplayObjectContainer;
class MovieClip;
} // namespace display

// The base of every screen, widget, status-bar item, tutorial hint and editor item: an art clip, the
// container it was put into, a destroyed flag, a per-frame hook and a destroy step.
class GuiObject {
  public:
    // Main (STAGE of GameConst), copied by init: the container the status bar goes into.
    static display::DisplayObjectContainer* stage;
    static double SCREEN_W;
    static double SCREEN_H;
    // Copies STAGE and the view size of GameConst; run once at start-up before any screen is built.
    static void init();

    GuiObject() = default;
    GuiObject(const GuiObject&) = delete;
    GuiObject& operator=(const GuiObject&) = delete;
    virtual ~GuiObject() = default;

    // Takes the art off its parent and forgets it; the object is destroyed for good.
    virtual void destroy();
    // The per-frame hook; nothing here.
    virtual void update() {}

    std::shared_ptr<display::MovieClip> sprite;
    std::weak_ptr<display::DisplayObjectContainer> parent;
    bool isDestroyed = false;
};
