// Mock level scenes of the asset library, to judge the art together as a player sees it: each
// background with terrain, a professor, a monster with its feeding bar, wood (one block burning),
// metal, plastic, devices, a portal and a pour of the violet liquid.
//
//   art_scenes OUT_FOLDER [BACKGROUND...]
//
// Without names every background Back11 to Back52 gets a scene, written as <Background>.png at the
// stage's 700 x 525 (with an overview of them all at half size in Scenes.png), and the cast is lined up at
// twice its size in Monsters.png and Professors.png. The liquid is drawn the way the liquid pass cuts it (a
// light upper fringe, a dark lower rim, the violet body, laid over at 199/255), from a fixed set of drops.
// The cast changes with the background so that every monster and professor look appears.

#include "ArtToolSupport.h"
#include "art/Library.h"
#include "art/Palette.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int W = 700, H = 525;
constexpr double GROUND_Y = 450, STEP_Y = 350, STEP_X = 175;

using Object = std::shared_ptr<display::DisplayObject>;

// Every playing clip inside `o` goes `steps` frames on, as while the level runs.
void advance(display::DisplayObject& o, int steps) {
    auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o);
    if (!c) return;
    for (int i = 0; i < c->numChildren(); ++i) {
        auto child = c->getChildAt(i);
        if (auto* clip = dynamic_cast<display::MovieClip*>(child.get()))
            for (int s = 0; s < steps; ++s)
                clip->step();
        advance(*child, steps);
    }
}

// A library symbol at (x, y), its top-level timeline stopped on `frame`, nested clips `steps` on.
Object place(display::Sprite& parent, const std::string& name, double x, double y, int frame = 1,
             int steps = 0, double rotation = 0) {
    Object o = art::Library::instance().create(name);
    if (auto* clip = dynamic_cast<display::MovieClip*>(o.get())) clip->gotoAndStop(frame);
    advance(*o, steps);
    o->setX(x);
    o->setY(y);
    o->setRotation(rotation);
    parent.addChild(o);
    return o;
}

// The terrain: the ground texture cut to a floor and a step, with the game's dark outline glow.
void terrain(display::Sprite& parent) {
    auto ground = arttools::groundCutTo(
        {{-20, GROUND_Y, W + 40, H - GROUND_Y + 20}, {-20, STEP_Y, STEP_X + 20, GROUND_Y - STEP_Y + 1}});
    ground->setFilters({display::GlowFilter{0x3C4346, 1, 3, 3, 15, 3, false, false}});
    parent.addChild(ground);
    place(parent, "MaskBlock1", 60, STEP_Y);
    place(parent, "MaskBlock2", 420, GROUND_Y);
}

// Drops of the pour: an arc from the professor's device down to a puddle on the floor.
std::vector<std::pair<double, double>> drops() {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        out.push_back({150 + 190 * t + 3 * std::sin(i * 1.7), 292 - 60 * t + 200 * t * t});
    }
    for (int i = 0; i < 70; ++i) {
        const double x = 330 + (i % 14) * 7.5 + 2 * std::sin(i * 2.3), y = GROUND_Y - 4 - (i / 14) * 5.5;
        if (y < GROUND_Y - 4 - 12 * std::sin(3.14159 * (x - 330) / 105)) continue;
        out.push_back({x, y});
    }
    return out;
}

// The liquid as the liquid pass shows it: light fringe, dark rim 3 px lower, violet body.
void liquid(cairo_t* cr) {
    namespace pal = art::palette;
    auto rgb = [cr](std::uint32_t c) {
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    };
    auto discs = [cr](double r, double dy) {
        for (auto [x, y] : drops()) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y + dy, r, 0, 2 * 3.14159265358979);
        }
        cairo_fill(cr);
    };
    cairo_push_group(cr);
    rgb(pal::LIQUID_VIOLET_LIGHT);
    discs(6.5, 0);
    rgb(pal::LIQUID_VIOLET_DARK);
    discs(5.5, 3);
    rgb(pal::LIQUID_VIOLET);
    discs(5, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 199.0 / 255);
}

