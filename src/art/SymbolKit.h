#pragma once
#include "art/SymbolDefinition.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Short forms for writing symbol definitions: a vector layer, an instance layer, and the common
// shapes of a symbol (a still picture, an animation, a clip of layers).
namespace art::kit {

using DrawFn = std::function<void(display::Graphics&, int frame)>;
using StillFn = std::function<void(display::Graphics&)>;

inline Layer vector(DrawFn draw, int first = 1, int last = 0) {
    Layer l;
    l.draw = std::move(draw);
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

inline Layer vector(StillFn draw) {
    return vector(DrawFn([d = std::move(draw)](display::Graphics& g, int) { d(g); }));
}

// An instance of `symbol` named `instanceName` on frames first..last (0: to the end).
inline Layer instance(std::string symbol, std::string instanceName = "", int first = 1, int last = 0,
                      std::function<Pose(int)> pose = {}, std::function<int(int)> childFrame = {}) {
    Layer l;
    l.symbol = std::move(symbol);
    l.instanceName = std::move(instanceName);
    l.firstFrame = first;
    l.lastFrame = last;
    l.pose = std::move(pose);
    l.childFrame = std::move(childFrame);
    return l;
}

inline Pose at(double x, double y, double rotation = 0, double scaleX = 1, double scaleY = 1);

// An instance at a fixed place on every frame.
inline Layer placed(std::string symbol, std::string instanceName, double x, double y) {
    return instance(std::move(symbol), std::move(instanceName), 1, 0, [x, y](int) { return at(x, y); });
}

// An instance that always shows the child's frame `frame` and stays there.
inline std::function<int(int)> holdFrame(int frame) {
    return [frame](int) { return frame; };
}

inline Pose at(double x, double y, double rotation, double scaleX, double scaleY) {
    Pose p;
    p.x = x;
    p.y = y;
    p.rotation = rotation;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    return p;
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

// A clip of one frame with one vector layer.
inline SymbolDefinition still(std::string name, StillFn draw) {
    return clip(std::move(name), 1, {vector(std::move(draw))});
}

// A clip of `frames` frames with one vector layer drawn from the frame number.
inline SymbolDefinition animation(std::string name, int frames, DrawFn draw, bool stopped = false) {
    return clip(std::move(name), frames, {vector(std::move(draw))}, stopped);
}

// The clip that holds an animation as its child at index 0 (the shape the game captures from).
inline SymbolDefinition holder(std::string name, std::string child, std::string instanceName = "") {
    return clip(std::move(name), 1, {instance(std::move(child), std::move(instanceName))});
}

inline SymbolDefinition sized(SymbolDefinition d, double width, double height) {
    d.width = width;
    d.height = height;
    return d;
}

inline SymbolDefinition requiring(SymbolDefinition d, std::vector<std::string> children) {
    d.requiredChildren = std::move(children);
    return d;
}

} // namespace art::kit
