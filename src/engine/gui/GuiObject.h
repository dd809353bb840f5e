#pragma once
#include "engine/GameConst.h"

#include <memory>

namespace display {
class DisplayObjectContainer;
class MovieClip;
} // namespace display

// The base of every screen, widget, status-bar item, tutorial hint and editor item: an art clip, the
// container it was put into, a destroyed flag, a per-frame hook and a destroy step.
class GuiObject {
  public:
    // Main, the container the status bar goes into: the same view of the run's context as STAGE of
    // GameConst.
    static constinit inline display::DisplayObjectContainer* const& stage = RunContext::current().stage;
    static constexpr double SCREEN_W = GameConst::SCREEN_W;
    static constexpr double SCREEN_H = GameConst::SCREEN_H;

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
