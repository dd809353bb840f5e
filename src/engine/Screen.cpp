/*
 * Builds the display tree of one level and runs its view step on each update. The constructor
 * registers the object as the run context's current screen, hangs the level sprite on the main
 * container and stacks the renderer and then the indicator layer inside it, so the indicators draw
 * over the rendered picture. shake() only stores a count and a distance, which update() uses up
 * one step per call before it renders. destroy() and the destructor both end in release(), which
 * gives up the registration.
 */
#include "engine/Screen.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/WaterRenderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/raster/BlendMode.h"
#include "platform/system/Random.h"
#include "utils/BDUtils.h"

#include <stdexcept>

namespace {

double random01() {
    if (!GameConst::random) throw std::logic_error("Screen: the shake needs the run's random source");
    return GameConst::random->nextDouble();
}

} // namespace

Screen::Screen(std::shared_ptr<display::Sprite> view, int levelIndex) : sprite(std::move(view)) {
    if (!sprite) throw std::invalid_argument("Screen: the level view needs a container");
    display::DisplayObjectContainer* main = GameConst::STAGE;
    if (!main) throw std::logic_error("Screen: the main container is not set");
    RunContext::current().screen = this;
    main->addChild(sprite);
    // The status bar's keys (P, R) reach the stage.
    if (display::Stage* stage = main->stage()) stage->setFocus(nullptr);

    const display::Rectangle field{0, 0, double(GameConst::SCREEN_W), double(GameConst::SCREEN_H)};
    waterRenderer = std::make_shared<WaterRenderer>(field, raster::BlendMode::Normal);
    sprite->addChild(waterRenderer);

    // The background: exactly the screen's rectangle of the picture, a frame set of one frame at (0, 0).
    auto picture = art::Library::instance().create(backgroundName(levelIndex));
    auto frame = BDUtils::getRegionBySprite(picture, nullptr, field);
    auto set = std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{frame},
                                                    std::vector<raster::IntPoint>{{0, 0}});
    waterRenderer->addClipAt(std::make_shared<BitmapdataCustomClip>(set), Renderer::BACK);

    indicatorLayer = std::make_shared<display::Sprite>();
    indicatorLayer->setMouseEnabled(false);
    indicatorLayer->setMouseChildren(false);
    sprite->addChild(indicatorLayer);
}

Screen::~Screen() {
    release();
}

// Index 7 gives a = 2 + 1 = 3 and b = 1 + 1 = 2, so "Back32"; index 10 is back at "Back11".
std::string Screen::backgroundName(int levelIndex) {
    // A negative index (no level has one) still names one of the ten.
    const int a = ((levelIndex % 5) + 5) % 5 + 1;
    const int b = (((levelIndex / 5) % 2) + 2) % 2 + 1;
    return "Back" + std::to_string(a) + std::to_string(b);
}

void Screen::update() {
    if (timesToShake > 0) {
        isShaking = true;
        // With distance 10, a draw of 0.25 gives 2.5 - 5 = -2.5. Each step sets the position
        // outright, so offsets do not add up.
        sprite->setX(random01() * distance - distance / 2);
        sprite->setY(random01() * distance - distance / 2);
        --timesToShake;
    } else if (isShaking) {
        // The flag outlives the count by one update, so the view is put back once and then left
        // alone.
        isShaking = false;
        sprite->setX(originX);
        sprite->setY(originY);
    }
    if (waterRenderer) waterRenderer->render(0, 0);
}

void Screen::shake(int times, double d) {
    timesToShake = times;
    distance = d;
}

void Screen::destroy() {
    sprite->removeFromParent();
    if (waterRenderer) {
        waterRenderer->destroy();
        waterRenderer->removeFromParent();
        waterRenderer.reset();
    }
    release();
}

void Screen::release() {
    // A newer screen may already hold the registration; the older one going away must not clear
    // it.
    if (RunContext::current().screen == this) RunContext::current().screen = nullptr;
}
