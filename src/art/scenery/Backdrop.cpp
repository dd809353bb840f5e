/*
 * Paints the pieces of a scenic backdrop straight onto the caller's Graphics, from full-stage
 * gradients to hills, walls, pipes and lamps. A piece usually turns the outline off, opens a fill,
 * adds its shapes and ends the fill, so layers cover each other in the order they are called.
 * Nothing is kept between calls. Scattered positions, heights and tones come from hash of a seed
 * and an index, so variety depends on the arguments passed rather than on how often a function has
 * run.
 */
#include "art/scenery/Backdrop.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace art::backdrop {

using namespace brush;
namespace pal = palette;

void sky(Graphics& g, const std::vector<std::uint32_t>& colours, const std::vector<double>& ratios) {
    band(g, 0, 0, W, H, colours, ratios);
}

void band(Graphics& g, double x, double y, double w, double h, const std::vector<std::uint32_t>& colours,
          const std::vector<double>& ratios) {
    noLine(g);
    fillVertical(g, x, y, w, h, colours, {}, ratios);
    g.drawRect(x, y, w, h);
    g.endFill();
}

void glow(Graphics& g, double x, double y, double r, std::uint32_t colour, double alpha) {
    noLine(g);
    fillRadial(g, x, y, r, {colour, colour, colour}, {alpha, alpha * 0.45, 0}, {0, 100, 255});
    // Clipping is done on the bounding box. Untouched sides compare exactly equal, so a glow that
    // fits is drawn as a circle. Otherwise the clipped rectangle is filled, and its corners stay
    // invisible because the gradient has reached alpha 0 there. With x = 650 and r = 100 the
    // rectangle runs from 550 to 700.
    const double x0 = std::max(0.0, x - r), y0 = std::max(0.0, y - r);
    const double x1 = std::min(W, x + r), y1 = std::min(H, y + r);
    if (x0 == x - r && y0 == y - r && x1 == x + r && y1 == y + r)
        g.drawCircle(x, y, r);
    else
        g.drawRect(x0, y0, x1 - x0, y1 - y0);
    g.endFill();
}

void shaft(Graphics& g, double x0, double x1, double y0, double x2, double x3, double y1,
           std::uint32_t colour, double alpha) {
    auto inside = [](double x) { return std::clamp(x, 0.0, W); };
    noLine(g);
    fillVertical(g, 0, y0, W, y1 - y0, {colour, colour, colour}, {alpha, alpha * 0.5, 0}, {0, 120, 255});
    // The bottom corners go in as x3 before x2 so that the outline runs round the beam instead of
    // crossing itself. Clamping moves a corner rather than cutting the edge, so an edge from 650
    // to 800 becomes one from 650 to 700. Only x is clamped; y0 and y1 must already lie on the
    // stage.
    polygon(g, {{inside(x0), y0}, {inside(x1), y0}, {inside(x3), y1}, {inside(x2), y1}});
    g.endFill();
}

void vignette(Graphics& g, double strength, std::uint32_t colour) {
    noLine(g);
    // The gradient box is centred on the stage and overhangs it by 126 at the left and right and
    // 115.5 at the top and bottom. Offset and size belong together: -0.18 goes with 1.36, and
    // -0.22 with 1.44.
    fillRadialBox(g, -W * 0.18, -H * 0.22, W * 1.36, H * 1.44, {colour, colour, colour},
                  {0, strength * 0.35, strength}, {0, 165, 255});
    g.drawRect(0, 0, W, H);
    g.endFill();
}

void speckle(Graphics& g, double x, double y, double w, double h, int count, std::uint32_t colour,
             double alpha, int seed, double r0, double r1) {
    noLine(g);
    g.beginFill(colour, alpha);
    for (int i = 0; i < count; ++i) {
        // Multiplying two hashes favours small dabs: two values of 0.5 add only a quarter of the
        // range, giving 1.5 for radii 1 to 3.
        const double r = r0 + (r1 - r0) * hash(seed + 5, i) * hash(i, seed + 9);
        // The centre moves only within what the dab's own size leaves free, 1.3 r at each side and
        // r above and below. For w = 100 and r = 2 it lies between 2.6 and 97.4 from the left
        // edge.
        const double cx = x + 1.3 * r + (w - 2.6 * r) * hash(seed, i),
                     cy = y + r + (h - 2 * r) * hash(i, seed + 1);
        g.drawEllipse(cx - r * 1.3, cy - r, r * 2.6, r * 2);
    }
    g.endFill();
}

