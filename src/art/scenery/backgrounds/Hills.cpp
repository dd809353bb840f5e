// The hills. Variant 1: a sunny day, the sun at the upper left, hills fading into the haze behind.
// Variant 2: the golden hour, a low sun at the right and long warm light over olive hills.
#include "art/Palette.h"
#include "art/scenery/Backdrop.h"
#include "art/scenery/backgrounds/Scenes.h"

#include <cmath>

namespace art::scenery::backgrounds {

using namespace brush;
using namespace backdrop;
namespace pal = palette;

namespace {

// The sun: a wide haze, a halo and the disc.
void sun(Graphics& g, double x, double y, double r, std::uint32_t colour) {
    // Drawn from the widest to the smallest, so that the disc ends up on top of both glows. With a
    // radius of 26 the haze reaches 156 px and the halo about 57.
    glow(g, x, y, r * 6, lighter(colour, 0.3), 0.4);
    glow(g, x, y, r * 2.2, lighter(colour, 0.5), 0.8);
    noLine(g);
    g.beginFill(lighter(colour, 0.6));
    g.drawCircle(x, y, r);
    g.endFill();
}

// Flowers or stones dotted over the near slope.
void dots(Graphics& g, double y0, double y1, int count, const std::vector<std::uint32_t>& colours, int seed) {
    noLine(g);
    // One fill serves each colour: colour c takes dots c, c + n, c + 2n and so on, n being the
    // number of colours. 90 dots in three colours make 30 of each. An empty list draws nothing,
    // and the inner loop with its step of zero is never entered.
    for (std::size_t c = 0; c < colours.size(); ++c) {
        g.beginFill(colours[c]);
        for (int i = int(c); i < count; i += int(colours.size())) {
            const double x = 6 + (W - 12) * hash(seed, i), y = y0 + (y1 - y0) * hash(i, seed);
            const double r = 1.5 + 1.5 * hash(seed + 2, i);
            g.drawCircle(x, y, r);
        }
        g.endFill();
    }
}

// A fence along the slope: posts and two rails.
void fence(Graphics& g, double x0, double x1, double y, std::uint32_t colour) {
    noLine(g);
    g.beginFill(colour);
    // Posts stand every 34 px from x0, while the rails run the full width. From 410 to 690 the
    // ninth and last post is at 682, and 8 px of rail stick out past it.
    for (double x = x0; x <= x1; x += 34)
        g.drawRoundRect(x - 3, y - 30, 6, 32, 3);
    g.endFill();
    // The rails cross the posts, so each rail gets a fill of its own and no shape overlaps another
    // within one fill.
    g.beginFill(colour);
    g.drawRect(x0, y - 24, x1 - x0, 4);
    g.endFill();
    g.beginFill(colour);
    g.drawRect(x0, y - 13, x1 - x0, 4);
    g.endFill();
}

} // namespace

// Painted back to front, each plane over the one before, so the order of the calls is the depth of
// the scene. Trees and the fence are drawn before the next nearer ridge, which can then cover
// their feet; moving a call changes what hides what.
void sunnyHills(Graphics& g) {
    const std::uint32_t skyTop = darker(pal::SKY_DAY, 0.28);
    sky(g, {skyTop, pal::SKY_DAY, lighter(pal::SKY_DAY, 0.2), pal::SKY_HAZE}, {0, 120, 200, 250});
    sun(g, 120, 80, 26, lighter(pal::SUNLIGHT, 0.4));
    cloud(g, 230, 120, 150, lighter(pal::SKY_HAZE, 0.5), mix(pal::SKY_HAZE, pal::SKY_DAY, 0.35));
    cloud(g, 470, 70, 190, lighter(pal::SKY_HAZE, 0.5), mix(pal::SKY_HAZE, pal::SKY_DAY, 0.35));
    cloud(g, 20, 200, 110, lighter(pal::SKY_HAZE, 0.4), mix(pal::SKY_HAZE, pal::SKY_DAY, 0.4));
    // Planes from far to near: bluer and paler with distance.
    const std::uint32_t green = mix(pal::GRASS, pal::MOSS, 0.4);
    // The share of green sets the distance: 0.35 here, 0.55 to 0.65 on the next ridge, 0.75 in its
    // trees, and from there on green itself with a little sunlight.
    ridge(g, 270, 70, 3, mix(pal::SKY_DAY, green, 0.35), mix(pal::SKY_HAZE, green, 0.35), 3);
    ridge(g, 320, 50, 4, mix(pal::SKY_HAZE, green, 0.55), mix(pal::SKY_HAZE, green, 0.65), 4,
          lighter(pal::SUNLIGHT, 0.3), 0.5);
    for (int i = 0; i < 7; ++i)
        tree(g, 30 + 105 * i + 30 * hash(i, 5), 330 + 12 * hash(i, 6), 42, mix(pal::SKY_HAZE, green, 0.75),
             mix(pal::SKY_HAZE, darker(green, 0.2), 0.6), true);
    ridge(g, 375, 45, 3, mix(green, pal::SUNLIGHT, 0.15), darker(green, 0.1), 5, lighter(pal::SUNLIGHT, 0.4),
          0.6);
    for (int i = 0; i < 4; ++i)
        tree(g, 90 + 175 * i + 50 * hash(i, 8), 395 + 10 * hash(i, 9), 78, mix(green, pal::SUNLIGHT, 0.2),
             darker(green, 0.22), true);
    fence(g, 410, 690, 420, mix(pal::WOOD_LIGHT, green, 0.3));
    ridge(g, 440, 28, 3, darker(green, 0.05), darker(green, 0.3), 6, lighter(pal::SUNLIGHT, 0.3), 0.5);
    // Dots and speckles lie on the nearest slope, so they have to follow its ridge.
    dots(g, 430, 520, 90, {lighter(pal::SUNLIGHT, 0.3), mix(pal::PLASTIC_RED, green, 0.2), pal::SUNLIGHT}, 7);
    speckle(g, 0, 440, W, H - 440, 160, darker(green, 0.35), 0.3, 8, 1, 2.5);
    vignette(g, 0.35, darker(green, 0.6));
}

// The same back-to-front scheme as sunnyHills. Depth is told by hue here: peach for the farthest
// ridge, ochre for the next, then olive that darkens towards the viewer.
void goldenHills(Graphics& g) {
    const std::uint32_t olive = mix(pal::MOSS, pal::SANDSTONE, 0.2);
    const std::uint32_t ochre = mix(pal::SANDSTONE, pal::SUNSET, 0.3);
    const std::uint32_t peach = mix(pal::SUNSET, pal::SKY_CREAM, 0.4);
    // A sky warm from top to bottom: coral high up, gold at the horizon.
    sky(g,
        {mix(pal::SUNSET, pal::TERRACOTTA, 0.5), pal::SUNSET, mix(pal::SUNSET, pal::SKY_CREAM, 0.6),
         pal::SKY_CREAM},
        {0, 90, 170, 230});
    // The haze reaches 6 * 34 = 204 px, down to y 439, well into the land. The ridges must come
    // later to cover that part.
    sun(g, 520, 235, 34, pal::SUNLIGHT);
    const std::uint32_t cloudLit = lighter(pal::SKY_CREAM, 0.35),
                        cloudShade = mix(pal::SUNSET, pal::TERRACOTTA, 0.45);
    cloud(g, 60, 110, 200, cloudLit, cloudShade);
    cloud(g, 360, 60, 160, cloudLit, mix(cloudShade, pal::SUNSET, 0.3));
    // Long light and hills in warm haze, richer as they come near.
    ridge(g, 310, 50, 4, peach, mix(peach, ochre, 0.4), 13, lighter(pal::SUNLIGHT, 0.3), 0.6);
    ridge(g, 350, 55, 3, ochre, darker(ochre, 0.1), 14, lighter(pal::SUNLIGHT, 0.2), 0.7);
    for (int i = 0; i < 6; ++i)
        tree(g, 40 + 125 * i + 30 * hash(i, 15), 372 + 12 * hash(i, 16), 52, mix(olive, pal::SUNSET, 0.35),
             mix(olive, ochre, 0.4), false);
    ridge(g, 410, 45, 3, mix(olive, pal::SUNSET, 0.2), darker(olive, 0.1), 15, pal::SUNLIGHT, 0.7);
    // A windmill on the near hill.
    const double mx = 140, my = 380;
    noLine(g);
    g.beginFill(mix(pal::UI_PANEL, olive, 0.4));
    // The tower narrows from 32 px at y 410 to 18 px at y 330. The cap below starts 2 px lower
    // than the tower's top, so no gap shows between them.
    polygon(g, {{mx - 16, my + 30}, {mx - 9, my - 50}, {mx + 9, my - 50}, {mx + 16, my + 30}});
    g.endFill();
    g.beginFill(mix(pal::TERRACOTTA, olive, 0.3));
    polygon(g, {{mx - 13, my - 48}, {mx, my - 66}, {mx + 13, my - 48}});
    g.endFill();
    g.lineStyle(5, mix(pal::WOOD_LIGHT, olive, 0.3), 1, display::CapsStyle::Round);
    // Four sails a quarter turn apart, tilted by 0.4 radians so that they don't form an upright
    // cross. The first ends near (182, 346), with the axle at (140, 328).
    for (int k = 0; k < 4; ++k) {
        const double a = 0.4 + k * PI / 2;
        g.moveTo(mx, my - 52);
        g.lineTo(mx + 46 * std::cos(a), my - 52 + 46 * std::sin(a));
    }
    // Without this the axle's disc would be outlined with the sails' thick stroke. The disc comes
    // after the sails to cover the point where they meet.
    noLine(g);
    g.beginFill(darker(olive, 0.4));
    g.drawCircle(mx, my - 52, 4);
    g.endFill();
    for (int i = 0; i < 3; ++i)
        tree(g, 330 + 150 * i + 40 * hash(i, 18), 425 + 10 * hash(i, 19), 80, mix(olive, pal::SUNSET, 0.3),
             darker(olive, 0.25), false);
    ridge(g, 455, 25, 3, darker(olive, 0.1), darker(olive, 0.35), 16, pal::SUNLIGHT, 0.5);
    dots(g, 450, 520, 70, {mix(pal::SUNLIGHT, olive, 0.2), mix(pal::UI_ACCENT, olive, 0.3)}, 17);
    speckle(g, 0, 450, W, H - 450, 150, darker(olive, 0.4), 0.3, 18, 1, 2.5);
    vignette(g, 0.4, darker(pal::TERRACOTTA, 0.6));
}

} // namespace art::scenery::backgrounds
