// Contact sheets of the asset library: every frame of a symbol in one PNG, to look at the art.
//
//   art_sheets OUT_FOLDER [--zoom N] [SYMBOL...]
//
// Without symbol names every clip, button and picture of the library gets a sheet. Each sheet is
// named after its symbol and holds a grid of cells, one per frame (a button: its up, over, down and
// hit looks), each with its frame number and the registration point marked by a red cross. Clips
// are sent to each frame in turn; clips nested in them advance one frame per frame, as they do while
// the clip plays. Very large art is drawn scaled down to fit a cell; --zoom N (2 to 4) draws small
// art N times larger to look at its detail. The title says when art is scaled.

#include "ArtToolSupport.h"
#include "art/Library.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/raster/RasterError.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double MAX_CELL = 360; // largest art side drawn at full size in a cell
constexpr double PAD = 14;
constexpr double LABEL = 16;
constexpr double TITLE = 30;
constexpr double MAX_SHEET_WIDTH = 1800;
constexpr double MAX_SHEET_HEIGHT = 2400;

// Every playing clip nested inside `o` (not `o` itself) moves one frame on.
void stepNested(display::DisplayObject& o) {
    auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o);
    if (!c) return;
    for (int i = 0; i < c->numChildren(); ++i) {
        auto child = c->getChildAt(i);
        if (auto* clip = dynamic_cast<display::MovieClip*>(child.get())) clip->step();
        stepNested(*child);
    }
}

const char* kindName(art::SymbolKind k) {
    switch (k) {
    case art::SymbolKind::Clip:
        return "clip";
    case art::SymbolKind::Button:
        return "button";
    case art::SymbolKind::Picture:
        return "picture";
    case art::SymbolKind::Sound:
        return "sound";
    }
    return "";
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool bold, double grey = 0.2) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.92);
    const double s = 8;
    for (int j = 0; j * s < h; ++j)
        for (int i = (j % 2); i * s < w; i += 2)
            cairo_rectangle(cr, x + i * s, y + j * s, s, s);
    cairo_fill(cr);
    cairo_restore(cr);
}

