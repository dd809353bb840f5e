/*
 * Builds the symbols of the editor's property panel from a few constant tables. The tables of
 * captions, sections and button pictures become symbols of their own, and the panel then refers to
 * them by names put together from a fixed prefix and the table's name, so a name must be spelled
 * alike wherever it occurs. Heights are chained from the top down, each section starting where the
 * one above ends, so a new row or icon moves what lies below it. Backgrounds are pushed first and
 * the captions, slots and pictures after them. Icon sizes are not known while the symbols are
 * being made, so each icon is measured later, by the placing function its layer carries.
 */
#include "art/Library.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

// The editor's property panel (ObjectPanel): a cream column of sections, each control's place
// with its caption, the pictures of the six buttons, the star times and the palette's icons. The
// editor puts the widgets into the places (EditorControlSlot) and the palette's entries over the
// icons.
namespace art::screens {

using namespace palette;
using display::Graphics;

namespace {

constexpr double WIDTH = 284;
constexpr double ROW = 30, CONTROL_H = 22;
// A caption fits between the start of its column and its control: 8 + 60 = 68 in the first column,
// whose controls begin at 70, and 144 + 60 = 204 in the second, whose controls begin at 206.
constexpr double CAPTION_W = 60;
constexpr double COL_A = 8, COL_B = 144;                     // where a column's caption begins
constexpr double CONTROL_A = 70, CONTROL_B = 206, CONTROL_W = 68; // where its control begins
constexpr double HEADER_H = 30;
// Six cells after the left margin fill the panel's width exactly: 8 + 6 * 46 = 284. A change to
// the cell, the margin or the number of columns has to keep that sum.
constexpr double CELL = 46;
// The first band runs from x = 4 to 204, where the other bands run on to 280.
constexpr double TOP_BAND_W = 200;

// The name is the tail of the symbol's name and of the child's name; the texts stand in the order
// English, Spanish, French, German, Russian.
struct Caption {
    const char* name;
    std::array<const char*, 5> texts;
};

// The controls' captions in the five interface languages.
const Caption CAPTIONS[] = {
    {"id", {"Id", "Id", "Id", "Id", "Id"}},
    {"x", {"X", "X", "X", "X", "X"}},
    {"y", {"Y", "Y", "Y", "Y", "Y"}},
    {"angle", {"Angle", "Ángulo", "Angle", "Winkel", "Угол"}},
    {"scale", {"Size", "Tamaño", "Taille", "Größe", "Размер"}},
    {"barrel", {"Barrel", "Cañón", "Canon", "Rohr", "Ствол"}},
    {"density", {"Density", "Densidad", "Densité", "Dichte", "Плотн."}},
    {"friction", {"Friction", "Fricción", "Friction", "Reibung", "Трение"}},
    {"motor", {"Motor", "Motor", "Moteur", "Motor", "Мотор"}},
    {"speed", {"Speed", "Veloc.", "Vitesse", "Tempo", "Скор."}},
    {"drops", {"Drops", "Gotas", "Gouttes", "Tropfen", "Капли"}},
    {"blast", {"Blast", "Radio", "Rayon", "Radius", "Радиус"}},
    {"on", {"On", "Activo", "Actif", "An", "Вкл."}},
    {"off", {"Off", "Pausa", "Pause", "Aus", "Выкл."}},
    {"delay", {"Delay", "Espera", "Délai", "Warten", "Ждать"}},
    {"parts", {"Parts", "Partes", "Pièces", "Teile", "Части"}},
    {"fire", {"Fire", "Fuego", "Feu", "Feuer", "Огонь"}},
    {"drag", {"Drag", "Mover", "Glisser", "Ziehen", "Тянуть"}},
    {"wind", {"Wind", "Viento", "Vent", "Wind", "Ветер"}},
    {"platforms", {"Platforms", "Plataf.", "Plateaux", "Plattform", "Платф."}},
};

const Caption SECTIONS[] = {
    {"item", {"Item", "Objeto", "Objet", "Objekt", "Объект"}},
    {"level", {"Level", "Nivel", "Niveau", "Level", "Уровень"}},
    {"blocks", {"Blocks", "Bloques", "Blocs", "Blöcke", "Блоки"}},
};

// A row of the panel: up to two controls, each with its caption, of the sizes given.
struct Cell {
    const char* caption; // none: the row's first column is empty
    // This pointer decides whether the cell exists: an empty {} leaves it null and the layout
    // skips the cell. A cell that has a control needs a caption too, because both are turned into
    // strings.
    const char* control;
    double width = CONTROL_W, height = CONTROL_H;
};

struct Row {
    Cell a, b;
};

// The rows from top to bottom; their number sets where everything below them starts. A third value
// in a cell is its width: CONTROL_H makes a 22 x 22 square, and CONTROL_B + CONTROL_W - CONTROL_A
// = 204 stretches a control over both columns, which is why the second cell of those rows is
// empty.
const Row ROWS[] = {
    {{"id", "id_field"}, {}},
    {{"x", "x_val"}, {"y", "y_val"}},
    {{"angle", "angle_val"}, {"scale", "scale_val"}},
    {{"density", "density_val"}, {"friction", "friction_val"}},
    {{"motor", "enable_rotation", CONTROL_H}, {"speed", "rotation_step"}},
    {{"drops", "liquid"}, {"barrel", "cannon_angle_val"}},
    {{"blast", "explosion_val"}, {"parts", "sections"}},
    {{"on", "blink"}, {"off", "pause"}},
    {{"delay", "delay"}, {"fire", "prof_fire", CONTROL_H}},
    {{"drag", "drag", CONTROL_H}, {}},
    {{"wind", "propeller_slider", CONTROL_B + CONTROL_W - CONTROL_A}, {}},
    {{"platforms", "platform_id_label", CONTROL_B + CONTROL_W - CONTROL_A}, {}},
};

// From left to right. Each name is the name of the button's slot and also picks its picture,
// "EditorIcon_" + name, so the list of pictures in editorPanelSymbols must hold the same names.
constexpr const char* BUTTONS[] = {"break_shape", "remove", "flip", "remove_joints", "copy", "push_top"};
// Six buttons and five gaps take 6 * 40 + 5 * 5.2 = 266, so the row runs from 8 to 274, the same
// right edge as the second column's controls (206 + 68).
constexpr double BUTTON_W = 40, BUTTON_H = 30, BUTTON_GAP = 5.2;

// The name is what the panel's child is called, the art is the library symbol it shows. They are
// strings and not literals because the numbered entries are put together at run time.
struct Icon {
    std::string name;
    std::string art;
};

// The palette's icons in the order of the grid: terrain and blocks, the joining entries, the
// characters and devices, then the ground's edging and the decorations. Most show the art they place.
std::vector<Icon> paletteIcons() {
    std::vector<Icon> out{
        {"block", "EditorTerrainIcon"},
        {"wood1", "WoodRectSprite"},          {"wood2", "WoodRectLargeSprite"},
        {"wood_circle", "WoodCircleSprite"},  {"wood_box", "WoodenBoxSprite"},
        {"wood_tri", "WoodTriangleSprite"},   {"metal1", "MetalBox2Sprite"},
        {"metal2", "MetalBox1Sprite"},        {"metal3", "MetalCircleSprite"},
        {"metal4", "MetalTriangleSprite"},    {"metal5", "MetalTriangle2Sprite"},
        {"metal6", "MetalBlockSprite"},       {"metal7", "MetalWideBlockSprite"},
        {"wheel", "WheelSprite"},             {"plastic1", "Plastic60Sprite"},
        {"plastic2", "Plastic90Sprite"},      {"plastic3", "Plastic180Sprite"},
        {"plastic4", "Plastic240Sprite"},     {"plastic5", "Plastic110Sprite"},
        {"rope", "AddRopeSprite"},            {"metal_rope", "EditorMetalRopeIcon"},
        {"metal_chain", "EditorMetalChainIcon"}, {"weild", "FixSprite"},
        {"revolute", "FixRotationSprite"},    {"unite", "UniteJointSprite"},
        {"motor_joint", "EditorMotorIcon"},   {"monster", "MonsterSprite1"},
        {"water_flow", "ProfessorStaySprite"}, {"cannon", "CannonSpritee"},
        {"water_block", "WaterBlockSprite"},  {"propeller", "PropellerMainSprite"},
        {"box", "BoxSprite1"},                {"box2", "BoxSprite2"},
        {"metal_box", "MetalBox"},            {"large_metal_box", "MetalBoxLarge"},
        {"dynamite2", "FireBlock1"},          {"candle", "CandleSprite"},
        {"spikes", "SpikesSprite"},           {"jump", "JumpSprite"},
        {"jump2", "JumpBlockSprite"},         {"magnet", "MagnetRedBase"},
        {"magnet2", "MagnetBlueBase"},        {"pipe", "PipeSprite1"},
        {"pipe2", "PipeSprite2"},             {"light", "LightingSprite"},
        {"move_platform", "MoveBlockExampleSprite"}, {"button_red", "ButtonRedSprite"},
        {"button_green", "ButtonGreenSprite"}, {"portal", "PortalIconSprite"},
        {"portal2", "PortalIconSprite2"},
    };
    // The numbered families count from 1, as their symbols do. They add 4 + 7 + 14 = 25 icons to
    // the 50 listed above, 75 in all.
    for (int i = 1; i <= 4; ++i)
        out.push_back({"mask_angle" + std::to_string(i), "MaskAngle" + std::to_string(i)});
    for (int i = 1; i <= 7; ++i)
        out.push_back({"mask_block" + std::to_string(i), "MaskBlock" + std::to_string(i)});
    for (int i = 1; i <= 14; ++i)
        out.push_back({"deco" + std::to_string(i), "DecoSprite" + std::to_string(i)});
    return out;
}
constexpr int COLUMNS = 6;

double rowY(int row, double top) {
    return top + row * ROW;
}

// A section's band: a darker strip with its title.
void band(Graphics& g, double y, double w = WIDTH - 8) {
    g.lineStyle();
    g.beginFill(shade(UI_ACCENT, 0.35));
    // The strip is 3 px short of the header at top and bottom, so its middle is y + 15, the height
    // at which the section's title is placed.
    g.drawRoundRect(4, y + 3, w, HEADER_H - 6, 12);
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.3);
    g.drawRoundRect(10, y + 5, w - 12, 7, 6);
    g.endFill();
}

// The six buttons' pictures, drawn in white over the buttons' orange faces.
void breakIcon(Graphics& g) {
    g.lineStyle(1.8, OUTLINE);
    g.beginFill(GROUND);
    g.moveTo(-10, -6);
    g.lineTo(-1, -6);
    g.lineTo(-3, 0);
    g.lineTo(0, 6);
    g.lineTo(-10, 6);
    g.lineTo(-10, -6);
    g.endFill();
    // The right piece's broken edge is the left one's moved by (4, -1): (-1, -6), (-3, 0), (0, 6)
    // become (3, -7), (1, -1), (4, 5). Move both together or the halves no longer match.
    g.beginFill(GROUND);
    g.moveTo(3, -7);
    g.lineTo(11, -7);
    g.lineTo(11, 5);
    g.lineTo(4, 5);
    g.lineTo(1, -1);
    g.lineTo(3, -7);
    g.endFill();
}

void removeIcon(Graphics& g) {
    g.lineStyle(1.8, OUTLINE);
    g.beginFill(HIGHLIGHT);
    g.drawRoundRect(-7, -5, 14, 14, 3);
    g.endFill();
    // The lid comes after endFill, so it and the two ribs are bare outlines and the button's face
    // shows through the lid.
    g.drawRoundRect(-9, -9, 18, 4, 2);
    g.moveTo(-2, -2);
    g.lineTo(-2, 6);
    g.moveTo(2, -2);
    g.lineTo(2, 6);
}

void flipIcon(Graphics& g) {
    g.lineStyle(1.8, OUTLINE);
    g.beginFill(HIGHLIGHT);
    g.moveTo(-2, -8);
    g.lineTo(-2, 8);
    g.lineTo(-11, 8);
    g.lineTo(-2, -8);
    g.endFill();
    // The same triangle with the signs of x turned round, fainter, as the mirror image.
    g.beginFill(HIGHLIGHT, 0.35);
    g.moveTo(2, -8);
    g.lineTo(2, 8);
    g.lineTo(11, 8);
    g.lineTo(2, -8);
    g.endFill();
}

void removeJointsIcon(Graphics& g) {
    g.lineStyle(2.2, OUTLINE);
    g.drawRoundRect(-11, -4, 10, 8, 8);
    g.drawRoundRect(1, -4, 10, 8, 8);
    // The slash passes between the links: at y = 4 it is at x = 0.9, and the links begin 1 px
    // either side of the middle.
    g.lineStyle(1.6, BUTTON_RED);
    g.moveTo(-2, -9);
    g.lineTo(2, 9);
}

void copyIcon(Graphics& g) {
    g.lineStyle(1.8, OUTLINE);
    g.beginFill(HIGHLIGHT, 0.6);
    g.drawRoundRect(-8, -9, 12, 14, 3);
    g.endFill();
    // The front sheet is drawn second and 5 px further right and down, so it covers part of the
    // paler one behind.
    g.beginFill(HIGHLIGHT);
    g.drawRoundRect(-3, -4, 12, 14, 3);
    g.endFill();
}

void pushTopIcon(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.moveTo(-9, -8);
    g.lineTo(9, -8);
    // The bar's heavier line ends here; the arrow below it starts its tip 3 px under the bar.
    g.lineStyle(1.8, OUTLINE);
    g.beginFill(HIGHLIGHT);
    g.moveTo(0, -5);
    g.lineTo(7, 2);
    g.lineTo(3, 2);
    g.lineTo(3, 9);
    g.lineTo(-3, 9);
    g.lineTo(-3, 2);
    g.lineTo(-7, 2);
    g.lineTo(0, -5);
    g.endFill();
}

// The palette's terrain icon: a slab of ground with grass on top.
void terrainIcon(Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.beginFill(GROUND);
    g.drawRoundRect(-20, -11, 40, 26, 6);
    g.endFill();
    g.lineStyle();
    g.beginFill(GROUND_DARK, 0.6);
    g.drawCircle(-9, 6, 3);
    g.drawCircle(7, 2, 2.5);
    g.endFill();
    // The outline was switched off for the pebbles and is needed again for the grass, which is
    // drawn last to cover the slab's top edge and overhangs it by 1 px at each side.
    g.lineStyle(2, OUTLINE);
    g.beginFill(GRASS);
    g.drawRoundRect(-21, -15, 42, 9, 6);
    g.endFill();
}

// A cell's square is CELL - 4 = 42 px, so an icon of full size keeps 2 px clear on each side.
constexpr double ICON_SIZE = 38;

// An icon centred in its cell and shrunk to fit it; the art is measured once, when the panel is
// first made (the library is complete by then).
Layer placedIcon(const std::string& art, const std::string& name, double x, double y) {
    return kit::instance(art, name, 1, 0, [art, x, y](int) {
        // One map serves all icons, since they share this lambda; it is keyed by the art's name
        // and lives as long as the program, so a symbol is created for measuring once only,
        // however often the placing function runs.
        static std::map<std::string, display::Rectangle> boxes;
        auto it = boxes.find(art);
        if (it == boxes.end()) {
            std::shared_ptr<display::DisplayObject> probe = Library::instance().create(art);
            // The box is taken in the probe's own coordinates, so it tells where the art lies
            // around its registration point, which need not be its middle.
            it = boxes.emplace(art, probe->getRect(probe.get())).first;
        }
        const display::Rectangle& box = it->second;
        const double size = std::max(box.width, box.height);
        // Small art keeps its size and an empty box gets scale 1, which avoids dividing by zero.
        // Art whose box is 76 x 38 from (0, 0) gets 38 / 76 = 0.5 and is moved by (-19, -9.5), so
        // that its middle falls on (x, y).
        const double scale = size > 0 ? std::min(1.0, ICON_SIZE / size) : 1;
        return kit::at(x - (box.x + box.width / 2) * scale, y - (box.y + box.height / 2) * scale, 0, scale, scale);
    });
}

} // namespace

