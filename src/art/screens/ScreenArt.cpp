/*
 * Builds the pieces that screens are assembled from, in two kinds: functions that return layers or
 * symbol definitions, and functions that draw straight into a Graphics. Layers hold closures, so a
 * text field is made when its factory runs and a shape is drawn when its draw function runs; the
 * values they need are therefore captured by copy. caption() underlies the text builders, and
 * drawing() underlies the button pictures and the logo. The drawing functions set their own line
 * style and close their fills, so they can be called in turn on one Graphics, later shapes
 * covering earlier ones.
 */
#include "art/screens/ScreenArt.h"

#include "art/Palette.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace art::screens {

using namespace palette;

namespace {

// Shared by caption() and the measuring field in localizedParagraph(). Both need the same font and
// size, or the measured height would not match the text on screen.
display::TextFormat captionFormat(double size, std::uint32_t colour, bool bold, display::TextAlign align) {
    return {"Comfortaa", size, colour, bold, align};
}

} // namespace

Pose at(double x, double y, double scale) {
    Pose p;
    p.x = x;
    p.y = y;
    p.scaleX = p.scaleY = scale;
    return p;
}

// A positive amount moves each channel that fraction of the way to 255, a negative one scales it
// towards 0. For a channel of 128, 0.25 gives 159.75, stored as 160, and -0.12 gives 112.64,
// stored as 113. Bits above the lower 24 are dropped.
std::uint32_t shade(std::uint32_t rgb, double amount) {
    auto channel = [&](int shift) {
        double c = (rgb >> shift) & 0xFF;
        c = amount >= 0 ? c + (255 - c) * amount : c * (1 + amount);
        // The clamp keeps a channel inside its own eight bits, so an amount beyond -1 to 1 cannot
        // spill into the next channel. The bounds are long because std::lround returns long and
        // std::clamp needs one type throughout.
        return static_cast<std::uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

Layer caption(std::string text, double x, double y, double width, double height, double size,
              std::uint32_t colour, display::TextAlign align, bool bold, std::string instanceName) {
    Layer l;
    l.instanceName = std::move(instanceName);
    // Each call makes a new field, so two instances of a symbol never share one. The text is
    // copied into the closure because the factory can run long after caption() has returned.
    l.factory = [text = std::move(text), width, height, size, colour, align, bold] {
        auto t = std::make_shared<display::TextField>();
        t->setDefaultFormat(captionFormat(size, colour, bold, align));
        t->setSelectable(false);
        t->setWordWrap(true);
        t->setMultiline(true);
        t->setFieldSize(width, height);
        t->setText(text);
        // Captions are laid over buttons, so the field must leave the pointer to whatever lies
        // under it.
        t->setMouseEnabled(false);
        return t;
    };
    l.pose = [x, y](int) { return at(x, y); };
    return l;
}

SymbolDefinition localizedCaption(std::string name, const std::array<const char*, 5>& texts, double width,
                                  double height, double size, std::uint32_t colour) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.frames = 5;
    d.stopped = true;
    // Frames count from 1 and the array from 0, so frame 3 shows texts[2]. Each layer is limited
    // to its own frame, which leaves one language visible at a time.
    for (int f = 1; f <= 5; ++f) {
        Layer word = caption(texts[static_cast<std::size_t>(f - 1)], -width / 2, -height / 2, width, height,
                             size, colour);
        word.firstFrame = word.lastFrame = f;
        d.layers.push_back(std::move(word));
    }
    return d;
}

// Reuses the clip from localizedCaption() and replaces only the poses. This relies on that
// function adding exactly one layer per language, in the order of `texts`, so that layer i holds
// texts[i].
SymbolDefinition localizedParagraph(std::string name, const std::array<const char*, 5>& texts, double width,
                                    double height, double size, std::uint32_t colour) {
    SymbolDefinition d = localizedCaption(std::move(name), texts, width, height, size, colour);
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
        // Measured once, when the first instance is made: the space left above and below the lines.
        auto margin = std::make_shared<std::optional<double>>();
        // The shared pointer lets copies of this pose function use one measurement, and lets the
        // lambda store it although its own captures are const. The optional tells "not measured
        // yet" from a margin that is really 0.
        d.layers[i].pose = [margin, text = std::string(texts[i]), width, height, size, colour](int) {
            if (!*margin) {
                display::TextField t;
                t.setDefaultFormat(captionFormat(size, colour, true, display::TextAlign::Center));
                t.setWordWrap(true);
                t.setMultiline(true);
                t.setFieldSize(width, height);
                t.setText(text);
                // The field keeps a gutter of 2 px above and below its text.
                *margin = std::max(0.0, (height - t.textHeight() - 4) / 2);
            }
            // With a box 60 high and text 36 high the margin is (60 - 36 - 4) / 2 = 10, so the
            // field starts at -20 instead of -30. Text taller than the box gets a margin of 0 and
            // starts at the top edge.
            return at(-width / 2, -height / 2 + **margin);
        };
    }
    return d;
}

