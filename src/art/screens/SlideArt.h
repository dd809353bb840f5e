#pragma once
#include "art/SymbolDefinition.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace display {
class Graphics;
}

// The picture-book frame of the story screens (the intro and the outro) and the pieces their slides
// are drawn with. A slide is centred on the origin and fills the frame's inner box.
namespace art::screens::slides {

// The picture frame sits below the sound toggles in the top-right corner (their art reaches down
// to about y = 45).
constexpr double PANEL_X = 50, PANEL_Y = 60, PANEL_W = 600, PANEL_H = 296;
constexpr double IN_W = PANEL_W / 2 - 8, IN_H = PANEL_H / 2 - 8; // the slide's inner half sizes
constexpr double CORNER = 24;

// Monster states by top-level frame.
constexpr int OPEN = 2, SWALLOW = 4, FULL = 5, FLY = 7;

// The slide's sky or wall, the whole rounded inner box in a top-to-bottom gradient.
void slideBack(display::Graphics& g, const std::vector<std::uint32_t>& colours);
// Rolling ground from the crest at y down to the slide's rounded bottom; `bump` shapes the crest.
void ground(display::Graphics& g, std::uint32_t colour, double y, double bump, bool outlined = true);
// Drops of the drink in the liquid's three tones: {x, y, radius} each.
void drops(display::Graphics& g, const std::vector<std::array<double, 3>>& at);
// A round flask of the drink, glowing, standing on (x, y).
void drinkFlask(display::Graphics& g, double x, double y, double r);
// A five-pointed star centred on (x, y).
void star(display::Graphics& g, double x, double y, double outer, double inner);
// The same filled in the stars' yellow, outlined `line` px thick, with a small light on its upper left.
void shinyStar(display::Graphics& g, double x, double y, double outer, double inner, double line);
// A member of the cast: a library symbol placed in the slide, its top-level frame held at `frame`
// (a monster's state, a professor's pose) while its own animation plays.
Layer cast(const std::string& symbol, double x, double y, double scale, int frame = 1);
// Where a monster at `scale` stands so that its feet rest on y.
double feet(double y, double scale);

// The story's clip `name`: frame k holds the child `line`, the symbol NAME + "Line" + k, whose
// frames 1 to 5 tell slide k in the five interface languages. Returns those symbols and the clip.
std::vector<SymbolDefinition> story(const std::string& name,
                                    const std::vector<std::array<const char*, 5>>& lines);

// A story screen: the backdrop, the frame with the slides `slideSymbols` as slide1 to slideN, the
// card with the story clip `storySymbol` as text, the back, next and skip buttons with the skip
// caption, and the sponsor's logo.
SymbolDefinition screen(const std::string& name, const std::vector<std::string>& slideSymbols,
                        const std::string& storySymbol);

// The buttons, the skip caption and the logo that every story screen shows.
std::vector<SymbolDefinition> controls();

} // namespace art::screens::slides