void ridge(Graphics& g, double y, double amp, int bumps, std::uint32_t top, std::uint32_t bottom, int seed,
           std::uint32_t rim, double rimAlpha) {
    Poly crest;
    // bumps is a divisor and must be at least 1. The loop makes one point more than that, so the
    // crest reaches both edges: 7 bumps give 8 points, 100 apart.
    const double step = W / bumps;
    for (int i = 0; i <= bumps; ++i) {
        const double x = i * step;
        // Peaks rise between 0.35 and 1 times amp above y, so none passes the gradient's start at
        // y - amp.
        const double peak = y - amp * (0.35 + 0.65 * hash(seed, i));
        crest.push_back({x, peak});
    }
    // The rim's stroke keeps its half thickness inside the stage.
    auto path = [&](double inset) {
        g.moveTo(inset, crest[0].y);
        for (std::size_t i = 0; i + 1 < crest.size(); ++i) {
            const Pt& a = crest[i];
            const Pt& b = crest[i + 1];
            // The dip hangs up to a quarter of amp below the mean of its neighbours. Even between
            // two lowest peaks it stays 0.1 amp above y.
            const double dip = (a.y + b.y) / 2 + amp * 0.25 * hash(seed + 3, int(i));
            // Control points share the height of the peak or dip they belong to, which makes the
            // curve level there and joins the pieces without a kink.
            g.cubicCurveTo(a.x + step * 0.35, a.y, a.x + step * 0.25, dip, (a.x + b.x) / 2, dip);
            g.cubicCurveTo(b.x - step * 0.25, dip, b.x - step * 0.35, b.y, std::clamp(b.x, inset, W - inset),
                           b.y);
        }
    };
    noLine(g);
    const double crestTop = y - amp;
    fillVertical(g, 0, crestTop, W, H - crestTop, {top, bottom}, {}, {0, 255});
    path(0);
    g.lineTo(W, H);
    g.lineTo(0, H);
    g.endFill();
    if (rimAlpha > 0) {
        g.lineStyle(3, rim, rimAlpha, display::CapsStyle::None);
        // 1.5 is half the stroke width of 3 set above; change both together.
        path(1.5);
        noLine(g);
    }
}

void cloud(Graphics& g, double x, double y, double w, std::uint32_t lit, std::uint32_t shade) {
    // Opaque puffs, each its own fill (fills are even-odd), so that the cloud stays one colour.
    const double puffs[5][3] = {
        {0.18, 0.02, 0.15}, {0.38, -0.1, 0.21}, {0.6, -0.06, 0.18}, {0.8, 0.02, 0.13}, {0.5, 0.04, 0.16}};
    noLine(g);
    g.beginFill(shade);
    g.drawRoundRect(x + w * 0.05, y - w * 0.02, w * 0.9, w * 0.16, w * 0.16);
    g.endFill();
    for (const auto& p : puffs) {
        g.beginFill(shade);
        // Puff rows hold x offset, y offset and radius as shares of w. For w = 200 the second puff
        // sits at x + 76, y - 20 with radius 42.
        g.drawCircle(x + w * p[0], y + w * p[1], w * p[2]);
        g.endFill();
    }
    // The lit tops: the same puffs nudged up and in.
    for (const auto& p : puffs) {
        // This needs its own pass after all the shaded puffs, or a later puff's shade would cover
        // an earlier lit top.
        g.beginFill(lit);
        g.drawCircle(x + w * p[0] - w * 0.01, y + w * p[1] - w * 0.035, w * p[2] * 0.88);
        g.endFill();
    }
}

void tree(Graphics& g, double x, double y, double size, std::uint32_t lit, std::uint32_t shade,
          bool lightLeft) {
    const double side = lightLeft ? -1 : 1;
    noLine(g);
    g.beginFill(mix(shade, pal::WOOD_DARK, 0.5));
    polygon(g, {{x - size * 0.06, y},
                {x - size * 0.035, y - size * 0.55},
                {x + size * 0.035, y - size * 0.55},
                {x + size * 0.06, y}});
    g.endFill();
    // Lobe offsets and radii are shares of size. The top lobe reaches 1.14 size above y, so a tree
    // of size 100 stands 114 tall, and it hides the trunk's upper end.
    const double lobes[3][3] = {{0, -0.78, 0.36}, {-0.24, -0.56, 0.26}, {0.26, -0.58, 0.25}};
    for (const auto& l : lobes) {
        g.beginFill(shade);
        g.drawCircle(x + size * l[0], y + size * l[1], size * l[2]);
        g.endFill();
    }
    for (const auto& l : lobes) {
        g.beginFill(lit);
        g.drawCircle(x + size * (l[0] + side * l[2] * 0.22), y + size * (l[1] - l[2] * 0.2),
                     size * l[2] * 0.72);
        g.endFill();
    }
}

