#include "art/Library.h"
#include "art/Palette.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <numbers>

// Small symbols that show what the library can describe: frames, nested clips with their own
// timelines, children entering and leaving, tweened poses, text and a button. They are not used by
// the game; the contact-sheet tool and the library's tests draw them.
namespace art {
namespace {

using namespace palette;

// A round lamp whose light cycles through four colours, one per frame.
SymbolDefinition lamp() {
    SymbolDefinition d;
    d.name = "ExampleLamp";
    d.frames = 4;
    Layer light;
    light.draw = [](display::Graphics& g, int frame) {
        static constexpr std::uint32_t colours[] = {FIRE_YELLOW, PLASTIC_GREEN, PORTAL_CYAN, MONSTER_PINK};
        g.lineStyle(2, OUTLINE);
        g.beginFill(colours[(frame - 1) % 4]);
        g.drawCircle(0, 0, 12);
        g.endFill();
        g.lineStyle();
        g.beginFill(HIGHLIGHT, 0.6);
        g.drawEllipse(-7, -8, 7, 5);
        g.endFill();
    };
    d.layers.push_back(light);
    return d;
}

// Two legs swinging over six frames.
SymbolDefinition legs() {
    SymbolDefinition d;
    d.name = "ExampleLegs";
    d.frames = 6;
    Layer swing;
    swing.draw = [](display::Graphics& g, int frame) {
        const double a = std::sin((frame - 1) * std::numbers::pi / 3) * 0.3;
        g.lineStyle(5, OUTLINE, 1, display::CapsStyle::Round);
        for (double side : {-1.0, 1.0}) {
            g.moveTo(side * 6, 0);
            g.lineTo(side * 6 + std::sin(side * a) * 18, std::cos(a) * 18);
        }
    };
    d.layers.push_back(swing);
    return d;
}

// A body on legs that keep their own six-frame step while the walker plays twelve frames; from frame
// 7 a lamp rises out of its head (a new lamp each time the walker gets there), and a caption names
// the symbol.
SymbolDefinition walker() {
    SymbolDefinition d;
    d.name = "ExampleWalker";
    d.frames = 12;
    d.requiredChildren = {"legs", "caption"};

    Layer legsLayer;
    legsLayer.symbol = "ExampleLegs";
    legsLayer.instanceName = "legs";
    legsLayer.pose = [](int) {
        Pose p;
        p.y = 14;
        return p;
    };
    d.layers.push_back(legsLayer);

    Layer body;
    body.draw = [](display::Graphics& g, int frame) {
        const double bob = (frame % 2) * 1.5;
        display::Matrix m;
        m.createGradientBox(44, 40, std::numbers::pi / 2, -22, -26 + bob);
        g.lineStyle(2.5, OUTLINE);
        g.beginGradientFill(display::GradientType::Linear, {MONSTER_GREEN, 0x4E9A2C}, {1, 1}, {0, 255}, m);
        g.drawRoundRect(-22, -26 + bob, 44, 40, 18);
        g.endFill();
        g.lineStyle(1.5, OUTLINE);
        g.beginFill(EYE_WHITE);
        g.drawCircle(-8, -12 + bob, 6);
        g.drawCircle(8, -12 + bob, 6);
        g.endFill();
        g.lineStyle();
        g.beginFill(PUPIL);
        g.drawCircle(-7, -11 + bob, 2.5);
        g.drawCircle(9, -11 + bob, 2.5);
        g.endFill();
    };
    d.layers.push_back(body);

    Layer rising;
    rising.symbol = "ExampleLamp";
    rising.instanceName = "lamp";
    rising.firstFrame = 7;
    rising.pose = [](int frame) {
        Pose p;
        p.y = -30 - 4.0 * (frame - 7);
        p.scaleX = p.scaleY = 0.5 + 0.1 * (frame - 7);
        return p;
    };
    d.layers.push_back(rising);

    Layer caption;
    caption.instanceName = "caption";
    caption.factory = [] {
        auto t = std::make_shared<display::TextField>();
        t->setDefaultFormat({"Comfortaa", 11, INK, true, display::TextAlign::Center});
        t->setSelectable(false);
        t->setFieldSize(80, 18);
        t->setText("walker");
        return t;
    };
    caption.pose = [](int) {
        Pose p;
        p.x = -40;
        p.y = 34;
        return p;
    };
    d.layers.push_back(caption);
    return d;
}

// A caption in the five interface languages, one per frame, as the localized clips hold them.
SymbolDefinition caption() {
    SymbolDefinition d;
    d.name = "ExampleCaption";
    d.frames = 5;
    d.stopped = true;
    static const char* const words[] = {"Play", "Jugar", "Jouer", "Spielen", "Играть"};
    for (int f = 1; f <= 5; ++f) {
        Layer word;
        word.instanceName = "text";
        word.firstFrame = word.lastFrame = f;
        word.factory = [f] {
            auto t = std::make_shared<display::TextField>();
            t->setDefaultFormat({"Comfortaa", 16, UI_ACCENT, true, display::TextAlign::Center});
            t->setSelectable(false);
            t->setFieldSize(90, 24);
            t->setText(words[f - 1]);
            return t;
        };
        word.pose = [](int) {
            Pose p;
            p.x = -45;
            p.y = -12;
            return p;
        };
        d.layers.push_back(word);
    }
    return d;
}

void drawPill(display::Graphics& g, std::uint32_t fill, double dy) {
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(fill);
    g.drawRoundRect(-40, -14 + dy, 80, 28, 28);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.35);
    g.drawRoundRect(-32, -10 + dy, 64, 9, 9);
    g.endFill();
}

SymbolDefinition picture(std::string name, std::function<void(display::Graphics&, int)> draw) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.kind = SymbolKind::Picture;
    Layer l;
    l.draw = std::move(draw);
    d.layers.push_back(std::move(l));
    return d;
}

std::vector<SymbolDefinition> button() {
    std::vector<SymbolDefinition> out;
    out.push_back(picture("ExampleButtonUp", [](display::Graphics& g, int) { drawPill(g, UI_GOOD, 0); }));
    out.push_back(picture("ExampleButtonOver", [](display::Graphics& g, int) { drawPill(g, 0x7EE06A, 0); }));
    out.push_back(picture("ExampleButtonDown", [](display::Graphics& g, int) { drawPill(g, 0x3E9E30, 2); }));
    SymbolDefinition b;
    b.name = "ExampleButton";
    b.kind = SymbolKind::Button;
    b.upState = "ExampleButtonUp";
    b.overState = "ExampleButtonOver";
    b.downState = "ExampleButtonDown";
    out.push_back(std::move(b));
    return out;
}

} // namespace

std::vector<SymbolDefinition> exampleSymbols() {
    std::vector<SymbolDefinition> symbols;
    symbols.push_back(lamp());
    symbols.push_back(legs());
    symbols.push_back(walker());
    symbols.push_back(caption());
    for (auto& s : button())
        symbols.push_back(std::move(s));
    return symbols;
}

} // namespace art