// Adds two layers per language, so layer indexes do not match language indexes here as they do in
// localizedCaption().
SymbolDefinition localizedTitle(std::string name, const std::array<const char*, 5>& texts, double width,
                                double height, double size) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.frames = 5;
    d.stopped = true;
    for (int f = 1; f <= 5; ++f) {
        const char* text = texts[static_cast<std::size_t>(f - 1)];
        // The shadow's offset grows with the lettering: at size 50 it is 3 px right and 4 px down.
        Layer shadow =
            caption(text, -width / 2 + size * 0.06, -height / 2 + size * 0.08, width, height, size, SHADOW);
        Layer word = caption(text, -width / 2, -height / 2, width, height, size, MONSTER_YELLOW);
        shadow.firstFrame = shadow.lastFrame = word.firstFrame = word.lastFrame = f;
        // The shadow goes in first so that the word is drawn over it.
        d.layers.push_back(std::move(shadow));
        d.layers.push_back(std::move(word));
    }
    return d;
}

// The drawing becomes the first layer, so captions that a caller adds afterwards lie on top of it,
// as in button() and sponsorLogo().
SymbolDefinition drawing(std::string name, std::function<void(display::Graphics&, int)> draw,
                         SymbolKind kind) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.kind = kind;
    Layer l;
    l.draw = std::move(draw);
    d.layers.push_back(std::move(l));
    return d;
}

// Returns four definitions: the three pictures, then the button, which refers to them by name. All
// four have to be passed on together, or the button's states name pictures that do not exist.
std::vector<SymbolDefinition> button(const std::string& name,
                                     std::function<void(display::Graphics&, int)> look, std::string label,
                                     double labelWidth, double labelSize, double labelY) {
    std::vector<SymbolDefinition> out;
    static const char* const suffix[] = {"_up", "_over", "_down"};
    for (int state = 0; state < 3; ++state) {
        SymbolDefinition p = drawing(
            name + suffix[state], [look, state](display::Graphics& g, int) { look(g, state); },
            SymbolKind::Picture);
        if (!label.empty()) {
            // The pressed label drops by the same 2 px as the faces in pill() and roundButton(),
            // so that text and face move as one.
            const double dy = state == 2 ? 2 : 0;
            // The box is 1.6 times the label size high and starts 0.7 of it above labelY: size 20
            // at labelY 0 gives a box from -14 to 18.
            p.layers.push_back(caption(label, -labelWidth / 2, labelY - labelSize * 0.7 + dy, labelWidth,
                                       labelSize * 1.6, labelSize, INK));
        }
        out.push_back(std::move(p));
    }
    SymbolDefinition b;
    b.name = name;
    b.kind = SymbolKind::Button;
    b.upState = name + "_up";
    b.overState = name + "_over";
    b.downState = name + "_down";
    out.push_back(std::move(b));
    return out;
}

