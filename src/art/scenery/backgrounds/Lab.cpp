// The laboratory. Variant 1: a tiled wall, shelves of flasks and a tall window with the sun coming
// in from the upper right. Variant 2: a plastered wall in lamplight, with a chalkboard, a clock and
// copper pipes.
#include "art/Palette.h"
#include "art/scenery/Backdrop.h"
#include "art/scenery/backgrounds/Scenes.h"

#include <cmath>

namespace art::scenery::backgrounds {

using namespace brush;
using namespace backdrop;
namespace pal = palette;

namespace {

// Both rooms share this height: wall tiles and speckles stop here and the light shafts end here.
// The worktop starts 8 px higher and hides the seam.
constexpr double FLOOR_Y = 392; // where the cabinets begin

// Flasks on a shelf, lit from the light at lightX; the brews are the game's bright colours muted
// into the wall (never the liquid's violet).
void flaskShelf(Graphics& g, double x0, double x1, double y, std::uint32_t wall, double lightX, int seed) {
    const std::uint32_t wood = mix(pal::WOOD, wall, 0.35);
    // The shelf's shadow on the wall, then the board.
    noLine(g);
    // The shadow sits 4 px to the right and reaches 5 px below the board, which is painted over
    // its top edge.
    g.beginFill(darker(wall, 0.25), 0.5);
    g.drawRect(x0 + 4, y + 8, x1 - x0, 6);
    g.endFill();
    band(g, x0, y, x1 - x0, 9, {lighter(wood, 0.2), darker(wood, 0.25)});
    const std::uint32_t glass = mix(pal::HIGHLIGHT, wall, 0.55);
    const std::uint32_t brews[] = {pal::MONSTER_GREEN, pal::MONSTER_ORANGE, pal::PORTAL_CYAN,
                                   pal::MONSTER_YELLOW, pal::PLASTIC_RED};
    int i = 0;
    // The first flask stands 18 px in, and none is placed within 14 px of the right end, so even
    // the widest, 12 px to each side, stays on the board. The step reads i before it is
    // incremented.
    for (double x = x0 + 18; x < x1 - 14; x += 30 + 10 * hash(i, seed), ++i) {
        const double h = 24 + 20 * hash(i, seed + 1);
        // Counting through the five brews gives neighbours different colours; seed 1 starts with
        // the orange. The seed must not be negative, or the index could fall below zero.
        const std::uint32_t brew = mix(brews[(i + seed) % 5], wall, 0.35);
        // Scales the hash to a shape number: 0.5 becomes 1.5 and is cut to 1. Whatever is neither
        // 0 nor 1 ends as the cone, here and in the brew below, so the two tests have to agree.
        const int kind = int(hash(seed + 2, i) * 3);
        noLine(g);
        g.beginFill(glass, 0.6);
        if (kind == 0) {
            g.drawRoundRect(x - 7, y - h, 14, h, 6);
        } else if (kind == 1) {
            // The ball and its neck overlap by 2 px, so they are filled separately. The neck's
            // fill is closed by the endFill shared by all three shapes.
            g.drawCircle(x, y - 11, 11);
            g.endFill();
            g.beginFill(glass, 0.6);
            g.drawRect(x - 3.5, y - h, 7, h - 20);
        } else {
            polygon(g, {{x - 12, y},
                        {x - 3.5, y - h + 8},
                        {x - 3.5, y - h},
                        {x + 3.5, y - h},
                        {x + 3.5, y - h + 8},
                        {x + 12, y}});
        }
        g.endFill();
        // The brew is inset from the glass. In a tube 40 px high it stands 22 px above the board.
        // The cone's brew is 6 px to each side at its top, where even the shortest flask, 24 px,
        // is still about 7 px to each side.
        g.beginFill(brew);
        if (kind == 0)
            g.drawRoundRect(x - 5.5, y - h * 0.55, 11, h * 0.55 - 1, 5);
        else if (kind == 1)
            g.drawEllipse(x - 9.5, y - 15, 19, 13.5);
        else
            polygon(g, {{x - 10.5, y - 1}, {x - 6, y - 9}, {x + 6, y - 9}, {x + 10.5, y - 1}});
        g.endFill();
        // A glint on the side towards the light.
        const double side = lightX > x ? 1 : -1;
        // The glint is centred 3 px off the flask's axis. A flask exactly under the light gets it
        // on the left, since the test is strict.
        g.beginFill(pal::HIGHLIGHT, 0.55);
        g.drawRoundRect(x + side * 3 - 1.2, y - h + 4, 2.4, h * 0.45, 1.2);
        g.endFill();
    }
}

// The cabinets along the bottom: a worktop and panelled doors.
void cabinets(Graphics& g, std::uint32_t wood, double lightX) {
    band(g, 0, FLOOR_Y, W, H - FLOOR_Y, {wood, darker(wood, 0.35)});
    // Painted after the body, the worktop covers its upper edge from 8 px above FLOOR_Y to 4 px
    // below.
    band(g, 0, FLOOR_Y - 8, W, 12, {lighter(wood, 0.35), lighter(wood, 0.1), darker(wood, 0.2)});
    // Doors are 100 px wide with gaps of 14, and only whole ones are drawn; a remainder at the
    // right stays bare.
    for (double x = 14; x + 100 <= W; x += 114) {
        // Falls from 1 right under the light to 0 at 500 px and beyond. With the light at 560, the
        // door centred on 520 gets 0.92 and the one centred on 64 less than 0.01. It brightens
        // both the panel and the knob.
        const double light = 1 - std::min(1.0, std::abs(x + 50 - lightX) / 500);
        noLine(g);
        g.beginFill(darker(wood, 0.3));
        g.drawRoundRect(x, FLOOR_Y + 20, 100, 112, 8);
        g.endFill();
        fillVertical(g, x + 5, FLOOR_Y + 25, 90, 102,
                     {mix(wood, lighter(wood, 0.2), light), darker(wood, 0.15)});
        g.drawRoundRect(x + 5, FLOOR_Y + 25, 90, 102, 6);
        g.endFill();
        g.beginFill(mix(pal::COPPER, pal::SUNLIGHT, 0.3 * light));
        g.drawCircle(x + 82, FLOOR_Y + 60, 3.5);
        g.endFill();
    }
}

} // namespace

// Wall, window, sunbeams, shelves and cabinets are painted in that order, so the beams lie on the
// wall and not on the flasks. The one sunX places the glow on the wall, the glints on the glass
// and the brightest cabinet door; change it together with the window.
void sunnyLab(Graphics& g) {
    const std::uint32_t wall = pal::SAGE;
    const double sunX = 560;
    sky(g, {lighter(wall, 0.12), wall, darker(wall, 0.22)}, {0, 120, 255});
    // Tiles, each a touch different, with their grout.
    noLine(g);
    // The last row starts at y 352 with 40 px left above FLOOR_Y, so the height is clipped from 42
    // to 39. The width is clipped at the right edge in the same way.
    for (int r = 0; r * 44 < FLOOR_Y; ++r)
        for (int c = 0; c * 44 < W; ++c) {
            // Row times 31 plus column gives each tile its own number as long as a row has no more
            // than 31 tiles.
            const double v = hash(r * 31 + c, 7);
            // Values under 0.7 leave the bare wall; up to 0.85 the tile is darker, above that
            // lighter.
            if (v < 0.7) continue;
            g.beginFill(v > 0.85 ? lighter(wall, 0.1) : darker(wall, 0.06), 0.6);
            g.drawRect(c * 44 + 1, r * 44 + 1, std::min(42.0, W - c * 44 - 1),
                       std::min(42.0, FLOOR_Y - r * 44 - 1));
            g.endFill();
        }
    // The grout uses the tiles' step of 44, so its lines fall in the gaps left around them.
    grid(g, 0, 0, W, FLOOR_Y, 44, 44, darker(wall, 0.2), 0.55, 2);
    // Warm light from the window over the whole wall.
    glow(g, sunX, 150, 420, pal::SUNLIGHT, 0.35);

    // The window: frame, a sunny sky with far hills, mullions.
    const double wx = 450, wy = 48, ww = 200, wh = 250;
    noLine(g);
    g.beginFill(darker(wall, 0.3), 0.5);
    // The frame painted next covers all but the lowest 6 px of this shadow.
    g.drawRoundRect(wx - 10, wy - 4, ww + 24, wh + 24, 24);
    g.endFill();
    g.beginFill(mix(pal::WOOD_LIGHT, wall, 0.2));
    g.drawRoundRect(wx - 14, wy - 14, ww + 28, wh + 28, 26);
    g.endFill();
    fillVertical(g, wx, wy, ww, wh, {pal::SKY_DAY, lighter(pal::SKY_DAY, 0.45), pal::SKY_HAZE}, {},
                 {0, 150, 255});
    g.drawRoundRect(wx, wy, ww, wh, 18);
    g.endFill();
    // The glow and the disc precede the hills and mullions, which then stand in front of the sun.
    glow(g, wx + 150, wy + 50, 70, pal::SUNLIGHT, 0.8);
    g.beginFill(lighter(pal::SUNLIGHT, 0.4));
    g.drawCircle(wx + 150, wy + 50, 20);
    g.endFill();
    g.beginFill(mix(pal::MOSS, pal::SKY_HAZE, 0.55));
    g.moveTo(wx, wy + wh - 60);
    g.cubicCurveTo(wx + 50, wy + wh - 95, wx + 90, wy + wh - 70, wx + 120, wy + wh - 80);
    g.cubicCurveTo(wx + 160, wy + wh - 100, wx + 185, wy + wh - 75, wx + ww, wy + wh - 85);
    g.lineTo(wx + ww, wy + wh - 10);
    g.lineTo(wx, wy + wh - 10);
    g.endFill();
    // The nearer hill has less haze mixed in, 0.25 against 0.55, and is painted over the farther
    // one. Both stop 10 px above the pane's lower edge.
    g.beginFill(mix(pal::MOSS, pal::SKY_HAZE, 0.25));
    g.moveTo(wx, wy + wh - 30);
    g.cubicCurveTo(wx + 60, wy + wh - 55, wx + 130, wy + wh - 30, wx + ww, wy + wh - 50);
    g.lineTo(wx + ww, wy + wh - 10);
    g.lineTo(wx, wy + wh - 10);
    g.endFill();
    const std::uint32_t frame = mix(pal::WOOD_LIGHT, wall, 0.2);
    // The crossbar is split around the upright: the left half ends at x 545, where the upright
    // begins, and the right half starts at 555. The pieces touch but never overlap.
    g.beginFill(frame);
    g.drawRect(wx + ww / 2 - 5, wy, 10, wh);
    g.drawRect(wx, wy + wh * 0.42 - 5, ww / 2 - 5, 10);
    g.endFill();
    g.beginFill(frame);
    g.drawRect(wx + ww / 2 + 5, wy + wh * 0.42 - 5, ww / 2 - 5, 10);
    g.endFill();
    band(g, wx - 22, wy + wh + 8, ww + 44, 12, {lighter(frame, 0.2), darker(frame, 0.3)});
    // A pot plant on the sill.
    g.beginFill(mix(pal::TERRACOTTA, wall, 0.15));
    polygon(
        g,
        {{wx + 20, wy + wh + 8}, {wx + 16, wy + wh - 14}, {wx + 44, wy + wh - 14}, {wx + 40, wy + wh + 8}});
    g.endFill();
    // The leaves fan out around straight up, 0.45 radians apart. The offsets of 7 and 5 are half
    // the ellipse's size and centre it on its point; the middle leaf is centred at (480, 260).
    for (int k = 0; k < 5; ++k) {
        const double a = -PI / 2 + (k - 2) * 0.45;
        g.beginFill(mix(pal::GRASS, wall, 0.2 + 0.1 * (k % 2)));
        g.drawEllipse(wx + 30 + 16 * std::cos(a) - 7, wy + wh - 20 + 18 * std::sin(a) - 5, 14, 10);
        g.endFill();
    }

    // Sunbeams falling from the window to the lower left.
    shaft(g, wx + 10, wx + 80, wy + 40, 150, 260, FLOOR_Y, pal::SUNLIGHT, 0.16);
    shaft(g, wx + 110, wx + 170, wy + 80, 330, 420, FLOOR_Y, pal::SUNLIGHT, 0.13);

    // Both shelves end left of the poster at 348. The light at 560 is to the right of every flask
    // here, so all glints are on the right.
    flaskShelf(g, 40, 330, 170, wall, sunX, 1);
    flaskShelf(g, 70, 300, 290, wall, sunX, 2);
    // A poster of a monster's silhouette: the lab's subject.
    noLine(g);
    g.beginFill(mix(pal::UI_PANEL, wall, 0.45));
    g.drawRoundRect(348, 70, 70, 92, 6);
    g.endFill();
    g.beginFill(mix(pal::MONSTER_GREEN, wall, 0.5));
    // The body's centre is x 383, the middle of the poster, and the eyes lie 7 px to either side
    // of it.
    g.drawEllipse(363, 92, 40, 50);
    g.endFill();
    g.beginFill(mix(pal::UI_PANEL, wall, 0.3));
    g.drawCircle(376, 108, 5);
    g.drawCircle(390, 108, 5);
    g.endFill();

    cabinets(g, mix(pal::WOOD, wall, 0.25), sunX);
    speckle(g, 0, FLOOR_Y + 12, W, H - FLOOR_Y - 12, 160, darker(pal::WOOD, 0.3), 0.25, 3, 0.8, 2);
    vignette(g, 0.4);
}

// The lamp's glow goes on the bare wall first; its shade and cone come after the board, the clock
// and the pipes. The shelf follows the cone and so is not washed out by it. lampX ties together
// glow, cone, glints and cabinet light.
void lampLab(Graphics& g) {
    const std::uint32_t wall = pal::TERRACOTTA;
    const double lampX = 250, lampY = 92;
    sky(g, {darker(wall, 0.12), wall, darker(wall, 0.3)}, {0, 110, 255});
    speckle(g, 0, 0, W, FLOOR_Y, 420, lighter(wall, 0.18), 0.35, 11, 1, 4);
    speckle(g, 0, 0, W, FLOOR_Y, 300, darker(wall, 0.2), 0.3, 12, 1, 3.5);
    // Plaster patches worn to the bricks behind.
    for (auto [x, y] : {std::pair{70.0, 300.0}, {600.0, 330.0}, {470.0, 40.0}}) {
        blob(g,
             {{x - 40, y},
              {x - 20, y - 22},
              {x + 30, y - 18},
              {x + 44, y + 4},
              {x + 10, y + 24},
              {x - 30, y + 16}},
             darker(wall, 0.12));
        // Three courses of 6 px bricks every 8 px leave joints of 2 px. The middle one is shifted
        // by 14 px for the bond.
        for (int k = 0; k < 3; ++k) {
            noLine(g);
            g.beginFill(mix(pal::BRICK, wall, 0.4));
            g.drawRect(x - 26 + (k % 2) * 14, y - 10 + k * 8, 24, 6);
            g.endFill();
        }
    }
    // The lamp's warm pool on the wall.
    glow(g, lampX, lampY + 40, 330, pal::SUNLIGHT, 0.45);

    // The chalkboard in a wooden frame, with sums and a sketch of a monster.
    const double bx = 360, by = 84, bw = 290, bh = 176;
    noLine(g);
    g.beginFill(darker(wall, 0.35), 0.45);
    g.drawRoundRect(bx - 6, by + 2, bw + 24, bh + 24, 12);
    g.endFill();
    g.beginFill(mix(pal::WOOD, pal::WOOD_DARK, 0.4));
    g.drawRoundRect(bx - 12, by - 12, bw + 24, bh + 24, 12);
    g.endFill();
    const std::uint32_t board = mix(pal::SLATE, pal::GRASS, 0.45);
    // The gradient runs across the board, brightest at the left, the side nearer the lamp.
    fillLinear(g, bx, by, bw, bh, 0, {lighter(board, 0.15), board, darker(board, 0.08)});
    g.drawRect(bx, by, bw, bh);
    g.endFill();
    const std::uint32_t chalk = mix(pal::HIGHLIGHT, board, 0.15);
    // This chalk stroke stays set for the sums and the whole sketch, until noLine ends it.
    line(g, 2, chalk, 0.7);
    for (int r = 0; r < 3; ++r) {
        const double y = by + 30 + r * 34;
        g.moveTo(bx + 22, y);
        for (int k = 0; k < 5; ++k) {
            // The jitter scales the distance from the margin, so each row starts at the same x and
            // grows more uneven to the right.
            const double x = bx + 22 + k * 30 * (0.8 + 0.35 * hash(r, k));
            // Keeps the sums off the sketch. For the fifth stroke a hash of 0.5 gives an offset of
            // 139, which is drawn; 0.9 gives about 156, which ends the row.
            if (x > bx + 150) break;
            g.curveTo(x + 7, y - 9 * hash(k, r), x + 14, y);
            g.moveTo(x + 21, y);
        }
    }
    g.moveTo(bx + 22, by + 130);
    g.lineTo(bx + 150, by + 130);
    // The face covers 1.9 PI of the full circle, leaving a gap of 18 degrees at the left like an
    // unfinished chalk stroke.
    arc(g, bx + 220, by + 92, 42, PI * 1.05, PI * 2.95);
    g.moveTo(bx + 205, by + 80);
    g.lineTo(bx + 205, by + 86);
    g.moveTo(bx + 235, by + 80);
    g.lineTo(bx + 235, by + 86);
    // With y growing downwards, the arc from 0.2 to PI - 0.2 passes through the lowest point and
    // makes a smile.
    arc(g, bx + 220, by + 100, 14, 0.2, PI - 0.2);
    g.moveTo(bx + 198, by + 52);
    g.lineTo(bx + 190, by + 36);
    g.moveTo(bx + 242, by + 52);
    g.lineTo(bx + 250, by + 36);
    noLine(g);
    band(g, bx - 4, by + bh + 10, bw + 8, 7, {mix(pal::WOOD_LIGHT, wall, 0.2), pal::WOOD_DARK});

    // The clock.
    const double cx = 120, cy = 150;
    g.beginFill(darker(wall, 0.35), 0.45);
    g.drawCircle(cx + 5, cy + 6, 56);
    g.endFill();
    // The rim and the face are discs of radius 56 and 46, so 10 px of copper stay visible around
    // the face.
    fillVertical(g, cx - 56, cy - 56, 112, 112, {lighter(pal::COPPER, 0.25), darker(pal::COPPER, 0.3)});
    g.drawCircle(cx, cy, 56);
    g.endFill();
    fillRadial(g, cx - 10, cy - 12, 60, {pal::UI_PANEL, mix(pal::UI_PANEL, wall, 0.3)});
    g.drawCircle(cx, cy, 46);
    g.endFill();
    line(g, 3, darker(wall, 0.55), 0.9);
    // Twelve marks, 30 degrees apart, from 37 to 42 px out, inside the face's edge at 46. The
    // first is at three o'clock.
    for (int k = 0; k < 12; ++k) {
        const double a = k * PI / 6;
        g.moveTo(cx + std::cos(a) * 37, cy + std::sin(a) * 37);
        g.lineTo(cx + std::cos(a) * 42, cy + std::sin(a) * 42);
    }
    // The long hand points straight up; the short one lies about 24 degrees below the horizontal,
    // close to the four o'clock mark.
    line(g, 4, darker(wall, 0.6), 1);
    g.moveTo(cx, cy);
    g.lineTo(cx, cy - 30);
    g.moveTo(cx, cy);
    g.lineTo(cx + 20, cy + 9);
    noLine(g);
    g.beginFill(darker(wall, 0.6));
    g.drawCircle(cx, cy, 4);
    g.endFill();

    // Copper pipes along the ceiling and down the right-hand wall.
    pipe(g, 0, W, 20, 18, pal::COPPER);
    // Ends at the top of the worktop, which cabinets() paints later.
    pipeDown(g, 676, 29, FLOOR_Y - 8, 16, darker(pal::COPPER, 0.1));
    pipe(g, 0, 330, 46, 10, mix(pal::METAL_LIGHT, wall, 0.3));

    pendantLamp(g, lampX, lampY, 34, 32, darker(wall, 0.55), false);
    shaft(g, lampX - 30, lampX + 30, lampY, lampX - 160, lampX + 160, FLOOR_Y, pal::SUNLIGHT, 0.2);
    // The lamp hangs above this shelf, so the glints change sides along it: on the right for
    // flasks left of x 250, on the left for the others.
    flaskShelf(g, 40, 300, 300, wall, lampX, 3);

    cabinets(g, mix(pal::WOOD, wall, 0.3), lampX);
    speckle(g, 0, FLOOR_Y + 12, W, H - FLOOR_Y - 12, 160, darker(pal::WOOD_DARK, 0.3), 0.25, 4, 0.8, 2);
    // Comes last so that it darkens the edges of everything painted before it.
    vignette(g, 0.4);
}

} // namespace art::scenery::backgrounds
