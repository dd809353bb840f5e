#pragma once

namespace display {
class Graphics;
}

// Small pictures of the game's things, for badges and hints: each is about 44 px across, centred on
// (x, y) and drawn `s` times its size, in the game's outlined cartoon style.
namespace art::screens::pictograms {

void flame(display::Graphics& g, double x, double y, double s);
// A hand pointing up with a click's three rays over its finger tip.
void pointerHand(display::Graphics& g, double x, double y, double s);
// A round green monster with its mouth open, a drop of the drink above it.
void hungryMouth(display::Graphics& g, double x, double y, double s);
void candle(display::Graphics& g, double x, double y, double s);
// A spring-loaded pusher plate, about to kick.
void pusher(display::Graphics& g, double x, double y, double s);
// A fan's three blades in its ring, with wind lines.
void fan(display::Graphics& g, double x, double y, double s);
void magnet(display::Graphics& g, double x, double y, double s);
// A plastic block with the arrows of a drag.
void draggedBlock(display::Graphics& g, double x, double y, double s);
void cannon(display::Graphics& g, double x, double y, double s);
// A flask of the drink pouring.
void pouringFlask(display::Graphics& g, double x, double y, double s);
void lightBulb(display::Graphics& g, double x, double y, double s);
// A switch lever between on and off.
void toggleSwitch(display::Graphics& g, double x, double y, double s);

} // namespace art::screens::pictograms