void pill(display::Graphics& g, double width, double height, std::uint32_t fill, int state) {
    const double dy = state == 2 ? 2 : 0;
    const std::uint32_t face = state == 1 ? shade(fill, 0.25) : state == 2 ? shade(fill, -0.12) : fill;
    // Shadow, body, gloss.
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    // The shadow ignores dy, so a pressed face sinks towards it: the gap below shrinks from 5 px
    // to 3. A corner size equal to the height turns the ends into half circles.
    g.drawRoundRect(-width / 2 + 2, -height / 2 + 5, width, height, height);
    g.endFill();
    display::Matrix m;
    // The quarter turn makes the gradient run from top to bottom. The box moves with dy, so the
    // shading stays fixed to the face when it is pressed.
    m.createGradientBox(width, height, std::numbers::pi / 2, -width / 2, -height / 2 + dy);
    g.lineStyle(3, OUTLINE);
    g.beginGradientFill(display::GradientType::Linear, {shade(face, 0.2), shade(face, -0.15)}, {1, 1},
                        {0, 255}, m);
    g.drawRoundRect(-width / 2, -height / 2 + dy, width, height, height);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, state == 2 ? 0.2 : 0.4);
    // The gloss is inset by 0.4 of the height on each side to stay clear of the round ends: on a
    // 160 x 50 pill it starts 20 px in and is 120 px wide.
    g.drawRoundRect(-width / 2 + height * 0.4, -height / 2 + 3.5 + dy, width - height * 0.8, height * 0.17,
                    height * 0.17);
    g.endFill();
}

void roundButton(display::Graphics& g, double radius, std::uint32_t fill, int state) {
    const double dy = state == 2 ? 2 : 0;
    const std::uint32_t face = state == 1 ? shade(fill, 0.25) : state == 2 ? shade(fill, -0.12) : fill;
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    // As in pill(), the shadow stays put while the face drops, which halves its downward offset
    // from 4 px to 2.
    g.drawCircle(2, 4, radius);
    g.endFill();
    display::Matrix m;
    m.createGradientBox(radius * 2, radius * 2, 0, -radius, -radius + dy);
    g.lineStyle(3, OUTLINE);
    g.beginGradientFill(display::GradientType::Radial, {shade(face, 0.3), shade(face, -0.2)}, {1, 1},
                        {0, 255}, m, -0.4);
    g.drawCircle(0, dy, radius);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.4);
    // drawEllipse takes the corner and size of a box, where drawCircle takes a centre. At radius
    // 24 the gloss runs from x = -13.2 to 6, a little left of the middle.
    g.drawEllipse(-radius * 0.55, -radius * 0.7 + dy, radius * 0.8, radius * 0.45);
    g.endFill();
}

void arrow(display::Graphics& g, double x, double y, double size, int direction, std::uint32_t fill) {
    // Only the sign counts, and 0 points right. The factor d mirrors the x offsets, so one path
    // serves both directions.
    const double d = direction >= 0 ? 1 : -1;
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(fill);
    // At size 20 the tip lies 11 px ahead of x and the back edge 8 px behind it, with corners 11
    // px above and below.
    g.moveTo(x + d * size * 0.55, y);
    g.lineTo(x - d * size * 0.4, y - size * 0.55);
    g.lineTo(x - d * size * 0.4, y + size * 0.55);
    g.lineTo(x + d * size * 0.55, y);
    g.endFill();
}

