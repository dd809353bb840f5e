#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

// What the editor's palette and its joining items show: the marks of joints, motors and ropes, the
// portals' mouths, the icons of the entries that arm a mode or show another art than they place,
// and the notices of refused items.
namespace art::screens {

using namespace palette;
using display::Graphics;

namespace {

constexpr double PI = std::numbers::pi;

// A round knob with a dark rim and a soft shine, the look of every mark.
void knob(Graphics& g, double r, std::uint32_t fill) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(fill);
    g.drawCircle(0, 0, r);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.45);
    g.drawEllipse(-r * 0.55, -r * 0.7, r * 0.8, r * 0.5);
    g.endFill();
}

// The pivot or weld mark: a steel pin with its hole.
void jointMark(Graphics& g) {
    knob(g, 7, METAL_LIGHT);
    g.lineStyle(1.5, OUTLINE);
    g.beginFill(METAL_DARK);
    g.drawCircle(0, 0, 2.5);
    g.endFill();
}

// A cog of `teeth` teeth round a hub.
void cog(Graphics& g, double r, int teeth, std::uint32_t fill) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(fill);
    const int n = teeth * 4;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * PI * i / n;
        const double rr = (i % 4 < 2) ? r : r * 0.74;
        if (i == 0) g.moveTo(rr * std::cos(a), rr * std::sin(a));
        else g.lineTo(rr * std::cos(a), rr * std::sin(a));
    }
    g.endFill();
    g.beginFill(METAL_LIGHT);
    g.drawCircle(0, 0, r * 0.38);
    g.endFill();
}

// The motor mark: an orange cog on its pin.
void motorMark(Graphics& g) {
    cog(g, 9, 8, UI_ACCENT);
    g.lineStyle(1.5, OUTLINE);
    g.beginFill(METAL_DARK);
    g.drawCircle(0, 0, 1.8);
    g.endFill();
}

// A rope's node: a small white ring knot.
void ropeMark(Graphics& g) {
    knob(g, 5, HIGHLIGHT);
    g.lineStyle(1.2, OUTLINE);
    g.drawCircle(0, 0, 1.6);
}

// A curving cord from left to right, with a knot at each end.
void cord(Graphics& g, std::uint32_t colour, double width) {
    g.lineStyle(width + 3, OUTLINE);
    g.moveTo(-18, 10);
    g.curveTo(-6, -14, 4, 12);
    g.curveTo(10, 22, 18, -10);
    g.lineStyle(width, colour);
    g.moveTo(-18, 10);
    g.curveTo(-6, -14, 4, 12);
    g.curveTo(10, 22, 18, -10);
    g.lineStyle(2, OUTLINE);
    g.beginFill(HIGHLIGHT);
    g.drawCircle(-18, 10, 3.5);
    g.drawCircle(18, -10, 3.5);
    g.endFill();
}

// The fuse: an orange cord with a spark at its end.
void fuseIcon(Graphics& g) {
    cord(g, FIRE_ORANGE, 3.5);
    g.lineStyle();
    g.beginFill(FIRE_YELLOW);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * PI * i / 8;
        const double r = i % 2 == 0 ? 8 : 3.5;
        if (i == 0) g.moveTo(18 + r * std::cos(a), -10 + r * std::sin(a));
        else g.lineTo(18 + r * std::cos(a), -10 + r * std::sin(a));
    }
    g.endFill();
}

void metalRopeIcon(Graphics& g) {
    cord(g, METAL_LIGHT, 3.5);
    g.lineStyle(1, METAL_DARK, 0.7);
    g.moveTo(-14, 2);
    g.lineTo(-11, 0);
    g.moveTo(9, 12);
    g.lineTo(12, 8);
}

// A chain of four links along a curve.
void chainIcon(Graphics& g) {
    const double xs[] = {-15, -5, 5, 15}, ys[] = {8, 0, 4, -6};
    for (int i = 0; i < 4; ++i) {
        const bool side = i % 2 == 1;
        g.lineStyle(4.5, OUTLINE);
        g.drawRoundRect(xs[i] - (side ? 3 : 7), ys[i] - (side ? 6 : 3.5), side ? 6 : 14, side ? 12 : 7, 7);
        g.lineStyle(2.5, METAL_DARK);
        g.drawRoundRect(xs[i] - (side ? 3 : 7), ys[i] - (side ? 6 : 3.5), side ? 6 : 14, side ? 12 : 7, 7);
    }
}

// Two plates lapped and welded: a bead of heat where they meet.
void weldIcon(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(WOOD_LIGHT);
    g.drawRoundRect(-20, -12, 26, 12, 3);
    g.endFill();
    g.beginFill(METAL_LIGHT);
    g.drawRoundRect(-6, 0, 26, 12, 3);
    g.endFill();
    g.lineStyle(2.5, FIRE_ORANGE);
    g.moveTo(-6, -2);
    for (int i = 0; i < 4; ++i)
        g.lineTo(-3 + 3 * i, i % 2 == 0 ? 2 : -2);
    g.lineStyle();
    g.beginFill(FIRE_YELLOW);
    g.drawCircle(1, 0, 2);
    g.endFill();
}

