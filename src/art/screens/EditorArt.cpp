#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/SymbolKit.h"
#include "platform/display/Graphics.h"

#include <numbers>

// The level editor's screen: the editing area with its three push buttons and the panel, the open
// menu and the code view that lie over it, the handles of the items and the rectangles of terrain.
namespace art::screens {

using namespace palette;
using display::Graphics;

namespace {

constexpr double AREA_W = 400; // the editing area; the panel covers the rest
constexpr double BUTTON_W = 112, BUTTON_H = 34;
constexpr double BUTTON_Y = 500;

// The editing area: a pale blueprint sheet, squared every 25 px with a stronger line every 100.
void editingArea(Graphics& g) {
    g.lineStyle();
    display::Matrix sheet;
    sheet.createGradientBox(700, 525, std::numbers::pi / 2);
    g.beginGradientFill(display::GradientType::Linear, {0xEAF4F8, 0xD6E8EF}, {1, 1}, {0, 255}, sheet);
    g.drawRect(0, 0, 700, 525);
    g.endFill();
    for (double x = 25; x < 700; x += 25) {
        g.lineStyle(1, PLASTIC_BLUE, static_cast<int>(x) % 100 == 0 ? 0.32 : 0.14);
        g.moveTo(x, 0);
        g.lineTo(x, 525);
    }
    for (double y = 25; y < 525; y += 25) {
        g.lineStyle(1, PLASTIC_BLUE, static_cast<int>(y) % 100 == 0 ? 0.32 : 0.14);
        g.moveTo(0, y);
        g.lineTo(700, y);
    }
    // The strip of the push buttons.
    g.lineStyle();
    g.beginFill(OUTLINE, 0.10);
    g.drawRect(0, BUTTON_Y - BUTTON_H / 2 - 9, AREA_W, 525 - (BUTTON_Y - BUTTON_H / 2 - 9));
    g.endFill();
}

// A window over the whole editor: the editor dimmed, a framed card on top.
void window(Graphics& g, double x, double y, double w, double h) {
    g.lineStyle();
    g.beginFill(SHADOW, 0.55);
    g.drawRect(0, 0, 700, 525);
    g.endFill();
    framedCard(g, x, y, w, h);
}

// A pill push button of the editor, without words (its caption lies over it).
std::vector<SymbolDefinition> pushButton(const std::string& name, std::uint32_t fill, double w = BUTTON_W) {
    return button(name, [fill, w](Graphics& g, int state) { pill(g, w, BUTTON_H, fill, state); });
}

void add(std::vector<SymbolDefinition>& out, std::vector<SymbolDefinition> more) {
    for (SymbolDefinition& d : more)
        out.push_back(std::move(d));
}

// The rotate handle: a round knob with a turning arrow round it.
void rotateHandle(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(UI_ACCENT);
    g.drawCircle(0, 0, 7);
    g.endFill();
    g.lineStyle(2, HIGHLIGHT);
    g.moveTo(-3.5, 2);
    g.curveTo(-4, -4, 1, -4);
    g.lineStyle();
    g.beginFill(HIGHLIGHT);
    g.moveTo(1, -7);
    g.lineTo(4.5, -4);
    g.lineTo(1, -1);
    g.endFill();
}

// The scale handle: a square knob with a double arrow along its diagonal.
void scaleHandle(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(MONSTER_BLUE);
    g.drawRoundRect(-6.5, -6.5, 13, 13, 4);
    g.endFill();
    g.lineStyle(1.6, HIGHLIGHT);
    g.moveTo(-3, 3);
    g.lineTo(3, -3);
    g.lineStyle();
    g.beginFill(HIGHLIGHT);
    for (int s : {-1, 1}) {
        g.moveTo(s * 4, -s * 4);
        g.lineTo(s * 4, -s * 0.5);
        g.lineTo(s * 0.5, -s * 4);
    }
    g.endFill();
}

// A plain rectangle centred on its registration point: terrain shapes are sized by their scales.
SymbolDefinition rectangle(const std::string& name, double w, double h) {
    return drawing(name, [w, h](Graphics& g, int) {
        g.lineStyle();
        g.beginFill(GROUND);
        g.drawRect(-w / 2, -h / 2, w, h);
        g.endFill();
    });
}

} // namespace

std::vector<SymbolDefinition> editorSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(drawing("EditorBackground", [](Graphics& g, int) { editingArea(g); }));
    add(out, pushButton("EditorCodeButton", PLASTIC_YELLOW));
    add(out, pushButton("EditorTestButton", UI_GOOD));
    add(out, pushButton("EditorMenuButton", UI_ACCENT));
    add(out, pushButton("EditorNewButton", UI_GOOD, 200));
    add(out, pushButton("EditorOpenButton", PLASTIC_YELLOW));
    const double capW = BUTTON_W - 16;
    out.push_back(localizedCaption("EditorCodeText", {"Code", "Código", "Code", "Code", "Код"}, capW, 26, 15, INK));
    out.push_back(
        localizedCaption("EditorTestText", {"Test", "Probar", "Tester", "Testen", "Тест"}, capW, 26, 15, INK));
    out.push_back(localizedCaption("EditorNewText",
                                   {"New level", "Nivel nuevo", "Nouveau niveau", "Neues Level", "Новый уровень"},
                                   184, 26, 15, INK));
    out.push_back(localizedCaption("EditorOpenText", {"Open", "Abrir", "Ouvrir", "Öffnen", "Открыть"}, capW, 26, 15, INK));
    out.push_back(localizedTitle("EditorTitleText",
                                 {"Level editor", "Editor de niveles", "Éditeur de niveaux", "Level-Editor",
                                  "Редактор уровней"},
                                 440, 44, 30));
    out.push_back(localizedTitle("EditorCodeTitleText",
                                 {"Level code", "Código del nivel", "Code du niveau", "Level-Code", "Код уровня"}, 440,
                                 44, 30));
    out.push_back(localizedCaption("EditorPasteText",
                                   {"Or paste the code of a level here and open it:",
                                    "O pega aquí el código de un nivel y ábrelo:",
                                    "Ou colle ici le code d'un niveau et ouvre-le :",
                                    "Oder füge hier den Code eines Levels ein und öffne es:",
                                    "Или вставь сюда код уровня и открой его:"},
                                   500, 24, 13, INK));
    out.push_back(localizedCaption("EditorCopyText",
                                   {"Select the code and copy it with Ctrl+C.",
                                    "Selecciona el código y cópialo con Ctrl+C.",
                                    "Sélectionne le code et copie-le avec Ctrl+C.",
                                    "Markiere den Code und kopiere ihn mit Strg+C.",
                                    "Выдели код и скопируй его: Ctrl+C."},
                                   330, 24, 12, INK));

