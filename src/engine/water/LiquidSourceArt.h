#pragma once
#include <memory>

class WaterFlow;

namespace display {
class DisplayObject;
class MovieClip;
} // namespace display

// What the two liquid sources (Professor, Cannon) do alike with their art, a live clip in the level
// view: the selection glow and the start-up blink, the hover highlight, and the supply gauge.
namespace LiquidSourceArt {

// The gauge clips have this many frames: 1 shows a full supply, GAUGE_FRAMES an empty one.
inline constexpr int GAUGE_FRAMES = 100;

// The selection glow, then the five pulses that mark a clickable object at the start.
void decorate(const std::shared_ptr<display::DisplayObject>& art);
// The pointer over the art: every tween on it stops (the blink ends) and it brightens; away: neutral.
void highlight(const std::shared_ptr<display::DisplayObject>& art);
void unhighlight(display::DisplayObject& art);
// The gauge frame for a flow's share left: 100 - int(share x 100), and 1 for a full supply. A share
// that is not a number (a supply of nothing) shows the empty gauge.
int gaugeFrame(double progress);
void showGauge(display::MovieClip* gauge, const WaterFlow& flow);

} // namespace LiquidSourceArt
