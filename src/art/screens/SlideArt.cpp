/*
 * Draws backgrounds and props for framed slides and assembles the screen that shows them. The
 * background helpers work in coordinates centred on the slide, from -IN_W to IN_W and -IN_H to
 * IN_H, which is why screen() puts each slide at the panel's centre. screen() only refers to its
 * children by name: the buttons, skip caption and brand come from controls(), and a text clip of
 * the kind story() builds is passed in as storySymbol, so those definitions have to be registered
 * too.
 */
#include "art/screens/SlideArt.h"

#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

namespace art::screens::slides {

using namespace palette;

namespace {

// The skip button is wide enough for its longest caption.
constexpr double SKIP_W = 150, SKIP_X = 440;

} // namespace

// Spreads the colours evenly from top to bottom: three of them get the ratios 0, 127.5 and 255. At
// least two are needed, because the spacing divides by their count less one.
void slideBack(display::Graphics& g, const std::vector<std::uint32_t>& colours) {
    display::Matrix m;
    m.createGradientBox(2 * IN_W, 2 * IN_H, std::numbers::pi / 2, -IN_W, -IN_H);
    std::vector<double> alphas(colours.size(), 1), ratios;
    for (std::size_t i = 0; i < colours.size(); ++i)
        ratios.push_back(255.0 * double(i) / double(colours.size() - 1));
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear, colours, alphas, ratios, m);
    // The corner argument is a full width, so 2 * CORNER gives the corner radius that ground()
    // follows at the bottom.
    g.drawRoundRect(-IN_W, -IN_H, 2 * IN_W, 2 * IN_H, 2 * CORNER);
    g.endFill();
}

// y is the height of the ground at the left edge. A positive bump raises the left part, lowers the
// right part and ends 0.35 of the bump above y.
void ground(display::Graphics& g, std::uint32_t colour, double y, double bump, bool outlined) {
    if (outlined)
        g.lineStyle(2.5, OUTLINE);
    else
        g.lineStyle();
    g.beginFill(colour);
    g.moveTo(-IN_W, y);
    g.curveTo(-IN_W * 0.35, y - bump, IN_W * 0.1, y + bump * 0.2);
    g.curveTo(IN_W * 0.6, y + bump, IN_W, y - bump * 0.35);
    // The lower corners are rounded by CORNER like the slide's own, or the ground would stick out
    // past them.
    g.lineTo(IN_W, IN_H - CORNER);
    g.curveTo(IN_W, IN_H, IN_W - CORNER, IN_H);
    g.lineTo(-IN_W + CORNER, IN_H);
    g.curveTo(-IN_W, IN_H, -IN_W, IN_H - CORNER);
    g.lineTo(-IN_W, y);
    g.endFill();
}

// Each entry is x, y and radius. Every tone is painted for all drops before the next tone starts,
// so the bodies come last and overlapping drops merge into one puddle instead of showing rims
// across each other.
void drops(display::Graphics& g, const std::vector<std::array<double, 3>>& at) {
    g.lineStyle();
    const std::uint32_t tones[] = {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET_DARK, LIQUID_VIOLET};
    const double grow[] = {1.5, 0.5, 0}, down[] = {0, 2.5, 0};
    for (int t = 0; t < 3; ++t)
        for (const auto& d : at) {
            g.beginFill(tones[t]);
            g.drawCircle(d[0], d[1] + down[t], d[2] + grow[t]);
            g.endFill();
        }
}

// (x, y) is the lowest point of the bulb, whose centre is r higher, so the flask can be stood on a
// surface by its y. The neck ends 2.6 r above y.
void drinkFlask(display::Graphics& g, double x, double y, double r) {
    display::Matrix glow;
    glow.createGradientBox(r * 5, r * 5, 0, x - r * 2.5, y - r * 3.5);
    g.lineStyle();
    // Both stops have the same colour and only the alpha falls to 0, so the glow fades out without
    // a visible edge.
    g.beginGradientFill(display::GradientType::Radial, {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET_LIGHT}, {0.5, 0},
                        {0, 255}, glow);
    g.drawCircle(x, y - r, r * 2.5);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(HIGHLIGHT, 0.55);
    g.drawRect(x - r * 0.3, y - r * 2.6, r * 0.6, r * 0.9);
    g.drawCircle(x, y - r, r);
    g.endFill();
    g.lineStyle();
    g.beginFill(LIQUID_VIOLET);
    g.moveTo(x - r * 0.86, y - r * 0.8);
    g.curveTo(x, y - r * 1.05, x + r * 0.86, y - r * 0.8);
    // The control points lie below the glass, at y + 0.1 r, but the curve itself only comes down
    // to y - 0.125 r, so the liquid stays inside the bulb.
    g.cubicCurveTo(x + r * 0.9, y + r * 0.1, x - r * 0.9, y + r * 0.1, x - r * 0.86, y - r * 0.8);
    g.endFill();
    g.beginFill(LIQUID_VIOLET_LIGHT);
    g.drawEllipse(x - r * 0.75, y - r * 0.95, r * 1.5, r * 0.22);
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.7);
    g.drawEllipse(x - r * 0.55, y - r * 1.6, r * 0.35, r * 0.5);
    g.drawCircle(x + r * 0.15, y - r * 3.0, r * 0.12);
    g.drawCircle(x - r * 0.1, y - r * 3.5, r * 0.16);
    g.endFill();
}

