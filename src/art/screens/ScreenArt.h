#pragma once
#include "art/SymbolDefinition.h"
#include "platform/display/TextLayout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace display {
class Graphics;
}

// Building blocks shared by the screens' art: captions as text fields, localized captions, pill and
// round buttons, placement of children and the sponsor's logo.
namespace art::screens {

// A pose at (x, y), optionally scaled.
Pose at(double x, double y, double scale = 1);

// An instance layer of a caption: a non-selectable Comfortaa text field whose box's top-left corner
// is (x, y) in the parent.
Layer caption(std::string text, double x, double y, double width, double height, double size,
              std::uint32_t colour, display::TextAlign align = display::TextAlign::Center, bool bold = true,
              std::string instanceName = {});

// A stopped clip of five frames, frame n showing the text of interface language n (English,
// Spanish, French, German, Russian), centred in a width x height box around the registration point.
SymbolDefinition localizedCaption(std::string name, const std::array<const char*, 5>& texts, double width,
                                  double height, double size, std::uint32_t colour);

// The same for words that may take one line or two: the text is centred vertically in the box too.
SymbolDefinition localizedParagraph(std::string name, const std::array<const char*, 5>& texts, double width,
                                    double height, double size, std::uint32_t colour);

// The same for a screen's title: larger lettering in the title's yellow over a dark shadow.
SymbolDefinition localizedTitle(std::string name, const std::array<const char*, 5>& texts, double width,
                                double height, double size);

// A clip of one frame with one vector layer.
SymbolDefinition drawing(std::string name, std::function<void(display::Graphics&, int)> draw,
                         SymbolKind kind = SymbolKind::Clip);

// A button of three looks (up, over, down) drawn by `look(g, state)` with state 0, 1 or 2; the
// pictures are named NAME_up, NAME_over and NAME_down. A label, when given, is drawn on every look.
std::vector<SymbolDefinition> button(const std::string& name,
                                     std::function<void(display::Graphics&, int state)> look,
                                     std::string label = {}, double labelWidth = 0, double labelSize = 0,
                                     double labelY = 0);

// A rounded pill centred on the origin, in the game's glossy style; state 1 is lighter, 2 pressed.
void pill(display::Graphics& g, double width, double height, std::uint32_t fill, int state);
// A round button centred on the origin.
void roundButton(display::Graphics& g, double radius, std::uint32_t fill, int state);
// A filled arrow head pointing right (direction 1) or left (-1), centred on (x, y).
void arrow(display::Graphics& g, double x, double y, double size, int direction, std::uint32_t fill);

// Icons drawn on buttons, centred on (x, y) and about `size` px across, in the highlight colour
// with the dark outline: a circular arrow (start again), a house (the main menu), two bars (pause) and
// a triangle (play on).
void restartIcon(display::Graphics& g, double x, double y, double size);
void houseIcon(display::Graphics& g, double x, double y, double size);
void pauseIcon(display::Graphics& g, double x, double y, double size);
void playIcon(display::Graphics& g, double x, double y, double size);

// A cream card in a wooden frame with its shadow, the card filling the rectangle (x, y, w, h).
void framedCard(display::Graphics& g, double x, double y, double w, double h);
// A soft night-sky backdrop with hills, over the rectangle (x, y, w, h).
void backdrop(display::Graphics& g, double x, double y, double w, double h);
// The sponsor's mark, three drops in a swirl, over a disc of radius r centred on (x, y).
void sponsorSwirl(display::Graphics& g, double x, double y, double r);
// The small sponsor logo centred on the origin (a clip for the "brand" children).
SymbolDefinition sponsorLogo(std::string name, double scale);
// The Guzzlewump title lettering centred at (x, y), with its dark shadow: two layers added to `d`.
void addTitle(SymbolDefinition& d, double x, double y, double size);

// Lighter or darker shades of a colour (amount -1 to 1).
std::uint32_t shade(std::uint32_t rgb, double amount);

} // namespace art::screens
