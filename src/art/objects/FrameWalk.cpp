/*
 * Resolves one frame of a symbol into placed vector drawings by recursing through its layers. The
 * walk starts at the root with an identity matrix and full alpha, and multiplies both on the way
 * down. Measuring and painting are two visitors over that same walk, so they see the same layers,
 * and no state is kept between calls.
 */
#include "art/objects/FrameWalk.h"

#include "platform/display/BoundsBuilder.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace art::walk {

namespace {

constexpr int MAX_DEPTH = 32; // a symbol that contains itself is a mistake, not a picture

void walk(const Library& lib, const SymbolDefinition& def, int f, const display::Matrix& world, double alpha,
          const Visit& visit, int depth) {
    if (depth > MAX_DEPTH) throw std::logic_error("the symbol " + def.name + " nests too deeply");
    // Out-of-range frames, including those a parent forces on a child, stick to the nearest end; a
    // frame count of 0 counts as 1.
    f = std::clamp(f, 1, std::max(1, def.frames));
    for (const Layer& layer : def.layers) {
        const int last = layer.lastFrame <= 0 ? def.frames : layer.lastFrame;
        if (f < layer.firstFrame || f > last) continue;
        if (layer.draw) {
            // Lives only for this visit, so a visitor must not keep the reference.
            display::Graphics g;
            layer.draw(g, f);
            visit(g, world, alpha);
            continue;
        }
        if (layer.symbol.empty()) continue; // a factory-made object has no definition to walk
        const Pose pose = layer.pose ? layer.pose(f) : Pose{};
        if (!pose.visible || pose.alpha <= 0) continue;
        const SymbolDefinition& child = lib.get(layer.symbol);
        int cf = layer.childFrame ? layer.childFrame(f) : 0;
        // Playback loops: for an 11-frame child whose span starts at 2, parent frame 12 gives 11
        // and frame 13 gives 1 again.
        if (cf <= 0) cf = child.stopped ? 1 : (f - layer.firstFrame) % std::max(1, child.frames) + 1;
        walk(lib, child, cf, world * poseMatrix(pose), alpha * std::min(1.0, pose.alpha), visit, depth + 1);
    }
}

} // namespace

display::Matrix poseMatrix(const Pose& p) {
    display::Matrix m;
    m.createBox(p.scaleX, p.scaleY, p.rotation * 3.14159265358979323846 / 180, p.x, p.y);
    return m;
}

void frame(const Library& lib, const std::string& name, int f, const Visit& visit) {
    walk(lib, lib.get(name), f, display::Matrix(), 1, visit, 0);
}

display::Rectangle bounds(const Library& lib, const std::string& name, int f, bool withStrokes) {
    display::BoundsBuilder box;
    frame(lib, name, f, [&](const display::Graphics& g, const display::Matrix& m, double) {
        g.collectBounds(m, withStrokes, box);
    });
    return box.rect();
}

void draw(const Library& lib, const std::string& name, int f, cairo_t* cr) {
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    frame(lib, name, f, [&](const display::Graphics& g, const display::Matrix& m, double alpha) {
        const cairo_matrix_t local{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_matrix_t placed;
        // Cairo applies the first operand first: symbol to root, then root to the caller's space.
        cairo_matrix_multiply(&placed, &local, &base);
        cairo_set_matrix(cr, &placed);
        g.draw(cr, alpha);
    });
    cairo_set_matrix(cr, &base);
}

} // namespace art::walk
