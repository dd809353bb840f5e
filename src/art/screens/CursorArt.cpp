#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <cmath>

// The three mouse cursors: a white cartoon glove pointing, open and closing, all reaching to the
// left. The art cache captures them at 32 / 43.3 of their size into 32 x 32 pictures whose hot spot
// (5, 15) is the registration point here, where the fingertips are.
namespace art::screens {
namespace {

using namespace palette;

// One cursor pixel in symbol units.
constexpr double K = 43.3 / 32.0;
constexpr std::uint32_t GLOVE = LAB_COAT;
constexpr std::uint32_t GLOVE_SHADE = 0xC9CED8;
constexpr std::uint32_t CUFF = UI_ACCENT;

double p(double v) {
    return v * K;
}

// An invisible square that fixes the captured picture to 32 x 32 with the hot spot at (5, 15).
void frame(display::Graphics& g) {
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(p(-4.98), p(-14.98), p(31.96), p(31.96));
    g.endFill();
}

void outline(display::Graphics& g) {
    g.lineStyle(p(1.4), OUTLINE, 1, display::CapsStyle::Round);
}

// A finger from the palm at (x0, y) to its tip at (x1, y), w thick.
void finger(display::Graphics& g, double x0, double x1, double y, double w) {
    outline(g);
    g.beginFill(GLOVE);
    g.drawRoundRect(p(x1), p(y - w / 2), p(x0 - x1), p(w), p(w));
    g.endFill();
}

void cuff(display::Graphics& g) {
    outline(g);
    g.beginFill(CUFF);
    g.drawRoundRect(p(19.5), p(-7), p(6), p(19), p(4));
    g.endFill();
    g.lineStyle(p(0.8), shade(CUFF, -0.35));
    g.moveTo(p(22.5), p(-5.5));
    g.lineTo(p(22.5), p(10.5));
}

void palm(display::Graphics& g, double left, double top, double bottom) {
    outline(g);
    g.beginFill(GLOVE);
    g.drawRoundRect(p(left), p(top), p(21 - left), p(bottom - top), p(10));
    g.endFill();
    g.lineStyle();
    g.beginFill(GLOVE_SHADE, 0.9);
    g.drawRoundRect(p(left + 3), p(bottom - 4), p(21 - left - 6), p(2.2), p(2.2));
    g.endFill();
}

void thumb(display::Graphics& g, double cx, double cy, double w, double h) {
    outline(g);
    g.beginFill(GLOVE);
    g.drawEllipse(p(cx - w / 2), p(cy - h / 2), p(w), p(h));
    g.endFill();
}

void pointing(display::Graphics& g) {
    frame(g);
    cuff(g);
    // Three fingers curled under the palm, the index finger stretched out to the hot spot.
    for (double y : {4.6, 7.8, 11.0})
        finger(g, 13, 7, y, 3.4);
    palm(g, 9, -3.5, 13);
    finger(g, 14, 0, 0, 4.2);
    thumb(g, 14.5, -3.5, 8, 4.6);
}

// The hand from open (t = 0) to a closed fist (t = 1).
void grabbing(display::Graphics& g, double t) {
    frame(g);
    cuff(g);
    // Open, the fingers fan out to the hot spot; closing, they curl back into knuckles by the palm.
    const double ys[] = {-6.2, -2.1, 2.1, 6.2};
    const double reach[] = {1.8, 0, 0, 1.8};
    for (int i = 0; i < 4; ++i) {
        const double y = ys[i] * (1 - 0.25 * t);
        finger(g, 12, reach[i] + t * 6.5, y, 3.8 + t * 0.6);
    }
    palm(g, 8 + t * 1.5, -8.5 + t * 2, 10);
    // The thumb swings from up and out to across the fingers.
    const double a = -2.2 + t * 1.7;
    thumb(g, 13 + std::cos(a) * 6, -6 + std::sin(a) * 5, 8.5, 4.8);
    if (t > 0.5) {
        // Knuckle creases of the closing fist.
        g.lineStyle(p(0.8), OUTLINE, (t - 0.5) * 2);
        const double knuckle = t * 6.5 + 1.5;
        for (double y : {-3.0, 0.0, 3.0}) {
            g.moveTo(p(knuckle), p(y));
            g.lineTo(p(knuckle + 2.5), p(y));
        }
    }
}

} // namespace

std::vector<SymbolDefinition> cursorSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(drawing("CursorStaticSprite", [](display::Graphics& g, int) { pointing(g); }));
    out.push_back(drawing("CursorGrabSprite", [](display::Graphics& g, int) { grabbing(g, 0); }));
    SymbolDefinition fist =
        drawing("CursorFistSprite", [](display::Graphics& g, int f) { grabbing(g, (f - 1) / 10.0); });
    fist.frames = 11;
    out.push_back(std::move(fist));
    return out;
}

} // namespace art::screens
