#pragma once
#include "art/SymbolDefinition.h"

#include <functional>
#include <string>
#include <utility>

// Small constructors of symbol definitions, so that each symbol reads as its list of layers.
namespace art::build {

using DrawFn = std::function<void(display::Graphics&, int)>;

inline Layer drawing(DrawFn draw) {
    Layer l;
    l.draw = std::move(draw);
    return l;
}

// An instance of `symbol` named `name` on frames first..last (0: to the end).
inline Layer instance(std::string symbol, std::string name, int first = 1, int last = 0,
                      std::function<Pose(int)> pose = {}, std::function<int(int)> childFrame = {}) {
    Layer l;
    l.symbol = std::move(symbol);
    l.instanceName = std::move(name);
    l.firstFrame = first;
    l.lastFrame = last;
    l.pose = std::move(pose);
    l.childFrame = std::move(childFrame);
    return l;
}

// An instance at a fixed place on every frame.
inline Layer placed(std::string symbol, std::string name, double x, double y) {
    return instance(std::move(symbol), std::move(name), 1, 0, [x, y](int) {
        Pose p;
        p.x = x;
        p.y = y;
        return p;
    });
}

// An instance that always shows the child's frame `frame` and stays there.
inline std::function<int(int)> holdFrame(int frame) {
    return [frame](int) { return frame; };
}

inline SymbolDefinition clip(std::string name, int frames, std::vector<Layer> layers, bool stopped = false) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.kind = SymbolKind::Clip;
    d.frames = frames;
    d.stopped = stopped;
    d.layers = std::move(layers);
    return d;
}

// A clip of one frame: a still picture that can stand wherever a clip is expected.
inline SymbolDefinition still(std::string name, DrawFn draw) {
    return clip(std::move(name), 1, {drawing(std::move(draw))});
}

} // namespace art::build
