// Fuse links and their end knots in four states (normal, fire, end, start: frames 1 to 4, each
// holding its state clip as child 0), the two chain links, and the pin that marks joints and the
// ends of chains.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <algorithm>
#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

constexpr int FIRE_FRAMES = 8;
constexpr int END_FRAMES = 8;
constexpr int START_FRAMES = FIRE_FRAMES; // ends on the fire loop's last frame, so the loop follows on
constexpr double FUSE_LEN = 40;           // a link is at most 33 px apart from the next, and overlaps it
constexpr double FUSE_THICK = 8;
constexpr double CHARRED = 0.55;

// How a fuse piece looks: char (0..1), flame (0..1), what is left of it (1 whole .. 0 gone).
struct FuseLook {
    double charred = 0, flame = 0, left = 1;
    int frame = 1;
};

void fuseFlame(Graphics& g, double x, double y, const FuseLook& l, double scale) {
    if (l.flame <= 0) return;
    const double flick = loopSin(l.frame, FIRE_FRAMES);
    noLine(g);
    fillRadial(g, x, y, 14 * scale, {pal::FIRE_YELLOW, pal::FIRE_ORANGE}, {0.5 * l.flame, 0});
    g.drawCircle(x, y, 14 * scale);
    g.endFill();
    flame(g, x, y + 2, 10 * scale * l.flame, (16 + 3 * flick) * scale * l.flame,
          2 * loopSin(l.frame, FIRE_FRAMES, 1.3));
}

// The fire on a link: a flickering ball of flame round the cord, the same whichever way the link
// lies (the links turn with the fuse; only the knots stand upright).
void fuseBlaze(Graphics& g, const FuseLook& l) {
    if (l.flame <= 0) return;
    const double flick = loopSin(l.frame, FIRE_FRAMES), flick2 = loopSin(l.frame, FIRE_FRAMES, 1.7);
    const double r = (11 + 1.5 * flick) * l.flame;
    noLine(g);
    fillRadial(g, 0, 0, r * 2.2, {pal::FIRE_YELLOW, pal::FIRE_ORANGE, pal::FIRE_RED}, {0.7 * l.flame, 0.35 * l.flame, 0},
               {0, 120, 255});
    g.drawCircle(0, 0, r * 2.2);
    g.endFill();
    // Tongues of flame all round the cord, flickering in turn.
    for (int k = 0; k < 6; ++k) {
        const double a = 2 * PI * (k / 6.0 + 0.04 * flick2);
        const double len = r * (1.25 + 0.35 * loopSin(l.frame, FIRE_FRAMES, k * 1.1));
        const double c = std::cos(a), s = std::sin(a), w = r * 0.42;
        g.beginFill(k % 2 ? pal::FIRE_ORANGE : pal::FIRE_RED, 0.85 * l.flame);
        g.moveTo(-s * w, c * w);
        g.cubicCurveTo(c * len * 0.5 - s * w, s * len * 0.5 + c * w, c * len * 0.8, s * len * 0.8, c * len, s * len);
        g.cubicCurveTo(c * len * 0.8, s * len * 0.8, c * len * 0.5 + s * w, s * len * 0.5 - c * w, s * w, -c * w);
        g.lineTo(-s * w, c * w);
        g.endFill();
    }
    fillRadial(g, 1.2 * flick2, -0.8 * flick, r, {pal::HIGHLIGHT, pal::FIRE_YELLOW, pal::FIRE_ORANGE},
               {0.95 * l.flame, 0.95 * l.flame, 0.6 * l.flame}, {0, 100, 255});
    g.drawEllipse(-r * 0.9 + 1.2 * flick2, -r * 0.75, 1.8 * r, 1.5 * r);
    g.endFill();
    // Sparks thrown off the cord.
    for (int k = 0; k < 4; ++k) {
        const double a = 2 * PI * (phase(l.frame, FIRE_FRAMES) + k / 4.0);
        const double d = r * (1.5 + 0.4 * loopSin(l.frame, FIRE_FRAMES, k));
        flatCircle(g, std::cos(a) * d, std::sin(a) * d, 1.4 * l.flame, pal::FIRE_YELLOW, 0.95 * l.flame, false);
    }
}

void fuseLink(Graphics& g, const FuseLook& l) {
    const double len = FUSE_LEN * (0.35 + 0.65 * l.left), h = FUSE_THICK * (0.6 + 0.4 * l.left);
    const double alpha = std::min(1.0, l.left * 1.6);
    const std::uint32_t cord = mix(pal::WOOD_LIGHT, pal::CHAR_BLACK, l.charred);
    outline(g, alpha, 1.6);
    fillVertical(g, -len / 2, -h / 2, len, h, {lighter(cord, 0.3), cord, darker(cord, 0.3)},
                 {alpha, alpha, alpha});
    g.drawRoundRect(-len / 2, -h / 2, len, h, h);
    g.endFill();
    // The twist of the cord.
    line(g, 1.3, mix(pal::WOOD_DARK, pal::CHAR_BLACK, l.charred), 0.8 * alpha);
    for (double x = -len / 2 + 4; x < len / 2 - 2; x += 5) {
        g.moveTo(x - 1.5, h / 2 - 1.2);
        g.lineTo(x + 1.5, -h / 2 + 1.2);
    }
    if (l.charred > 0.2) {
        noLine(g);
        const double glow = (l.charred - 0.2) * (0.6 + 0.4 * loopSin(l.frame, FIRE_FRAMES, 0.5)) * alpha;
        g.beginFill(pal::EMBER, glow);
        g.drawRoundRect(-len / 2 + 3, -1.2, len - 6, 2.4, 2.4);
        g.endFill();
    }
    fuseBlaze(g, l);
}