// Two bars turning about one pin.
void pivotIcon(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(WOOD_LIGHT);
    g.drawRoundRect(-20, -5, 26, 10, 4);
    g.endFill();
    g.beginFill(METAL_LIGHT);
    g.moveTo(0, 0);
    g.lineTo(16, -14);
    g.lineTo(21, -9);
    g.lineTo(5, 5);
    g.lineTo(0, 0);
    g.endFill();
    g.lineStyle(1.8, OUTLINE);
    g.moveTo(-12, -13);
    g.curveTo(-2, -20, 6, -13);
    jointMark(g);
}

// Two slabs of ground joined into one.
void uniteIcon(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(GROUND);
    g.drawRoundRect(-20, -4, 22, 16, 4);
    g.drawRoundRect(-2, -12, 22, 16, 4);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.beginFill(GRASS);
    g.drawRoundRect(-21, -7, 24, 6, 4);
    g.drawRoundRect(-3, -15, 24, 6, 4);
    g.endFill();
    g.lineStyle(3, HIGHLIGHT);
    g.moveTo(0, -2);
    g.lineTo(0, 8);
    g.moveTo(-5, 3);
    g.lineTo(5, 3);
}

// A cog with a turning arrow round it.
void motorIcon(Graphics& g) {
    cog(g, 14, 10, UI_ACCENT);
    g.lineStyle(2.5, OUTLINE);
    g.moveTo(-17, 6);
    g.curveTo(-20, -16, 2, -19);
    g.lineStyle();
    g.beginFill(OUTLINE);
    g.moveTo(1, -24);
    g.lineTo(8, -19);
    g.lineTo(1, -14);
    g.endFill();
}

// A notice over the editing area: a card with its localized words.
SymbolDefinition notice(const std::string& name, const std::string& words) {
    return kit::clip(name, 1,
                     {kit::vector([](Graphics& g, int) {
                          g.lineStyle(2, OUTLINE);
                          g.beginFill(UI_PANEL, 0.95);
                          g.drawRoundRect(-190, -18, 380, 36, 18);
                          g.endFill();
                          g.lineStyle();
                          g.beginFill(BUTTON_RED);
                          g.drawCircle(-170, 0, 8);
                          g.endFill();
                          g.lineStyle(2.5, HIGHLIGHT);
                          g.moveTo(-170, -4);
                          g.lineTo(-170, 1);
                          g.moveTo(-170, 3.5);
                          g.lineTo(-170, 4.5);
                      }),
                      kit::placed(words, "notice_text", 12, 0)},
                     true);
}

} // namespace

std::vector<SymbolDefinition> editorPaletteSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(drawing("JointConnectorSprite", [](Graphics& g, int) { jointMark(g); }));
    out.push_back(drawing("SingleConnectorSprite", [](Graphics& g, int) { motorMark(g); }));
    out.push_back(drawing("RopeConnectorSprite", [](Graphics& g, int) { ropeMark(g); }));
    // The editor shows the portals' mouths as the game does.
    out.push_back(kit::clip("PortalIconSprite", 1, {kit::placed("TeleportSprite1", "mouth", 0, 0)}));
    out.push_back(kit::clip("PortalIconSprite2", 1, {kit::placed("TeleportSprite2", "mouth", 0, 0)}));
    out.push_back(kit::clip("PropellerMainSprite", 1, {kit::placed("PropellerSprite.trans", "trans", 0, 0)}));
    out.push_back(kit::clip("MoveBlockExampleSprite", 1,
                            {kit::placed("MoveBlockLeftSprite", "", -40, 0), kit::placed("MoveBlockCenterSprite", "", 0, 0),
                             kit::placed("MoveBlockRightSprite", "", 40, 0)}));
    out.push_back(drawing("AddRopeSprite", [](Graphics& g, int) { fuseIcon(g); }));
    out.push_back(drawing("EditorMetalRopeIcon", [](Graphics& g, int) { metalRopeIcon(g); }));
    out.push_back(drawing("EditorMetalChainIcon", [](Graphics& g, int) { chainIcon(g); }));
    out.push_back(drawing("FixSprite", [](Graphics& g, int) { weldIcon(g); }));
    out.push_back(drawing("FixRotationSprite", [](Graphics& g, int) { pivotIcon(g); }));
    out.push_back(drawing("UniteJointSprite", [](Graphics& g, int) { uniteIcon(g); }));
    out.push_back(drawing("EditorMotorIcon", [](Graphics& g, int) { motorIcon(g); }));

    out.push_back(localizedCaption("EditorMonsterLimitText",
                                   {"A level holds six monsters at most.", "Un nivel tiene seis monstruos como máximo.",
                                    "Un niveau a six monstres au plus.", "Ein Level hat höchstens sechs Monster.",
                                    "В уровне не больше шести монстров."},
                                   330, 24, 12, INK));
    out.push_back(localizedCaption("EditorProfessorLimitText",
                                   {"A level holds four professors at most.",
                                    "Un nivel tiene cuatro profesores como máximo.",
                                    "Un niveau a quatre professeurs au plus.", "Ein Level hat höchstens vier Professoren.",
                                    "В уровне не больше четырёх профессоров."},
                                   330, 24, 12, INK));
    out.push_back(notice("EditorMonsterLimit", "EditorMonsterLimitText"));
    out.push_back(notice("EditorProfessorLimit", "EditorProfessorLimitText"));
    return out;
}

} // namespace art::screens
