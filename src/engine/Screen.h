#pragma once
#include "engine/RunContext.h"
#include "game/display/render/WaterRenderer.h"

#include <memory>
#include <string>

namespace display {
class Sprite;
}

// The view of one level: a display container on the main container holding the level's renderer
// (with the background picture of the level index in layer BACK), a layer for the monsters'
// progress indicators, and what the level reader adds above them. Once per unpaused update it
// applies a running shake and renders the frame.
class Screen {
  public:
    // The view made last, while it lives: set by the constructor, cleared by destroy.
    static constinit inline Screen* const& instance = RunContext::current().screen;

    // Puts `sprite` (an empty container) on top of the main container (GameConst::STAGE, which must
    // be set) and builds the renderer, the background and the indicator layer in it.
    Screen(std::shared_ptr<display::Sprite> sprite, int levelIndex);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // "Back" followed by (index mod 5) + 1 and (index / 5 mod 2) + 1: ten pictures, repeating every
    // ten levels.
    static std::string backgroundName(int levelIndex);

    // The shake step, then the frame pass of the renderer.
    void update();
    // Moves the view to a fresh random offset within distance / 2 each way on each of the next
    // `times` updates, and back on the one after. A new shake replaces a running one.
    void shake(int times, double distance);
    // Takes the view off the display and destroys the renderer with every clip it holds. Harmless
    // when repeated.
    void destroy();

    std::shared_ptr<display::Sprite> sprite;
    // The level's renderer, with the liquid pass after layer WATER; the level hands it the drops
    // (WaterRenderer::setDropSource).
    std::shared_ptr<WaterRenderer> waterRenderer;
    // Takes no mouse input; monsters put their progress indicators in it.
    std::shared_ptr<display::Sprite> indicatorLayer;
    int timesToShake = 0;
    double distance = 0;
    bool isShaking = false;
    double originX = 0, originY = 0;

  private:
    void release();
};