// The knot that ties the fuse to what it holds.
void fuseKnot(Graphics& g, const FuseLook& l) {
    const double r = 7 * (0.5 + 0.5 * l.left);
    const double alpha = std::min(1.0, l.left * 1.6);
    const std::uint32_t cord = mix(pal::WOOD_LIGHT, pal::CHAR_BLACK, l.charred);
    outline(g, alpha, 1.6);
    fillRadial(g, -2, -2, r * 1.4, {lighter(cord, 0.3), cord, darker(cord, 0.3)}, {alpha, alpha, alpha});
    g.drawCircle(0, 0, r);
    g.endFill();
    line(g, 1.3, mix(pal::WOOD_DARK, pal::CHAR_BLACK, l.charred), 0.8 * alpha);
    arc(g, 0, 0, r * 0.55, -PI * 0.9, PI * 0.4);
    g.moveTo(-r * 0.7, r * 0.3);
    g.lineTo(r * 0.6, -r * 0.5);
    fuseFlame(g, 0, -r + 2, l, 0.8);
}

FuseLook lookOf(int state, int f) {
    FuseLook l;
    l.frame = f;
    switch (state) {
    case 1: // fire: a steady loop
        l.charred = CHARRED;
        l.flame = 1;
        break;
    case 2: { // end: burns down to nothing
        const double t = double(f - 1) / (END_FRAMES - 1);
        l.charred = CHARRED + (1 - CHARRED) * ease(t);
        l.flame = 1 - ease(t * 1.3);
        l.left = 1 - ease(t);
        break;
    }
    case 3: { // start: a spark catches and grows into the fire of state 1
        const double t = double(f - 1) / (START_FRAMES - 1);
        l.charred = CHARRED * ease(t);
        l.flame = 0.25 + 0.75 * ease(t);
        break;
    }
    default:
        break;
    }
    return l;
}

void addFuse(std::vector<SymbolDefinition>& out, const std::string& name,
             void (*draw)(Graphics&, const FuseLook&)) {
    const int frames[] = {1, FIRE_FRAMES, END_FRAMES, START_FRAMES};
    const char* states[] = {"normal", "fire", "end", "start"};
    std::vector<Layer> layers;
    for (int s = 0; s < 4; ++s) {
        const std::string child = name + "." + states[s];
        out.push_back(
            kit::animation(child, frames[s], [draw, s](Graphics& g, int f) { draw(g, lookOf(s, f)); }));
        layers.push_back(kit::instance(child, "", s + 1, s + 1));
    }
    out.push_back(kit::clip(name, 4, std::move(layers), true));
}

// A chain link: a steel ring lying along the chain, w x h, with a hole `hole` px high.
void chainLink(Graphics& g, double w, double h, double hole) {
    outline(g);
    fillVertical(g, -w / 2, -h / 2, w, h, {pal::RIVET, pal::METAL, pal::METAL_DARK}, {}, {0, 110, 255});
    g.drawRoundRect(-w / 2, -h / 2, w, h, h);
    g.drawRoundRect(-w / 2 + h * 0.45, -hole / 2, w - h * 0.9, hole, hole);
    g.endFill();
    line(g, 1, pal::HIGHLIGHT, 0.6);
    g.moveTo(-w / 2 + h / 2, -h / 2 + 1.6);
    g.lineTo(w / 2 - h / 2, -h / 2 + 1.6);
}

void pin(Graphics& g) {
    outline(g);
    fillRadial(g, -1.8, -1.8, 8, {pal::RIVET, pal::METAL, pal::METAL_DARK});
    g.drawCircle(0, 0, 6);
    g.endFill();
    line(g, 1.6, pal::METAL_DARK);
    g.moveTo(-3, -3);
    g.lineTo(3, 3);
    g.moveTo(3, -3);
    g.lineTo(-3, 3);
    flatCircle(g, -2, -2.4, 1.2, pal::HIGHLIGHT, 0.8, false);
}

} // namespace

std::vector<SymbolDefinition> ropeSymbols() {
    std::vector<SymbolDefinition> out;
    addFuse(out, "RopeSprite", fuseLink);
    addFuse(out, "RopeNodeSprite", fuseKnot);
    out.push_back(kit::still("MetalChainRect", [](Graphics& g) { chainLink(g, 30, 9, 2.6); }));
    out.push_back(kit::still("MetalChainRect2", [](Graphics& g) { chainLink(g, 32, 15, 5); }));
    out.push_back(kit::still("RopeClipSprite", pin));
    return out;
}

} // namespace art::objects