void grid(Graphics& g, double x, double y, double w, double h, double cellW, double cellH,
          std::uint32_t colour, double alpha, double thickness) {
    // Lines stop short of the box by their half thickness, so that they stay inside it.
    const double in = thickness / 2;
    g.lineStyle(thickness, colour, alpha, display::CapsStyle::None);
    // Lines start one cell in and stop before the far side, so the box gets no border. A width of
    // 100 with cells of 25 gives lines at 25, 50 and 75. Cell sizes must be positive for the loops
    // to end.
    for (double xx = x + cellW; xx < x + w - in; xx += cellW) {
        g.moveTo(xx, y + in);
        g.lineTo(xx, y + h - in);
    }
    for (double yy = y + cellH; yy < y + h - in; yy += cellH) {
        g.moveTo(x + in, yy);
        g.lineTo(x + w - in, yy);
    }
    noLine(g);
}

void bricks(Graphics& g, double x, double y, double w, double h, std::uint32_t colour, std::uint32_t mortar,
            int seed, double bw, double bh) {
    // The mortar is simply what the bricks leave uncovered.
    band(g, x, y, w, h, {mortar, mortar});
    int row = 0;
    for (double yy = y; yy < y + h - 1; yy += bh, ++row) {
        const double off = row % 2 ? -bw / 2 : 0;
        int col = 0;
        for (double xx = x + off; xx < x + w; xx += bw, ++col) {
            // Insetting by 1.5 on each side makes joints 3 wide. Odd rows start half a brick
            // outside the box and are cut here: with bw = 46 their first brick shows 21.5 of its
            // 43.
            const double x0 = std::max(x, xx + 1.5), x1 = std::min(x + w, xx + bw - 1.5);
            const double y1 = std::min(y + h, yy + bh - 1.5);
            // Near the box's edges, clipping can leave nothing of a brick; without this test its
            // width or height would be zero or negative.
            if (x1 <= x0 || y1 <= yy + 1.5) continue;
            const double shade = hash(seed + row, col);
            const std::uint32_t c = mix(darker(colour, 0.12), lighter(colour, 0.08), shade);
            noLine(g);
            g.beginFill(c);
            g.drawRect(x0, yy + 1.5, x1 - x0, y1 - yy - 1.5);
            g.endFill();
            // The lit upper edge of each brick.
            g.beginFill(lighter(c, 0.12));
            g.drawRect(x0, yy + 1.5, x1 - x0, 2);
            g.endFill();
        }
    }
}

void pipe(Graphics& g, double x0, double x1, double y, double thick, std::uint32_t colour) {
    noLine(g);
    fillVertical(g, x0, y - thick / 2, x1 - x0, thick,
                 {lighter(colour, 0.25), lighter(colour, 0.1), colour, darker(colour, 0.35)}, {},
                 {0, 60, 150, 255});
    g.drawRect(x0, y - thick / 2, x1 - x0, thick);
    g.endFill();
    // Stopping 14 short leaves room for the whole flange of 12. A pipe from 0 to 300 gets flanges
    // at 40 and 170.
    for (double x = x0 + 40; x < x1 - 14; x += 130) {
        fillVertical(g, x, y - thick / 2 - 3, 12, thick + 6, {lighter(colour, 0.15), darker(colour, 0.3)});
        g.drawRect(x, y - thick / 2 - 3, 12, thick + 6);
        g.endFill();
    }
}

void pipeDown(Graphics& g, double x, double y0, double y1, double thick, std::uint32_t colour) {
    noLine(g);
    // Angle 0 runs the same four tones across the pipe from left to right, where pipe runs them
    // downwards.
    fillLinear(g, x - thick / 2, y0, thick, y1 - y0, 0,
               {lighter(colour, 0.25), lighter(colour, 0.1), colour, darker(colour, 0.35)}, {},
               {0, 60, 150, 255});
    g.drawRect(x - thick / 2, y0, thick, y1 - y0);
    g.endFill();
    for (double y = y0 + 50; y < y1 - 12; y += 120) {
        fillLinear(g, x - thick / 2 - 3, y, thick + 6, 10, 0, {lighter(colour, 0.15), darker(colour, 0.3)});
        g.drawRect(x - thick / 2 - 3, y, thick + 6, 10);
        g.endFill();
    }
}

