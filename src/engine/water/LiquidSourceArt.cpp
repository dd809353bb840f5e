/*
 * Shared looks of the liquid sources: a filter and a blink to draw the eye, a colour change under
 * the pointer, and a gauge that follows the flow's supply.
 */
#include "engine/water/LiquidSourceArt.h"

#include "engine/RunContext.h"
#include "engine/water/WaterFlow.h"
#include "game/display/render/CustomClip.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

namespace LiquidSourceArt {

void decorate(const std::shared_ptr<display::DisplayObject>& art) {
    art->setFilters({GameDataStore::selectFilter});
    if (RunContext::current().tweens) CustomClip::blinkSprite(art);
}

void highlight(const std::shared_ptr<display::DisplayObject>& art) {
    // Running tweens on the art, the blink among them, are stopped first; unhighlight does not
    // start the blink again.
    if (tween::TweenEngine* tweens = RunContext::current().tweens) tweens->killTweensOf(art);
    art->setColorTransform(CustomClip::overTransform());
}

void unhighlight(display::DisplayObject& art) {
    art.setColorTransform({});
}

int gaugeFrame(double progress) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(progress >= 0)) progress = 0;
    progress = std::min(progress, 1.0);
    // The frames run backwards: progress 0 gives the last frame, GAUGE_FRAMES, while progress 1
    // gives 0, which is raised to 1, the first frame.
    return std::max(1, GAUGE_FRAMES - static_cast<int>(progress * GAUGE_FRAMES));
}

void showGauge(display::MovieClip* gauge, const WaterFlow& flow) {
    if (gauge) gauge->gotoAndStop(gaugeFrame(flow.progress()));
}

} // namespace LiquidSourceArt