std::vector<SymbolDefinition> editorPanelSymbols() {
    std::vector<SymbolDefinition> out;
    for (const Caption& c : CAPTIONS)
        out.push_back(localizedCaption(std::string("EditorCaption_") + c.name, c.texts, CAPTION_W, CONTROL_H, 11, INK));
    for (const Caption& s : SECTIONS)
        out.push_back(localizedCaption(std::string("EditorSection_") + s.name, s.texts, 200, 22, 14, INK));
    const std::pair<const char*, void (*)(Graphics&)> icons[] = {
        {"break_shape", breakIcon}, {"remove", removeIcon},   {"flip", flipIcon},
        {"remove_joints", removeJointsIcon}, {"copy", copyIcon}, {"push_top", pushTopIcon}};
    // The function pointer is copied into the lambda, because the drawing outlives this local
    // list.
    for (const auto& [name, draw] : icons)
        out.push_back(drawing(std::string("EditorIcon_") + name, [fn = draw](Graphics& g, int) { fn(g); }));
    out.push_back(drawing("EditorTerrainIcon", [](Graphics& g, int) { terrainIcon(g); }));

    SymbolDefinition panel;
    panel.name = "ObjectPanel";
    panel.stopped = true;

    double y = 0;
    const double itemTop = y;
    // With twelve rows the item section takes 30 + 4 + 360 + 4, so the level section starts at
    // 398, the buttons at 466, the blocks section at 506 and the grid at 540.
    const double levelTop = itemTop + HEADER_H + 4 + ROW * std::size(ROWS) + 4;
    const double buttonsTop = levelTop + HEADER_H + 4 + ROW + 4;
    const double blocksTop = buttonsTop + BUTTON_H + 10;
    const double gridTop = blocksTop + HEADER_H + 4;
    const std::vector<Icon> grid = paletteIcons();
    // Rounded up, so that a last row that is only partly filled still counts: (75 + 5) / 6 = 13
    // rows, which makes the panel 540 + 13 * 46 + 8 = 1146 high.
    const int gridRows = static_cast<int>((std::size(grid) + COLUMNS - 1) / COLUMNS);
    const double height = gridTop + gridRows * CELL + 8;

    // Everything is captured by value, the list of icons included: the layer keeps this function
    // after the locals here are gone.
    panel.layers.push_back(drawn([=](Graphics& g) {
        g.lineStyle(2, OUTLINE);
        g.beginFill(UI_PANEL);
        g.drawRect(0, 0, WIDTH + 20, height);
        g.endFill();
        // The first band stops short of the sound toggles, which lie over the panel's top right.
        band(g, itemTop, TOP_BAND_W);
        for (double top : {levelTop, blocksTop})
            band(g, top);
        // The palette's cells.
        g.lineStyle(1.5, shade(UI_PANEL, -0.25));
        // The division is done in whole numbers before the cast, which gives the row: icon 8 is in
        // column 2 of row 1, with its cell at (8 + 92, 540 + 46) = (100, 586).
        for (std::size_t i = 0; i < std::size(grid); ++i) {
            const double cx = COL_A + static_cast<double>(i % COLUMNS) * CELL;
            const double cy = gridTop + static_cast<double>(i / COLUMNS) * CELL;
            g.beginFill(HIGHLIGHT, 0.75);
            g.drawRoundRect(cx + 1, cy + 1, CELL - 4, CELL - 4, 10);
            g.endFill();
        }
        // The star times: three stars, then one.
        const double sy = levelTop + HEADER_H + 4 + ROW / 2;
        g.lineStyle(1.5, OUTLINE);
        for (int i = 0; i < 3; ++i) {
            g.beginFill(STAR);
            slides::star(g, COL_A + 12 + i * 17, sy, 8, 3.6);
            g.endFill();
        }
        g.beginFill(STAR);
        slides::star(g, COL_B + 30, sy, 8, 3.6);
        g.endFill();
    }));
    // Each title is centred on its own band: the short one at 4 + 100 = 104, the full ones at 142.
    for (const auto& [top, section, middle] :
         {std::tuple{itemTop, SECTIONS[0], 4 + TOP_BAND_W / 2}, std::tuple{levelTop, SECTIONS[1], WIDTH / 2},
          std::tuple{blocksTop, SECTIONS[2], WIDTH / 2}})
        panel.layers.push_back(instance(std::string("EditorSection_") + section.name,
                                        std::string(section.name) + "_section_text", middle, top + HEADER_H / 2));

    const double rowsTop = itemTop + HEADER_H + 4;
    for (std::size_t r = 0; r < std::size(ROWS); ++r) {
        const double ry = rowY(static_cast<int>(r), rowsTop);
        const Cell* cells[] = {&ROWS[r].a, &ROWS[r].b};
        for (int c = 0; c < 2; ++c) {
            const Cell& cell = *cells[c];
            if (!cell.control) continue;
            const double cx = c == 0 ? COL_A : COL_B;
            // A wide control gives up 20 px at its left and keeps its right edge: the slot goes
            // from 90 to 274, 184 wide. Its caption moves right by a quarter of that, from 38 to
            // 43.
            const double wide = cell.width > CONTROL_W ? 20 : 0; // a wide control's caption takes more room
            panel.layers.push_back(instance(std::string("EditorCaption_") + cell.caption,
                                            std::string(cell.caption) + "_text", cx + CAPTION_W / 2 + wide / 4,
                                            ry + ROW / 2));
            // A slot is placed by its top left corner, a caption by its middle. The 4 px centre a
            // 22 px control in the 30 px row, level with its caption.
            panel.layers.push_back(controlSlot(cell.control, (c == 0 ? CONTROL_A : CONTROL_B) + wide, ry + 4,
                                               cell.width - wide, cell.height));
        }
    }
    // The level section's only row is not in the table, so its two slots are placed by hand. They
    // are 22 high from levelTop + 38, which puts their middle on the line of the painted stars,
    // levelTop + 49.
    const double starY = levelTop + HEADER_H + 4 + 4;
    panel.layers.push_back(controlSlot("tristar_val", CONTROL_A, starY, CONTROL_W, CONTROL_H));
    panel.layers.push_back(controlSlot("onestar_val", CONTROL_B, starY, CONTROL_W, CONTROL_H));

    for (std::size_t i = 0; i < std::size(BUTTONS); ++i) {
        const double bx = COL_A + static_cast<double>(i) * (BUTTON_W + BUTTON_GAP);
        panel.layers.push_back(controlSlot(BUTTONS[i], bx, buttonsTop, BUTTON_W, BUTTON_H));
    }
    // A second pass, so that the pictures come after the slots in the layers and lie over the
    // buttons' faces. The "_icon" ending keeps a picture's name apart from its button's.
    for (std::size_t i = 0; i < std::size(BUTTONS); ++i) {
        const double bx = COL_A + static_cast<double>(i) * (BUTTON_W + BUTTON_GAP);
        panel.layers.push_back(instance(std::string("EditorIcon_") + BUTTONS[i], std::string(BUTTONS[i]) + "_icon",
                                        bx + BUTTON_W / 2, buttonsTop + BUTTON_H / 2));
    }
    for (std::size_t i = 0; i < std::size(grid); ++i) {
        const Icon& icon = grid[i];
        // The cell's square goes from 1 to 43 within its 46 px, so its middle is at 22, one less
        // than half the cell.
        const double cx = COL_A + static_cast<double>(i % COLUMNS) * CELL + CELL / 2 - 1;
        const double cy = gridTop + static_cast<double>(i / COLUMNS) * CELL + CELL / 2 - 1;
        panel.layers.push_back(placedIcon(icon.art, icon.name, cx, cy));
    }
    // The required names come from the same tables as the layers, so a new row, button or icon is
    // listed without further work. The two star times are in no table and are added by name at the
    // end; captions and button pictures are not listed.
    for (const Row& row : ROWS)
        for (const Cell* cell : {&row.a, &row.b})
            if (cell->control) panel.requiredChildren.emplace_back(cell->control);
    for (const char* b : BUTTONS)
        panel.requiredChildren.emplace_back(b);
    for (const Icon& icon : grid)
        panel.requiredChildren.emplace_back(icon.name);
    panel.requiredChildren.emplace_back("tristar_val");
    panel.requiredChildren.emplace_back("onestar_val");
    out.push_back(std::move(panel));
    return out;
}

} // namespace art::screens
