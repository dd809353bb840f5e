#pragma once
#include "platform/raster/GlowFilter.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace art {
class Library;
}

class BitmapdataFrameSet;

// The art cache: every picture and animation of the world objects, captured once at start-up from
// the art library and kept for the whole run. The pre-render loader's tasks fill monsters, woods,
// fireParticle, portals and decorations; initBds captures everything else in one go. Each list
// starts empty and every capture appends to it, so an entry's index is fixed by the capture order.
class GameDataStore {
  public:
    GameDataStore() = delete;

    using FrameSet = std::shared_ptr<const BitmapdataFrameSet>;
    using FrameSets = std::vector<FrameSet>;

    static std::vector<FrameSets> monsters; // look 0..5, 13 sets each: set i is Monster state i + 1
    static std::vector<FrameSets> woods;    // WOOD1..WOOD5, one set per clip state
    static FrameSets fireParticle;          // 24 sets, set k turned by 15 k degrees
    static std::vector<FrameSets> portals;  // portal type 0, 1: one set of 100 frames each
    static FrameSets decorations;           // DecoSprite1..14, darkened
    static std::vector<FrameSets> ropeBurn; // 0 the burning link, 1 its pins; one set per clip state
    static FrameSets metalRopes;            // 0 "METAL", 1 any other rope
    static FrameSet explosion;
    static FrameSet propeller; // the two blade poses
    static FrameSets winds;    // 0 the tile, 1 the tile fading out at the end
    static FrameSets candles;  // 0 unlit (1 frame), 1 lit (11 frames)
    static FrameSet elastic;
    static FrameSets jump;    // 0 idle, 1 push
    static FrameSets magnets; // base of type t at 2 t, its field at 2 t + 1
    static FrameSets metals;  // METAL_BLOCK1..9, then the dynamite box
    static FrameSet spikes;
    static FrameSets plastics; // PLASTIC_BLOCK1..5, then the wheel
    static FrameSets buttons;  // 0 red, 1 green
    static FrameSets cursors;  // 0 static, 1 grab, 2 fist (at least 11 frames)
    static FrameSets electros; // 0 the arc end, 1 the arc
    static FrameSet separateParticle;
    static FrameSet portalField;

    // The selection glow: white, alpha 1, blur 2 x 2, strength 10, high quality.
    static const raster::GlowFilter selectFilter;

    // Captures every cache that the loader does not, in the fixed order. A symbol, child or frame
    // count the captures rely on that the library lacks raises ArtError (or art::UnknownSymbol)
    // naming it.
    static void initBds();
    static void initBds(const art::Library& library);
    // initBds in pieces, for worker threads: each piece captures from instances of its own (the
    // library must outlive it) and returns the filing that stores what it made; running every
    // piece, then every filing in list order on one thread, is initBds. A filing may raise the
    // ArtError of a capture that lacks frames.
    using Filing = std::function<void()>;
    using InitPiece = std::function<Filing()>;
    static std::vector<InitPiece> initPieces(const art::Library& library);
    // The linkage names initBds creates, in capture order.
    static std::vector<std::string> symbolNames();
    // Empties every cache (tests; a run never releases the cache).
    static void clear();
    // Set i of a cache, or a set without frames when the cache has none there (a run whose art cache
    // is not built draws nothing for it rather than failing).
    static FrameSet setAt(const FrameSets& sets, std::size_t i);
};
