#include "art/scenery/Backdrop.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace art::backdrop {

using namespace brush;
namespace pal = palette;

void sky(Graphics& g, std::uint32_t top, std::uint32_t bottom, double mid, std::uint32_t middle) {
    noLine(g);
    if (middle)
        fillVertical(g, 0, 0, W, H, {top, middle, bottom}, {}, {0, 255 * mid, 255});
    else
        fillVertical(g, 0, 0, W, H, {top, bottom});
    g.drawRect(0, 0, W, H);
    g.endFill();
}

void glow(Graphics& g, double x, double y, double r, std::uint32_t color, double alpha) {
    noLine(g);
    fillRadial(g, x, y, r, {color, color}, {alpha, 0});
    // Kept inside the stage: the circle is cut to the stage's box.
    const double x0 = std::max(0.0, x - r), y0 = std::max(0.0, y - r);
    const double x1 = std::min(W, x + r), y1 = std::min(H, y + r);
    if (x0 == x - r && y0 == y - r && x1 == x + r && y1 == y + r)
        g.drawCircle(x, y, r);
    else
        g.drawRect(x0, y0, x1 - x0, y1 - y0);
    g.endFill();
}

void stars(Graphics& g, int count, double maxY, int seed, double alpha) {
    noLine(g);
    for (int i = 0; i < count; ++i) {
        const double x = 4 + (W - 8) * hash(seed, i), y = 4 + (maxY - 4) * hash(i, seed);
        const double r = 0.6 + 1.3 * hash(seed + 1, i) * hash(i, seed + 2);
        g.beginFill(pal::HIGHLIGHT, alpha * (0.4 + 0.6 * hash(seed + 3, i)));
        g.drawCircle(x, y, r);
        g.endFill();
    }
}

void ridge(Graphics& g, double y, double amp, int bumps, std::uint32_t color, int seed, double alpha) {
    noLine(g);
    g.beginFill(color, alpha);
    g.moveTo(0, H);
    g.lineTo(0, y);
    const double step = W / bumps;
    for (int i = 0; i < bumps; ++i) {
        const double x = i * step;
        const double peak = y - amp * (0.4 + 0.6 * hash(seed, i));
        const double next = i + 1 == bumps ? y : y - amp * 0.3 * hash(seed + 1, i);
        g.cubicCurveTo(x + step * 0.3, peak, x + step * 0.7, peak, x + step, next);
    }
    g.lineTo(W, H);
    g.lineTo(0, H);
    g.endFill();
}

void cloud(Graphics& g, double x, double y, double w, std::uint32_t color) {
    // Opaque puffs, so that where they overlap the cloud stays one even colour.
    noLine(g);
    g.beginFill(color);
    g.drawEllipse(x, y - w * 0.12, w, w * 0.24);
    g.endFill();
    for (int k = 0; k < 3; ++k) {
        const double r = w * (0.14 + 0.05 * (k == 1));
        g.beginFill(color);
        g.drawCircle(x + w * (0.28 + 0.22 * k), y - w * 0.1, r);
        g.endFill();
    }
}

void moon(Graphics& g, double x, double y, double r, std::uint32_t skyColor) {
    glow(g, x, y, r * 3.2, lighter(skyColor, 0.5), 0.25);
    noLine(g);
    g.beginFill(mix(pal::UI_PANEL, skyColor, 0.25));
    g.drawCircle(x, y, r);
    g.endFill();
    g.beginFill(skyColor, 0.9);
    g.drawCircle(x + r * 0.45, y - r * 0.25, r * 0.85);
    g.endFill();
}

void tree(Graphics& g, double x, double y, double size, std::uint32_t color) {
    noLine(g);
    g.beginFill(darker(color, 0.2));
    g.drawRect(x - size * 0.07, y - size * 0.5, size * 0.14, size * 0.5);
    g.endFill();
    g.beginFill(color);
    g.drawCircle(x, y - size * 0.75, size * 0.38);
    g.endFill();
    g.beginFill(color);
    g.drawCircle(x - size * 0.25, y - size * 0.55, size * 0.26);
    g.endFill();
    g.beginFill(color);
    g.drawCircle(x + size * 0.27, y - size * 0.58, size * 0.25);
    g.endFill();
}

void grid(Graphics& g, double x, double y, double w, double h, double cellW, double cellH,
          std::uint32_t color, double alpha) {
    // Lines stop short of the box by their half thickness, so that they stay inside it.
    const double t = 1.5, in = t / 2;
    g.lineStyle(t, color, alpha, display::CapsStyle::None);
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

void bricks(Graphics& g, double x, double y, double w, double h, std::uint32_t color, int seed) {
    const double bw = 46, bh = 20;
    noLine(g);
    int row = 0;
    for (double yy = y; yy < y + h - 1; yy += bh, ++row) {
        const double off = row % 2 ? -bw / 2 : 0;
        int col = 0;
        for (double xx = x + off; xx < x + w; xx += bw, ++col) {
            const double x0 = std::max(x, xx + 1.5), x1 = std::min(x + w, xx + bw - 1.5);
            const double y1 = std::min(y + h, yy + bh - 1.5);
            if (x1 <= x0 || y1 <= yy + 1.5) continue;
            const double shade = hash(seed + row, col);
            g.beginFill(mix(darker(color, 0.15), lighter(color, 0.1), shade));
            g.drawRect(x0, yy + 1.5, x1 - x0, y1 - yy - 1.5);
            g.endFill();
        }
    }
}

void pipe(Graphics& g, double x0, double x1, double y, double thick, std::uint32_t color) {
    noLine(g);
    fillVertical(g, x0, y - thick / 2, x1 - x0, thick, {lighter(color, 0.2), color, darker(color, 0.35)});
    g.drawRect(x0, y - thick / 2, x1 - x0, thick);
    g.endFill();
    for (double x = x0 + 40; x < x1 - 10; x += 120) {
        g.beginFill(darker(color, 0.2));
        g.drawRect(x, y - thick / 2 - 3, 10, thick + 6);
        g.endFill();
    }
}

void building(Graphics& g, double x, double w, double top, std::uint32_t color, std::uint32_t light, int seed,
              double litShare) {
    noLine(g);
    g.beginFill(color);
    g.drawRect(x, top, w, H - top);
    g.endFill();
    const double ww = 7, wh = 9;
    for (double yy = top + 10; yy < H - 12; yy += 18)
        for (double xx = x + 6; xx < x + w - ww - 4; xx += 14) {
            const double h = hash(seed + int(yy), int(xx));
            if (h > litShare) continue;
            g.beginFill(light, 0.35 + 0.4 * h / std::max(0.01, litShare));
            g.drawRect(xx, yy, ww, wh);
            g.endFill();
        }
}

void gear(Graphics& g, double x, double y, double r, int teeth, std::uint32_t color, double alpha) {
    noLine(g);
    g.beginFill(color, alpha);
    Poly pts;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * PI * i / (teeth * 4);
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.82;
        pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    polygon(g, pts);
    g.drawCircle(x, y, r * 0.3);
    g.endFill();
}

} // namespace art::backdrop
