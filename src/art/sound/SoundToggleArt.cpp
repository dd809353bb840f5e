#include "art/sound/SoundToggleArt.h"

#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"

#include <cmath>
#include <functional>
#include <numbers>

// Two round badges in the interface's orange, one with a pair of eighth notes, one with a speaker
// sending out waves. Off, the badge turns grey, the speaker falls quiet and a red bar crosses the
// icon; under the pointer either look brightens.
namespace art {
namespace {

using namespace palette;
using screens::shade;

constexpr double CX = 28, CY = 27; // the badge's centre in the art's top-left frame
constexpr double RADIUS = 25;
constexpr std::uint32_t ICON_ON = 0xFFFFFF;
constexpr std::uint32_t ICON_OFF = 0xD9DEE5;
constexpr std::uint32_t SLASH = 0xE8372C;

struct Look {
    bool on;
    bool hovered;
};

Look lookOf(int frame) {
    return {frame <= 2, frame == 2 || frame == 4};
}

void badge(display::Graphics& g, Look look) {
    std::uint32_t face = look.on ? UI_ACCENT : METAL;
    if (look.hovered) face = shade(face, 0.25);
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawCircle(CX + 2, CY + 4, RADIUS);
    g.endFill();
    display::Matrix m;
    m.createGradientBox(RADIUS * 2, RADIUS * 2, 0, CX - RADIUS, CY - RADIUS);
    g.lineStyle(3, OUTLINE);
    g.beginGradientFill(display::GradientType::Radial, {shade(face, 0.3), shade(face, -0.22)}, {1, 1},
                        {0, 255}, m, -0.4);
    g.drawCircle(CX, CY, RADIUS);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, look.hovered ? 0.55 : 0.4);
    g.drawEllipse(CX - RADIUS * 0.6, CY - RADIUS * 0.78, RADIUS * 0.85, RADIUS * 0.42);
    g.endFill();
}

// The icon's shapes, drawn twice: once in the outline colour with a wide line, then in the icon's
// colour without one, so overlapping parts share a single outline.
void sticker(display::Graphics& g, std::uint32_t colour,
             const std::function<void(display::Graphics&)>& shapes) {
    g.lineStyle(4, OUTLINE);
    g.beginFill(OUTLINE);
    shapes(g);
    g.endFill();
    g.lineStyle();
    g.beginFill(colour);
    shapes(g);
    g.endFill();
}

void notes(display::Graphics& g) {
    // Heads, stems and the beam that joins them.
    g.drawEllipse(CX - 14, CY + 4, 12, 9);
    g.drawEllipse(CX + 2, CY + 1, 12, 9);
    g.drawRect(CX - 4.5, CY - 11, 3, 19);
    g.drawRect(CX + 11.5, CY - 14, 3, 19);
    g.moveTo(CX - 4.5, CY - 11);
    g.lineTo(CX + 14.5, CY - 15);
    g.lineTo(CX + 14.5, CY - 9.5);
    g.lineTo(CX - 4.5, CY - 5.5);
    g.lineTo(CX - 4.5, CY - 11);
}

void speaker(display::Graphics& g) {
    g.drawRoundRect(CX - 15, CY - 5.5, 8, 11, 3);
    g.moveTo(CX - 8, CY - 5.5);
    g.lineTo(CX + 1, CY - 13);
    g.lineTo(CX + 1, CY + 13);
    g.lineTo(CX - 8, CY + 5.5);
    g.lineTo(CX - 8, CY - 5.5);
}

// An arc around the speaker's mouth, from -50 to 50 degrees, as two quadratic curves.
void wave(display::Graphics& g, double radius) {
    const double ox = CX + 1, oy = CY;
    const double half = 25 * std::numbers::pi / 180;
    auto point = [&](double a, double r) { return std::pair{ox + r * std::cos(a), oy + r * std::sin(a)}; };
    auto [x0, y0] = point(-2 * half, radius);
    g.moveTo(x0, y0);
    for (double mid : {-half, half}) {
        auto [cx, cy] = point(mid, radius / std::cos(half));
        auto [x1, y1] = point(mid + half, radius);
        g.curveTo(cx, cy, x1, y1);
    }
}

void waves(display::Graphics& g) {
    for (auto [width, colour] : {std::pair{7.0, OUTLINE}, std::pair{3.5, ICON_ON}}) {
        g.lineStyle(width, colour, 1, display::CapsStyle::Round);
        wave(g, 9);
        wave(g, 16);
    }
    g.lineStyle();
}

void slash(display::Graphics& g) {
    for (auto [width, colour] : {std::pair{9.0, OUTLINE}, std::pair{5.0, SLASH}}) {
        g.lineStyle(width, colour, 1, display::CapsStyle::Round);
        g.moveTo(CX - 15, CY + 15);
        g.lineTo(CX + 15, CY - 15);
    }
    g.lineStyle();
}

SymbolDefinition toggle(std::string name, std::function<void(display::Graphics&, Look)> icon) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.frames = 4;
    d.stopped = true;
    Layer l;
    l.draw = [icon = std::move(icon)](display::Graphics& g, int frame) {
        const Look look = lookOf(frame);
        badge(g, look);
        icon(g, look);
        if (!look.on) slash(g);
    };
    d.layers.push_back(std::move(l));
    return d;
}

} // namespace

std::vector<SymbolDefinition> soundToggleSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(toggle("MusicButtonSprite", [](display::Graphics& g, Look look) {
        sticker(g, look.on ? ICON_ON : ICON_OFF, notes);
    }));
    out.push_back(toggle("SoundButtonSprite", [](display::Graphics& g, Look look) {
        sticker(g, look.on ? ICON_ON : ICON_OFF, speaker);
        if (look.on) waves(g);
    }));
    return out;
}

} // namespace art