void cross(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, std::round(x) - 5, std::round(y) + 0.5);
    cairo_line_to(cr, std::round(x) + 6, std::round(y) + 0.5);
    cairo_move_to(cr, std::round(x) + 0.5, std::round(y) - 5);
    cairo_line_to(cr, std::round(x) + 0.5, std::round(y) + 6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::string fileNameFor(const std::string& symbol) {
    std::string out;
    for (char c : symbol)
        out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
    return out.empty() ? "_" : out;
}

// Draws the sheet of one symbol and writes it; throws on failure.
void makeSheet(const art::Library& library, const std::string& name, const std::filesystem::path& folder,
               double zoom) {
    const art::SymbolDefinition& d = library.get(name);
    std::vector<std::string> labels;
    std::shared_ptr<display::MovieClip> clip;
    std::vector<std::shared_ptr<display::DisplayObject>> looks;
    if (d.kind == art::SymbolKind::Clip) {
        clip = library.createClip(name);
        clip->stop();
        for (int f = 1; f <= clip->totalFrames(); ++f)
            labels.push_back("frame " + std::to_string(f));
    } else if (d.kind == art::SymbolKind::Button) {
        auto b = library.createButton(name);
        looks = {b->upState(), b->overState(), b->downState(), b->hitTestState()};
        labels = {"up", "over", "down", "hit"};
    } else {
        looks = {library.create(name)};
        labels = {"picture"};
    }

    // First pass: the bounds of every frame, with the registration point.
    display::BoundsBuilder all;
    all.add(0, 0);
    const int count = static_cast<int>(labels.size());
    auto visit = [&](auto&& fn) {
        if (clip) {
            auto fresh = library.createClip(name); // same start for both passes
            fresh->stop();
            for (int f = 1; f <= count; ++f) {
                fresh->gotoAndStop(f);
                fn(f - 1, *fresh);
                stepNested(*fresh);
            }
        } else {
            for (int i = 0; i < count; ++i)
                if (looks[i]) fn(i, *looks[i]);
        }
    };
    visit([&](int, display::DisplayObject& o) {
        const display::Rectangle r = o.getBounds(&o);
        if (r.isEmpty()) return;
        all.add(r.left(), r.top());
        all.add(r.right(), r.bottom());
    });
    const display::Rectangle box = all.rect();
    const double side = std::max(box.width, box.height);
    const double scale = side * zoom > MAX_CELL ? std::min(zoom, MAX_CELL / side) : zoom;
    const double cellW = std::max(90.0, std::ceil(box.width * scale) + 2 * PAD);
    const double cellH = std::ceil(box.height * scale) + 2 * PAD + LABEL;
    const int cols = std::clamp(static_cast<int>(MAX_SHEET_WIDTH / cellW), 1, std::max(1, count));
    const int rows = (count + cols - 1) / cols;
    // Long animations go on several pages: Name.png, Name-2.png...
    const int rowsPerPage = std::clamp(static_cast<int>((MAX_SHEET_HEIGHT - TITLE) / cellH), 1, rows);
    const int perPage = rowsPerPage * cols;
    const int pages = (count + perPage - 1) / perPage;
    const int width = static_cast<int>(std::max(cols * cellW, 320.0));

    std::string title = name + "   (" + kindName(d.kind) + ", " + std::to_string(count) +
                        (d.kind == art::SymbolKind::Button ? " looks"
                         : count == 1                      ? " frame"
                                                           : " frames");
    if (scale != 1) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ", drawn at %.0f%%", scale * 100);
        title += buf;
    }

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int page = 0;
    auto finishPage = [&] {
        if (!cr) return;
        cairo_destroy(cr);
        cr = nullptr;
        std::string file = fileNameFor(name);
        if (page > 1) file += '-' + std::to_string(page);
        arttools::writePng(surface, folder / (file + ".png"));
        cairo_surface_destroy(surface);
        surface = nullptr;
    };
    visit([&](int i, display::DisplayObject& o) {
        if (i % perPage == 0) {
            finishPage();
            ++page;
            const int pageRows = std::min(rowsPerPage, (count - i + cols - 1) / cols);
            surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width,
                                                 static_cast<int>(TITLE + pageRows * cellH));
            cr = cairo_create(surface);
            cairo_set_source_rgb(cr, 0.97, 0.96, 0.93);
            cairo_paint(cr);
            text(cr, 8, 20,
                 title +
                     (pages > 1 ? ", page " + std::to_string(page) + " of " + std::to_string(pages) : "") +
                     ")",
                 14, true);
        }
        const int at = i % perPage;
        const double cx = (at % cols) * cellW, cy = TITLE + (at / cols) * cellH;
        checker(cr, cx + 4, cy + 2, cellW - 8, cellH - LABEL - 4);
        const double ox = std::round(cx + PAD - box.x * scale), oy = std::round(cy + PAD - box.y * scale);
        cairo_save(cr);
        cairo_rectangle(cr, cx + 4, cy + 2, cellW - 8, cellH - LABEL - 4);
        cairo_clip(cr);
        display::RenderContext rc = display::RenderContext::fromCurrent(cr);
        // The object stands at the origin of its own frame: its own placement is left out.
        auto inv = o.transformMatrix().inverted();
        display::Matrix place(scale, 0, 0, scale, ox, oy);
        if (inv) o.render(rc, place * display::Matrix(*inv), 1.0);
        cairo_restore(cr);
        cross(cr, ox, oy);
        text(cr, cx + 8, cy + cellH - 5, labels[i], 10, false, 0.35);
    });
    finishPage();
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    const auto out = arttools::outputFolder(
        argc, argv,
        "OUT_FOLDER [--zoom N] [SYMBOL...]\n"
        "Writes one PNG contact sheet per symbol (every art symbol when none is named).\n",
        status);
    if (!out) return status;
    const std::filesystem::path folder = *out;
    const art::Library& library = art::Library::instance();
    std::vector<std::string> names;
    double zoom = 1;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            zoom = std::clamp(std::atof(argv[++i]), 1.0, 4.0);
            continue;
        }
        names.emplace_back(argv[i]);
    }
    if (names.empty())
        for (const auto& n : library.names())
            if (library.get(n).kind != art::SymbolKind::Sound) names.push_back(n);

    int failures = 0;
    for (const auto& name : names) {
        try {
            makeSheet(library, name, folder, zoom);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    for (const auto& problem : library.check())
        std::fprintf(stderr, "warning: %s\n", problem.c_str());
    return failures == 0 ? 0 : 1;
}
