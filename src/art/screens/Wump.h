#pragma once
#include <cstdint>

namespace display {
class Graphics;
}

// Small figures for the screens' pictures: the wumps (the hungry monsters) and the professor.
namespace art::screens {

enum class WumpMood { Hungry, Happy, Worried };

// A wump of body radius r standing with its centre at (x, y).
void wump(display::Graphics& g, double x, double y, double r, std::uint32_t colour, WumpMood mood);
// The professor, feet at (x, y), about 150 units tall, holding a glowing flask.
void professor(display::Graphics& g, double x, double y);

} // namespace art::screens
