#pragma once
#include "platform/display/TextFormat.h"
#include "platform/ui/Skin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace display {
class Graphics;
class SimpleButton;
class Sprite;
class TextField;
} // namespace display

// The drawing shared by the widgets: glossy faces, entry boxes, grooves, arrow heads and check
// marks, captions, and buttons dressed in such looks. Boxes are (x, y, width, height) in the frame of
// the graphics drawn into; outlines stay inside the box, shadows fall 2 px below it.
namespace ui::looks {

enum class State { Up, Over, Down, Disabled };
enum class Direction { Up, Down, Left, Right };

// The colour `t` of the way from `from` to `to` (0: from, 1: to).
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t);

// A rounded face in `colour`: a soft shadow, a gradient from light at the top to darker below, the
// dark outline and a shine across the top. Over is lighter, Down darker and 1 px lower, Disabled faded.
void face(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, double radius,
          std::uint32_t colour, State state);
// The box of an entry: the light field inside the outline, with the focus ring round it when focused.
void field(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, bool focused,
           bool enabled);
// A fully rounded groove, as sliders and scroll bars run in.
void groove(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, bool enabled);
// A filled, outlined arrow head of about `size` pixels centred on (cx, cy).
void arrowHead(display::Graphics& g, const Skin& skin, double cx, double cy, double size, Direction direction,
               bool enabled);
// A check mark in the square (x, y, size, size).
void checkMark(display::Graphics& g, const Skin& skin, double x, double y, double size, bool enabled);

// The text format of the skin; size 0 takes the skin's size.
display::TextFormat textFormat(const Skin& skin, bool enabled, bool bold = false,
                               display::TextAlign align = display::TextAlign::Left, double size = 0);
// A caption: a text field that is neither selectable nor a target of the pointer, sized to the box
// (x, y, w, h) with its text centred vertically.
std::shared_ptr<display::TextField> caption(const std::string& text, const display::TextFormat& format,
                                            double x, double y, double w, double h);

// Gives `button` looks for the box (0, 0, w, h) and that box as its hit area: `draw` draws the look of
// each state into a sprite of its own (children allowed, as captions). A disabled button shows the
// Disabled look and takes no pointer.
using LookDrawer = std::function<void(display::Sprite& look, State state)>;
void dress(display::SimpleButton& button, double w, double h, bool enabled, const LookDrawer& draw);

} // namespace ui::looks