void restartIcon(display::Graphics& g, double x, double y, double size) {
    // A ring turning clockwise from the top right round to the top left, where its head points on
    // towards the start.
    const double r = size * 0.34, from = -std::numbers::pi / 4, to = from + 3 * std::numbers::pi / 2;
    // The same arc is stroked twice, wide in the outline colour and then narrower in the
    // highlight, which leaves a dark rim: at size 40 the widths are 9.6 and 5.2, so 2.2 px show on
    // each side.
    for (const auto& [width, colour] : {std::pair{size * 0.24, OUTLINE}, std::pair{size * 0.13, HIGHLIGHT}}) {
        g.lineStyle(width, colour, 1, display::CapsStyle::Round);
        for (int i = 0; i <= 24; ++i) {
            // With y growing downwards, a growing angle turns clockwise. The 24 steps of 11.25
            // degrees go from -45 to 225 degrees and leave a quarter of the ring open at the top.
            const double a = from + (to - from) * i / 24;
            if (i == 0)
                g.moveTo(x + std::cos(a) * r, y + std::sin(a) * r);
            else
                g.lineTo(x + std::cos(a) * r, y + std::sin(a) * r);
        }
    }
    const double px = x + std::cos(to) * r, py = y + std::sin(to) * r;
    const double tx = -std::sin(to), ty = std::cos(to); // onwards along the ring
    const double nx = std::cos(to), ny = std::sin(to);  // outwards
    const double h = size * 0.4, w = size * 0.22;
    g.lineStyle(size * 0.06, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(HIGHLIGHT);
    // The head sits across the end of the ring, its tip ahead along the tangent. At size 40 the
    // tip is 16 px onwards and the base 17.6 px wide, enough to cover the round cap of the stroke.
    g.moveTo(px + tx * h, py + ty * h);
    g.lineTo(px + nx * w, py + ny * w);
    g.lineTo(px - nx * w, py - ny * w);
    g.lineTo(px + tx * h, py + ty * h);
    g.endFill();
}

void houseIcon(display::Graphics& g, double x, double y, double size) {
    const double s = size / 2;
    g.lineStyle(size * 0.08, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(HIGHLIGHT);
    // Roof and walls are one closed path, so no line separates them. The eaves reach 0.28 s past
    // the walls on each side, about 4 px at size 30.
    g.moveTo(x - s, y - s * 0.05);
    g.lineTo(x, y - s * 0.95);
    g.lineTo(x + s, y - s * 0.05);
    g.lineTo(x + s * 0.72, y - s * 0.05);
    g.lineTo(x + s * 0.72, y + s * 0.85);
    g.lineTo(x - s * 0.72, y + s * 0.85);
    g.lineTo(x - s * 0.72, y - s * 0.05);
    g.lineTo(x - s, y - s * 0.05);
    g.endFill();
    g.lineStyle();
    g.beginFill(UI_ACCENT);
    // The door ends at 0.25 + 0.6 = 0.85 s below the centre, exactly on the bottom line of the
    // walls.
    g.drawRoundRect(x - s * 0.22, y + s * 0.25, s * 0.44, s * 0.6, s * 0.15);
    g.endFill();
}

void pauseIcon(display::Graphics& g, double x, double y, double size) {
    const double w = size * 0.26, h = size * 0.8;
    g.lineStyle(size * 0.08, OUTLINE);
    g.beginFill(HIGHLIGHT);
    // The bars cover -0.32 to -0.06 and 0.06 to 0.32 of the size, so the gap of 0.12 is centred on
    // x.
    g.drawRoundRect(x - size * 0.32, y - h / 2, w, h, w * 0.6);
    g.drawRoundRect(x + size * 0.06, y - h / 2, w, h, w * 0.6);
    g.endFill();
}

void playIcon(display::Graphics& g, double x, double y, double size) {
    // The triangle has more of its area near the back edge, so a small shift to the right makes it
    // look centred.
    arrow(g, x + size * 0.05, y, size * 0.9, 1, HIGHLIGHT);
}

void framedCard(display::Graphics& g, double x, double y, double w, double h) {
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawRoundRect(x + 4, y + 8, w, h, 32);
    g.endFill();
    g.lineStyle(4, OUTLINE);
    g.beginFill(WOOD);
    // The frame reaches 8 px beyond the given rectangle on each side, plus half its outline, so
    // callers must leave about 10 px free around the card.
    g.drawRoundRect(x - 8, y - 8, w + 16, h + 16, 36);
    g.endFill();
    g.lineStyle(3, OUTLINE);
    g.beginFill(UI_PANEL);
    g.drawRoundRect(x, y, w, h, 28);
    g.endFill();
}

void backdrop(display::Graphics& g, double x, double y, double w, double h) {
    display::Matrix sky;
    sky.createGradientBox(w, h, std::numbers::pi / 2, x, y);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear, {SKY_DUSK, SKY_NIGHT}, {1, 1}, {0, 255}, sky);
    g.drawRect(x, y, w, h);
    g.endFill();
    // A few soft stars.
    g.beginFill(HIGHLIGHT, 0.5);
    // Positions come from the index, not from a random source, so each redraw gives the same sky.
    // fmod wraps them into the rectangle: star 7 is at 710, which in a width of 700 becomes 10.
    // Both w and h must be above zero for this.
    for (int i = 0; i < 24; ++i) {
        const double sx = x + std::fmod(i * 97.0 + 31, w);
        // Stars keep to the top 55% of the height, above the hills.
        const double sy = y + std::fmod(i * 53.0 + 17, h * 0.55);
        g.drawCircle(sx, sy, 1 + (i % 3) * 0.6);
    }
    g.endFill();
    // Two rows of rolling hills.
    g.lineStyle(3, OUTLINE);
    g.beginFill(shade(GRASS, -0.35));
    g.moveTo(x, y + h * 0.78);
    g.curveTo(x + w * 0.2, y + h * 0.66, x + w * 0.42, y + h * 0.76);
    g.curveTo(x + w * 0.66, y + h * 0.86, x + w * 0.84, y + h * 0.72);
    g.curveTo(x + w * 0.94, y + h * 0.66, x + w, y + h * 0.7);
    g.lineTo(x + w, y + h);
    g.lineTo(x, y + h);
    g.endFill();
    // The nearer row comes second to cover the foot of the far one, and keeps the outline set for
    // that row.
    g.beginFill(GRASS);
    g.moveTo(x, y + h * 0.88);
    // The control points at 0.8 and 0.96 lie in line with the joint at 0.88, so the two curves
    // meet without a kink.
    g.curveTo(x + w * 0.25, y + h * 0.8, x + w * 0.5, y + h * 0.88);
    g.curveTo(x + w * 0.75, y + h * 0.96, x + w, y + h * 0.86);
    g.lineTo(x + w, y + h);
    g.lineTo(x, y + h);
    g.endFill();
}

void sponsorSwirl(display::Graphics& g, double x, double y, double r) {
    g.lineStyle();
    static const std::uint32_t petals[] = {FIRE_YELLOW, PORTAL_CYAN, UI_ACCENT};
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
        g.beginFill(petals[i]);
        // The drops sit at -90, 30 and 150 degrees, the first straight up. They reach 0.45 + 0.38
        // = 0.83 of r, so they stay inside a disc of that radius.
        g.drawCircle(x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.45, r * 0.38);
        g.endFill();
    }
    g.beginFill(HIGHLIGHT, 0.9);
    g.drawCircle(x, y, r * 0.22);
    g.endFill();
}

