/*
 * Draws the widgets' shared parts with vector graphics and derives their state colours from the
 * skin by mixing. The drawing functions keep no state of their own: they append shapes to the
 * Graphics they are given and never clear it, so a caller that draws again on the same one must
 * clear it first. dress() joins them to a button by running the caller's drawer once for each look
 * it needs and installing the resulting sprites.
 */
#include "platform/ui/Looks.h"

#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::looks {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BLACK = 0x000000;
constexpr double OUTLINE_WIDTH = 2;
constexpr double FOCUS_WIDTH = 2;
// How far a faded (disabled) colour goes towards the skin's disabled tone.
constexpr double FADE = 0.7;

std::uint32_t outlineOf(const Skin& skin, bool enabled) {
    return enabled ? skin.outline : mix(skin.outline, skin.disabled, 0.5);
}

} // namespace

std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t) {
    // Clamping keeps each mixed channel within 0 to 255, so it cannot spill into its neighbour's
    // bits.
    t = std::clamp(t, 0.0, 1.0);
    std::uint32_t out = 0;
    // Blue, green and red are mixed separately, and bits above the lowest 24 are dropped. White
    // mixed 0.12 towards black gives 255 - 30.6 = 224.4, rounded to 224 in each channel: 0xE0E0E0.
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

void face(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, double radius,
          std::uint32_t colour, State state) {
    const bool enabled = state != State::Disabled;
    // A pressed face moves down 1 px. The height below leaves that pixel free, so the face stays
    // in its box: with h 22 the outline covers 0 to 21 when up and 1 to 22 when down.
    const double dy = state == State::Down ? 1 : 0;
    const std::uint32_t base = state == State::Over       ? mix(colour, WHITE, 0.22)
                               : state == State::Down     ? mix(colour, BLACK, 0.12)
                               : state == State::Disabled ? mix(colour, skin.disabled, FADE)
                                                          : colour;
    const double half = OUTLINE_WIDTH / 2;
    const double bx = x + half, by = y + half + dy, bw = std::max(0.0, w - OUTLINE_WIDTH),
                 bh = std::max(0.0, h - OUTLINE_WIDTH - 1);
    // The corner size is passed as a full width, hence twice the radius, and is held to the
    // shorter side. A large radius thus gives fully rounded ends.
    const double r = std::min({radius * 2, bw, bh});
    // A line style left on g by earlier drawing would outline the shadow too, so it is switched
    // off first, and again before the shine.
    g.lineStyle();
    // The shadow goes down before the face that covers most of it. A pressed face has none, which
    // makes it look pushed in.
    if (state != State::Down) {
        g.beginFill(skin.shadow, enabled ? 0.3 : 0.12);
        g.drawRoundRect(bx + 1, by + 2, bw, bh, r);
        g.endFill();
    }
    // Light comes from the top, or from the left on a tall narrow face (a vertical scroll thumb).
    const bool tall = bh > bw * 1.5;
    display::Matrix m;
    // A gradient box runs from left to right unless turned; the quarter turn makes it run from top
    // to bottom.
    m.createGradientBox(bw, bh, tall ? 0 : std::numbers::pi / 2, bx, by);
    g.lineStyle(OUTLINE_WIDTH, outlineOf(skin, enabled));
    g.beginGradientFill(display::GradientType::Linear, {mix(base, WHITE, 0.3), mix(base, BLACK, 0.1)}, {1, 1},
                        {0, 255}, m);
    g.drawRoundRect(bx, by, bw, bh, r);
    g.endFill();
    g.lineStyle();
    const double along = tall ? bh : bw, across = tall ? bw : bh;
    // The shine is left out where the face is as short as its own corners or too thin to hold it.
    if (along > r && across > 6) {
        g.beginFill(WHITE, state == State::Down ? 0.2 : enabled ? 0.45 : 0.25);
        // The strip is inset equally at both ends. With bw 118, bh 19 and r 8 it is 3.8 thick and
        // 110.4 long, starting 3.8 px in and ending 3.8 px before the far edge.
        const double sh = std::max(2.0, across * 0.2), len = std::max(0.0, along - r * 0.7 - 2);
        if (tall)
            g.drawRoundRect(bx + 2, by + r * 0.35 + 1, sh, len, sh);
        else
            g.drawRoundRect(bx + r * 0.35 + 1, by + 2, len, sh, sh);
        g.endFill();
    }
}

void field(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, bool focused,
           bool enabled) {
    const double half = OUTLINE_WIDTH / 2;
    const double r = std::min({12.0, w, h});
    if (focused && enabled) {
        // The ring lies outside the box: its 2 px stroke is centred 1.5 px out, so it covers 0.5
        // to 2.5 px beyond the edge. Callers need that much room around the field.
        g.lineStyle(FOCUS_WIDTH, skin.focus, 0.9);
        g.drawRoundRect(x - 1.5, y - 1.5, w + 3, h + 3, r + 3);
    }
    g.lineStyle(OUTLINE_WIDTH, outlineOf(skin, enabled));
    g.beginFill(enabled ? skin.field : mix(skin.field, skin.disabled, 0.5));
    g.drawRoundRect(x + half, y + half, std::max(0.0, w - OUTLINE_WIDTH), std::max(0.0, h - OUTLINE_WIDTH),
                    r);
    g.endFill();
    g.lineStyle();
}

void groove(display::Graphics& g, const Skin& skin, double x, double y, double w, double h, bool enabled) {
    // Taking the shorter side as the corner size turns the ends into half circles.
    const double r = std::min(w, h);
    g.lineStyle(OUTLINE_WIDTH, outlineOf(skin, enabled));
    g.beginFill(enabled ? skin.track : mix(skin.track, skin.disabled, FADE));
    g.drawRoundRect(x + 1, y + 1, std::max(0.0, w - 2), std::max(0.0, h - 2), r);
    g.endFill();
    g.lineStyle();
    g.beginFill(skin.shadow, enabled ? 0.15 : 0.06);
    // The inner shade runs along the groove's longer side, near the top of a horizontal one or the
    // left of a vertical one, and stops short of the round ends.
    if (w >= h)
        g.drawRoundRect(x + r / 2, y + 2.5, std::max(0.0, w - r), std::max(1.0, h * 0.2), h * 0.2);
    else
        g.drawRoundRect(x + 2.5, y + r / 2, std::max(1.0, w * 0.2), std::max(0.0, h - r), w * 0.2);
    g.endFill();
}

void arrowHead(display::Graphics& g, const Skin& skin, double cx, double cy, double size, Direction direction,
               bool enabled) {
    // Tip, then the two base corners, for an arrow pointing up; turned for the other directions.
    const double s = size / 2;
    double pts[3][2] = {{0, -s * 0.8}, {s, s * 0.6}, {-s, s * 0.6}};
    for (auto& p : pts) {
        // Both coordinates are copied first because the turned cases overwrite p[0] before p[1] is
        // worked out. With size 10 the tip starts at (0, -4) and a base corner at (5, 3); pointing
        // right they become (4, 0) and (-3, 5).
        const double px = p[0], py = p[1];
        switch (direction) {
        case Direction::Up:
            break;
        case Direction::Down:
            p[1] = -py;
            break;
        case Direction::Left:
            p[0] = py;
            p[1] = px;
            break;
        case Direction::Right:
            p[0] = -py;
            p[1] = px;
            break;
        }
    }
    g.lineStyle(1.5, outlineOf(skin, enabled), 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(enabled ? WHITE : mix(WHITE, skin.disabled, 0.5));
    g.moveTo(cx + pts[0][0], cy + pts[0][1]);
    g.lineTo(cx + pts[1][0], cy + pts[1][1]);
    g.lineTo(cx + pts[2][0], cy + pts[2][1]);
    g.lineTo(cx + pts[0][0], cy + pts[0][1]);
    g.endFill();
    g.lineStyle();
}

void checkMark(display::Graphics& g, const Skin& skin, double x, double y, double size, bool enabled) {
    const std::uint32_t colour = enabled ? skin.fill : mix(skin.fill, skin.disabled, FADE);
    // The points are fractions of the square, so the mark scales with it. At size 18 the two
    // strokes are about 5 and 2.7 px wide, which leaves a little over 1 px of outline on each
    // side.
    auto tick = [&](double thickness, std::uint32_t c) {
        g.lineStyle(thickness, c, 1, display::CapsStyle::Round, display::JointStyle::Round);
        g.moveTo(x + size * 0.2, y + size * 0.52);
        g.lineTo(x + size * 0.42, y + size * 0.74);
        g.lineTo(x + size * 0.82, y + size * 0.24);
    };
    // The dark outline is a wider stroke beneath the coloured one.
    tick(size * 0.28, outlineOf(skin, enabled));
    tick(size * 0.15, colour);
    g.lineStyle();
}

display::TextFormat textFormat(const Skin& skin, bool enabled, bool bold, display::TextAlign align,
                               double size) {
    return {skin.font, size > 0 ? size : skin.textSize,
            enabled ? skin.ink : mix(skin.ink, skin.disabled, 0.6), bold, align};
}

std::shared_ptr<display::TextField> caption(const std::string& text, const display::TextFormat& format,
                                            double x, double y, double w, double h) {
    auto t = std::make_shared<display::TextField>();
    t->setDefaultFormat(format);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setText(text);
    // The text is set before it is measured, with 4 px added for the field's margins. Text 14 high
    // in a box of 22 gives a field of 18 placed 2 px down; a field taller than the box sticks out
    // equally above and below.
    const double boxH = t->textHeight() + 4;
    t->setFieldSize(std::max(0.0, w), boxH);
    t->setX(x);
    t->setY(y + (h - boxH) / 2);
    return t;
}

void dress(display::SimpleButton& button, double w, double h, bool enabled, const LookDrawer& draw) {
    // The drawer runs only during dress() and is not kept, so callers may capture locals by
    // reference.
    auto look = [&](State s) {
        auto sprite = std::make_shared<display::Sprite>();
        draw(*sprite, s);
        return sprite;
    };
    if (enabled) {
        button.setUpState(look(State::Up));
        button.setOverState(look(State::Over));
        button.setDownState(look(State::Down));
    } else {
        // One sprite serves as all three looks, so a disabled button does not change under the
        // pointer.
        auto faded = look(State::Disabled);
        button.setUpState(faded);
        button.setOverState(faded);
        button.setDownState(faded);
    }
    // The hit area is the plain box, apart from the looks, so shadows and rings drawn beyond it do
    // not widen what can be clicked.
    auto hit = std::make_shared<display::Shape>();
    hit->graphics().beginFill(0, 0);
    hit->graphics().drawRect(0, 0, std::max(0.0, w), std::max(0.0, h));
    hit->graphics().endFill();
    button.setHitTestState(hit);
    button.setEnabled(enabled);
}

} // namespace ui::looks