// The scene on `background` (the index-th background), written as <background>.png; the surface is
// returned for the overview.
cairo_surface_t* scene(const std::string& background, int index, const std::filesystem::path& folder) {
    display::Sprite back, front;
    place(back, background, 0, 0);
    // The cast and the props; the looks turn with the background.
    const int monster = index % 6 + 1, professor = index % 4 + 1;
    place(back, "TeleportSprite" + std::to_string(index % 2 + 1), 470, 170, 1, index * 7);
    place(back, "PropellerSprite", 640, 110, 1, 0, 180);
    place(back, "WindTile", 640, 110, 1, index * 3, 180);

    terrain(front);
    place(front, "Professor" + std::to_string(professor) + "Sprite", 112, STEP_Y - 38, 1, index * 5);
    place(front, "MetalBox2Sprite", 260, GROUND_Y - 29);
    place(front, "WoodRectSprite", 262, GROUND_Y - 58 - 10, 3, index * 2 + 4);
    place(front, "WoodenBoxSprite", 60, STEP_Y - 33 - 70);
    place(front, "Plastic90Sprite", 470, 280, 1, 0, 20);
    place(front, "MetalCircleSprite", 410, 330);
    place(front, "ButtonRedSprite", 520, GROUND_Y, 1);
    place(front, "MagnetBlueBase", 330, 60, 1, 0, 180);
    const double mx = 610, my = GROUND_Y - 48;
    place(front, "MonsterSprite" + std::to_string(monster), mx, my, 1, index * 3);
    place(front, "MonsterBarSpriteX", mx, my - 65, 60);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    cairo_save(cr);
    back.render(rc, display::Matrix(), 1.0);
    cairo_restore(cr);
    liquid(cr);
    front.render(rc, display::Matrix(), 1.0);
    cairo_destroy(cr);
    arttools::writePng(surface, folder / (background + ".png"));
    return surface;
}

// All scenes at half size, two to a row, in Scenes.png.
void overview(const std::vector<cairo_surface_t*>& scenes, const std::filesystem::path& folder) {
    const int rows = int(scenes.size() + 1) / 2;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W + 6, rows * (H / 2 + 4) + 2);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        cairo_save(cr);
        cairo_translate(cr, 2 + (i % 2) * (W / 2 + 2), 2 + (i / 2) * (H / 2 + 4));
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, scenes[i], 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    arttools::writePng(out, folder / "Scenes.png");
    cairo_surface_destroy(out);
}

// Line-ups of the cast at twice its size on a mid grey: each monster in several states with its
// feeding bar where the game puts it (Monsters.png), and each professor in his six poses
// (Professors.png).
void lineup(const std::filesystem::path& folder, const std::string& file, int cols, int rows, int cellW,
            int cellH, const std::function<void(display::Sprite&, int, int, double, double)>& fill) {
    constexpr int SCALE = 2;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cellW * SCALE, rows * cellH * SCALE);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.55, 0.6, 0.58);
    cairo_paint(cr);
    cairo_scale(cr, SCALE, SCALE);
    display::Sprite root;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            fill(root, r, c, c * cellW + cellW / 2.0, r * cellH);
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    root.render(rc, display::Matrix(), 1.0);
    cairo_destroy(cr);
    arttools::writePng(surface, folder / file);
    cairo_surface_destroy(surface);
}

void lineups(const std::filesystem::path& folder) {
    static const int states[] = {1, 2, 3, 7, 8, 12};
    lineup(folder, "Monsters.png", 6, 6, 120, 150,
           [](display::Sprite& root, int r, int c, double x, double y) {
               place(root, "MonsterSprite" + std::to_string(r + 1), x, y + 92, states[c],
                     states[c] == 3 ? 30 : 5);
               place(root, "MonsterBarSpriteX", x, y + 92 - 65, 60);
           });
    lineup(folder, "Professors.png", 6, 4, 90, 100,
           [](display::Sprite& root, int r, int c, double x, double y) {
               place(root, "Professor" + std::to_string(r + 1) + "Sprite", x, y + 55, c + 1, 2);
           });
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    const auto out = arttools::outputFolder(
        argc, argv,
        "OUT_FOLDER [BACKGROUND...]\n"
        "Writes a mock level scene on each background (every one when none is named).\n",
        status);
    if (!out) return status;
    const std::filesystem::path folder = *out;
    std::vector<std::string> all;
    for (int scene = 1; scene <= 5; ++scene)
        for (int variant = 1; variant <= 2; ++variant)
            all.push_back("Back" + std::to_string(scene) + std::to_string(variant));
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = all;
    int failures = 0;
    if (argc == 2) {
        try {
            lineups(folder);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "line-ups: %s\n", e.what());
            ++failures;
        }
    }
    std::vector<cairo_surface_t*> drawn;
    for (const auto& name : names) {
        int index = 0;
        while (index < int(all.size()) && all[std::size_t(index)] != name)
            ++index;
        try {
            drawn.push_back(scene(name, index, folder));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    if (drawn.size() > 1) overview(drawn, folder);
    for (auto* s : drawn)
        cairo_surface_destroy(s);
    return failures == 0 ? 0 : 1;
}