Layer cast(const std::string& symbol, double x, double y, double scale, int frame) {
    Layer l = instance(symbol, "", x, y, scale);
    // The child's frame is fixed, whatever frame is asked for, so the figure holds one pose.
    l.childFrame = [frame](int) { return frame; };
    return l;
}

// Gives the y for a symbol's origin so that a point 48 units below it lands on y at any scale: y =
// 100 at scale 0.5 gives 76.
double feet(double y, double scale) {
    return y - 48 * scale;
}

// Lays only the path, so the caller sets line and fill first and ends the fill. Even steps use the
// outer radius and odd ones the inner; step 10 returns to the first point, at the top, and closes
// the star.
void star(display::Graphics& g, double x, double y, double outer, double inner) {
    for (int i = 0; i <= 10; ++i) {
        const double a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            g.moveTo(x + std::cos(a) * r, y + std::sin(a) * r);
        else
            g.lineTo(x + std::cos(a) * r, y + std::sin(a) * r);
    }
}

void shinyStar(display::Graphics& g, double x, double y, double outer, double inner, double line) {
    g.lineStyle(line, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(STAR);
    star(g, x, y, outer, inner);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.65);
    g.drawCircle(x - outer * 0.24, y - outer * 0.27, outer * 0.15);
    g.endFill();
}

// Two frames select the text: that of the outer clip picks the line, and that of the caption
// inside it the language. For the name "A" and two lines the result is ALine1, ALine2 and then A
// itself.
std::vector<SymbolDefinition> story(const std::string& name, const std::vector<std::array<const char*, 5>>& lines) {
    std::vector<SymbolDefinition> out;
    SymbolDefinition text;
    text.name = name;
    text.frames = static_cast<int>(lines.size());
    text.stopped = true;
    for (int k = 1; k <= text.frames; ++k) {
        const std::string line = name + "Line" + std::to_string(k);
        out.push_back(localizedCaption(line, lines[static_cast<std::size_t>(k - 1)], 560, 64, 16, INK));
        // Every line has the same instance name, so the caption on show is found under "line"
        // whichever frame is current.
        Layer l = instance(line, "line", 0, 0);
        l.firstFrame = l.lastFrame = k;
        text.layers.push_back(std::move(l));
    }
    out.push_back(std::move(text));
    return out;
}

std::vector<SymbolDefinition> controls() {
    std::vector<SymbolDefinition> out;
    for (int dir : {-1, 1}) {
        const std::string name = dir < 0 ? "IntroBackButton" : "IntroNextButton";
        for (SymbolDefinition& b : button(name, [dir](display::Graphics& g, int state) {
                 roundButton(g, 24, UI_ACCENT, state);
                 // The arrow is shifted 2 px the way it points, and drops with the pressed face of
                 // roundButton().
                 arrow(g, dir * 2, state == 2 ? 2 : 0, 22, dir, HIGHLIGHT);
             }))
            out.push_back(std::move(b));
    }
    for (SymbolDefinition& b :
         button("IntroSkipButton", [](display::Graphics& g, int state) { pill(g, SKIP_W, 44, UI_GOOD, state); }))
        out.push_back(std::move(b));
    // The caption is a symbol of its own because a label passed to button() is a single text, with
    // no frames for the languages.
    out.push_back(localizedCaption("SkipText", {"Skip", "Saltar", "Passer", "Überspringen", "Пропустить"},
                                   SKIP_W - 14, 30, 17, INK));
    out.push_back(sponsorLogo("IntroBrand", 0.8));
    return out;
}

SymbolDefinition screen(const std::string& name, const std::vector<std::string>& slideSymbols,
                        const std::string& storySymbol) {
    SymbolDefinition d;
    d.name = name;
    d.stopped = true;
    // These names must match the instance names given to the layers below; the slides add theirs
    // in the loop.
    d.requiredChildren = {"back", "next", "skip", "skip_text", "text", "brand"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        backdrop(g, 0, 0, 700, 525);
        framedCard(g, PANEL_X, PANEL_Y, PANEL_W, PANEL_H);
        // The text card under the picture.
        g.lineStyle(3, OUTLINE);
        g.beginFill(UI_PANEL);
        g.drawRoundRect(60, 374, 580, 72, 24);
        g.endFill();
    };
    // The backdrop covers the whole 700 x 525 area, so it has to be the first layer.
    d.layers.push_back(back);
    for (std::size_t i = 0; i < slideSymbols.size(); ++i) {
        const std::string slide = "slide" + std::to_string(i + 1);
        d.requiredChildren.push_back(slide);
        // The slides are stacked on one spot, later ones on top, and are numbered from 1:
        // slideSymbols[0] becomes "slide1".
        d.layers.push_back(instance(slideSymbols[i], slide, PANEL_X + PANEL_W / 2, PANEL_Y + PANEL_H / 2));
    }
    // (350, 410) is the centre of the text card drawn above, whose 580 x 72 px leave a margin
    // round the 560 x 64 captions of story().
    d.layers.push_back(instance(storySymbol, "text", 350, 410));
    d.layers.push_back(instance("IntroBackButton", "back", 560, 484));
    d.layers.push_back(instance("IntroNextButton", "next", 630, 484));
    d.layers.push_back(instance("IntroSkipButton", "skip", SKIP_X, 484));
    // Shares the button's position and comes after it, so that the words lie on top of the pill.
    d.layers.push_back(instance("SkipText", "skip_text", SKIP_X, 484));
    d.layers.push_back(instance("IntroBrand", "brand", 110, 486));
    return d;
}

} // namespace art::screens::slides