void building(Graphics& g, double x, double w, double top, std::uint32_t colour, std::uint32_t window,
              int seed, double lit, double side) {
    noLine(g);
    g.beginFill(colour);
    g.drawRect(x, top, w, H - top);
    g.endFill();
    if (side > 0) {
        const double sw = std::min(w * 0.3, 16.0);
        g.beginFill(darker(colour, side));
        g.drawRect(x + w - sw, top, sw, H - top);
        g.endFill();
    }
    // A cornice along the roof line.
    g.beginFill(lighter(colour, 0.12));
    g.drawRect(x, top, w, 3);
    g.endFill();
    // Windows in columns with a margin, some buildings with wider spacing than others.
    const double ww = 7, wh = 10, dx = hash(seed, 3) < 0.5 ? 14 : 18, dy = hash(seed, 4) < 0.5 ? 19 : 23;
    // Counts the columns that fit with about 6 spare at each side, then centres them. For w = 60
    // and dx = 14 that is 3 columns spanning 35, starting 12.5 in.
    const double cols = std::floor((w - 12 + dx - ww) / dx), x0 = x + (w - (cols - 1) * dx - ww) / 2;
    g.beginFill(darker(colour, 0.15));
    for (double yy = top + 10; yy < H - 14; yy += dy)
        for (double xx = x0; xx < x + w - ww - 5; xx += dx)
            if (hash(seed + int(yy), int(xx)) > lit) g.drawRect(xx, yy, ww, wh);
    g.endFill();
    for (double yy = top + 10; yy < H - 14; yy += dy)
        for (double xx = x0; xx < x + w - ww - 5; xx += dx) {
            const double h = hash(seed + int(yy), int(xx));
            if (h > lit) continue;
            // The hash that lit the window also sets its brightness, from 0.55 up to 1: a hash of
            // 0.2 with lit = 0.4 gives 0.775. The floor of 0.01 avoids dividing by zero when lit
            // is 0.
            g.beginFill(window, 0.55 + 0.45 * h / std::max(0.01, lit));
            g.drawRect(xx, yy, ww, wh);
            g.endFill();
        }
}

void pendantLamp(Graphics& g, double x, double y, double halfWidth, double height, std::uint32_t cable,
                 bool bell) {
    const double w = halfWidth, top = y - height, neck = w * (bell ? 0.27 : 0.3);
    g.lineStyle(2, cable, 1, display::CapsStyle::None);
    g.moveTo(x, 1);
    // The cable runs 2 into the shade, which is painted over its end, so no gap shows.
    g.lineTo(x, top + 2);
    noLine(g);
    fillLinear(g, x - w, top, 2 * w, height, 0,
               {darker(pal::COPPER, 0.3), lighter(pal::COPPER, 0.2), darker(pal::COPPER, 0.3)});
    g.moveTo(x - neck, top);
    g.lineTo(x + neck, top);
    if (bell)
        g.cubicCurveTo(x + w * 0.87, top + height * 0.27, x + w, y - height * 0.27, x + w, y);
    else
        g.lineTo(x + w, y);
    g.lineTo(x - w, y);
    // Mirrors the right-hand curve with its control points in reverse order, since this side is
    // traced upwards. The cone needs no line here because ending the fill closes the shape.
    if (bell) g.cubicCurveTo(x - w, y - height * 0.27, x - w * 0.87, top + height * 0.27, x - neck, top);
    g.endFill();
    g.beginFill(lighter(pal::SUNLIGHT, 0.5));
    g.drawEllipse(x - w * 0.41, y - 4, w * 0.82, 8.5);
    g.endFill();
}

void gear(Graphics& g, double x, double y, double r, int teeth, std::uint32_t colour, double alpha) {
    noLine(g);
    g.beginFill(colour, alpha);
    Poly pts;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * PI * i / (teeth * 4);
        // Four points make one tooth: the two middle ones at the full radius, the outer two at the
        // root. With 12 teeth the points are 7.5 degrees apart.
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.84;
        pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    polygon(g, pts);
    // Being in the same even-odd fill as the outline, this circle cuts a hole instead of adding
    // paint. The hub is then set inside it, leaving an open ring from 0.22 r to 0.55 r.
    g.drawCircle(x, y, r * 0.55);
    g.endFill();
    g.beginFill(colour, alpha);
    g.drawCircle(x, y, r * 0.22);
    g.endFill();
}

void blob(Graphics& g, const Poly& pts, std::uint32_t colour, double alpha) {
    noLine(g);
    g.beginFill(colour, alpha);
    smoothClosed(g, pts);
    g.endFill();
}

} // namespace art::backdrop