SymbolDefinition sponsorLogo(std::string name, double scale) {
    SymbolDefinition d = drawing(std::move(name), [scale](display::Graphics& g, int) {
        const double r = 18 * scale;
        // A dark plate under the whole logo: it takes the pointer, and it keeps the lettering
        // readable on any backdrop, light hills included.
        g.lineStyle(1.5 * scale, HIGHLIGHT, 0.35);
        g.beginFill(OUTLINE, 0.88);
        // At scale 1 the plate spans x from -62 to 82 and y from -24 to 22. The boxes of both
        // captions added below lie within it, so moving or widening a caption may mean resizing
        // the plate.
        g.drawRoundRect(-62 * scale, -24 * scale, 144 * scale, 46 * scale, 22 * scale);
        g.endFill();
        // A swirl of three drops round a centre.
        g.lineStyle(2.5 * scale, OUTLINE);
        g.beginFill(PORTAL_MAGENTA);
        g.drawCircle(-40 * scale, 0, r);
        g.endFill();
        sponsorSwirl(g, -40 * scale, 0, r);
    });
    d.layers.push_back(caption("ZENTORA", -18 * scale, -16 * scale, 96 * scale, 24 * scale, 17 * scale,
                               FIRE_YELLOW, display::TextAlign::Left));
    d.layers.push_back(caption("games", -16 * scale, 2 * scale, 90 * scale, 18 * scale, 11 * scale, HIGHLIGHT,
                               display::TextAlign::Left, false));
    return d;
}

void addTitle(SymbolDefinition& d, double x, double y, double size) {
    const double w = size * 7.4, h = size * 1.5;
    // Appends to the layers already in `d`, so the title covers what was added before it. The
    // shadow goes first, under the lettering; at size 50 it is 4 px right and 6 px down.
    d.layers.push_back(
        caption("Guzzlewump", x - w / 2 + size * 0.08, y - h / 2 + size * 0.12, w, h, size, SHADOW));
    d.layers.push_back(caption("Guzzlewump", x - w / 2, y - h / 2, w, h, size, MONSTER_YELLOW));
}

} // namespace art::screens