    // The screen: the editing area, the panel at the right, the three push buttons below.
    SymbolDefinition screen;
    screen.name = "EditorBack";
    screen.stopped = true;
    screen.requiredChildren = {"back",      "panel",     "codebutton",    "test",           "menu",
                              "code_text", "test_text", "menu_text", "monster_limit", "professor_limit"};
    screen.layers.push_back(instance("EditorBackground", "back", 0, 0));
    screen.layers.push_back(instance("ObjectPanel", "panel", 405, 0));
    const double xs[] = {70, 200, 330};
    screen.layers.push_back(instance("EditorMenuButton", "menu", xs[0], BUTTON_Y));
    screen.layers.push_back(instance("MenuText", "menu_text", xs[0], BUTTON_Y, 0.78));
    screen.layers.push_back(instance("EditorCodeButton", "codebutton", xs[1], BUTTON_Y));
    screen.layers.push_back(instance("EditorCodeText", "code_text", xs[1], BUTTON_Y));
    screen.layers.push_back(instance("EditorTestButton", "test", xs[2], BUTTON_Y));
    screen.layers.push_back(instance("EditorTestText", "test_text", xs[2], BUTTON_Y));
    // The notices of refused items, over the editing area's foot.
    screen.layers.push_back(instance("EditorMonsterLimit", "monster_limit", AREA_W / 2, BUTTON_Y - 44));
    screen.layers.push_back(instance("EditorProfessorLimit", "professor_limit", AREA_W / 2, BUTTON_Y - 44));
    out.push_back(std::move(screen));

    // The open menu: a new level, or a pasted level's code opened.
    SymbolDefinition open;
    open.name = "LoadEditorMenuBack";
    open.stopped = true;
    open.requiredChildren = {"newL", "editL", "code", "title_text", "new_text", "edit_text", "paste_text"};
    open.layers.push_back(drawn([](Graphics& g) { window(g, 70, 50, 540, 440); }));
    open.layers.push_back(instance("EditorTitleText", "title_text", 340, 92));
    open.layers.push_back(instance("EditorNewButton", "newL", 340, 152));
    open.layers.push_back(instance("EditorNewText", "new_text", 340, 152));
    open.layers.push_back(instance("EditorPasteText", "paste_text", 340, 198));
    open.layers.push_back(controlSlot("code", 96, 214, 488, 204));
    open.layers.push_back(instance("EditorOpenButton", "editL", 340, 452));
    open.layers.push_back(instance("EditorOpenText", "edit_text", 340, 452));
    out.push_back(std::move(open));

    // The code view: the level's code to select and copy.
    SymbolDefinition code;
    code.name = "XMLCodeBack";
    code.stopped = true;
    code.requiredChildren = {"backbutton", "field", "title_text", "back_text", "copy_text"};
    code.layers.push_back(drawn([](Graphics& g) { window(g, 50, 40, 560, 460); }));
    code.layers.push_back(instance("EditorCodeTitleText", "title_text", 330, 82));
    code.layers.push_back(controlSlot("field", 74, 110, 512, 310));
    code.layers.push_back(instance("EditorCopyText", "copy_text", 430, 456));
    code.layers.push_back(instance("BackButton", "backbutton", 170, 456));
    code.layers.push_back(instance("BackText", "back_text", 170 + BACK_CAPTION_DX, 456));
    out.push_back(std::move(code));

    out.push_back(drawing("RotateIndicator", [](Graphics& g, int) { rotateHandle(g); }));
    out.push_back(drawing("ScaleIndicator", [](Graphics& g, int) { scaleHandle(g); }));
    out.push_back(rectangle("StaticBlock", 120, 40));
    out.push_back(rectangle("DynamicBlock", 100, 100));
    out.push_back(drawing("EditorControlSlot", [](Graphics& g, int) {
        // Only its box counts: the editor puts a widget of this size in its place.
        g.lineStyle();
        g.beginFill(HIGHLIGHT, 0);
        g.drawRect(0, 0, CONTROL_SLOT_SIZE, CONTROL_SLOT_SIZE);
        g.endFill();
    }));
    return out;
}

Layer drawn(std::function<void(Graphics&)> draw) {
    Layer l;
    l.draw = [draw = std::move(draw)](Graphics& g, int) { draw(g); };
    return l;
}

Layer controlSlot(std::string name, double x, double y, double w, double h) {
    return kit::instance("EditorControlSlot", std::move(name), 1, 0, [x, y, w, h](int) {
        return kit::at(x, y, 0, w / CONTROL_SLOT_SIZE, h / CONTROL_SLOT_SIZE);
    });
}

} // namespace art::screens
