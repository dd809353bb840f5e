/*
 * Builds a small in-memory art library for tests out of plain rectangles. The helpers rect and
 * instance make layers, clip, picture and marked wrap layers into symbol definitions, and gameArt
 * collects these into the list that gameLibrary loads. Symbols refer to their children by name, so
 * a renamed symbol must be renamed in each layer that places it. The frame counts that tests
 * compare with are constants used by the definitions too, which keeps both sides in step.
 */
#pragma once
#include "art/Library.h"
#include "art/SymbolDefinition.h"
#include "platform/display/Graphics.h"

#include <cstdint>
#include <string>
#include <vector>

// Small symbols of the test suite's own, with the structure the art cache relies on (frame counts,
// children at index 0, named children), under the game's linkage names. Colours mark frames: a
// marked layer fills its rectangle with 0xFF0000 | frame.
namespace arttest {

using art::Layer;
using art::Pose;
using art::SymbolDefinition;
using art::SymbolKind;

// The frame number sits in the low byte, so frame 5 gives 0xFF0005. Numbers up to 255 leave the
// green byte alone; the longest clip here has 40 frames.
inline std::uint32_t mark(int frame) {
    return 0xFF0000u | std::uint32_t(frame);
}

// A filled rectangle on frames first..last (0: to the end), coloured mark(frame) or `rgb`.
inline Layer rect(double x, double y, double w, double h, std::uint32_t rgb = 0, int first = 1,
                  int last = 0) {
    Layer l;
    // Captured by copy, because the function is stored in the layer and runs after rect has
    // returned.
    l.draw = [=](display::Graphics& g, int frame) {
        g.beginFill(rgb ? rgb : mark(frame));
        g.drawRect(x, y, w, h);
        g.endFill();
    };
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

// Places another symbol, by name, on frames first..last, where a last of 0 again means to the end.
// An instance name is needed only where a child is to be found by name; the others are left with
// an empty one.
inline Layer instance(std::string symbol, std::string name = "", int first = 1, int last = 0, double x = 0,
                      double y = 0) {
    Layer l;
    l.symbol = std::move(symbol);
    l.instanceName = std::move(name);
    l.firstFrame = first;
    l.lastFrame = last;
    // The pose is set only for a real offset, and it ignores the frame number, so the child stays
    // put on each frame.
    if (x != 0 || y != 0)
        l.pose = [x, y](int) {
            Pose p;
            p.x = x;
            p.y = y;
            return p;
        };
    return l;
}

inline SymbolDefinition clip(std::string name, int frames, std::vector<Layer> layers) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.frames = frames;
    d.layers = std::move(layers);
    return d;
}

// Reuses clip with one frame, then replaces the kind, which clip leaves at its default.
inline SymbolDefinition picture(std::string name, std::vector<Layer> layers) {
    SymbolDefinition d = clip(std::move(name), 1, std::move(layers));
    d.kind = SymbolKind::Picture;
    return d;
}

// A clip of `frames` frames showing a w x h rectangle coloured mark(frame) at (x, y).
inline SymbolDefinition marked(std::string name, int frames, double x = 0, double y = 0, double w = 6,
                               double h = 6) {
    return clip(std::move(name), frames, {rect(x, y, w, h)});
}

// Frame counts of the fixture art that tests check against.
constexpr int MONSTER_STATE_FRAMES = 3;
// Changing one of these counts changes both the art and what the tests expect of it.
constexpr int SWALLOW_FRAMES = 4;
constexpr int WOOD_STATES = 2;
constexpr int WOOD_STATE_FRAMES = 3;
constexpr int FIRE_FRAMES = 40;
constexpr int DECO_FRAMES = 3;
constexpr int ROPE_STATES = 3;
constexpr int EXPLOSION_FRAMES = 6;

// Everything the pre-render tasks and initBds capture.
inline std::vector<SymbolDefinition> gameArt() {
    // Shared building blocks, whose names start with T, are mixed in with the game's linkage names
    // that place them.
    std::vector<SymbolDefinition> s;
    s.push_back(picture("TDrop", {rect(0, 0, 4, 4, 0x2040F0)}));
    s.push_back(marked("TSpin", 7, 0, 0, 4, 4));
    // Starting at x = 6, it clears the 4-wide TSpin when both are placed together. The lengths 7
    // and 3 have no common factor, so two such animations stepped together line up again only
    // after 21 frames.
    s.push_back(marked("TSpin3", 3, 6, 0, 4, 4));

    // Monsters: twelve states; frame 8 holds the swallow clip with the six drops.
    s.push_back(clip("TMonsterState", MONSTER_STATE_FRAMES,
                     {rect(-10, -10, 20, 20), instance("TSpin", "", 1, 0, 0, 12)}));
    std::vector<Layer> swallow{rect(-10, 10, 20, 6)};
    // The drops are named w1 to w6 and placed at x = -8, -4, 0, 4, 8 and 12. Each is 4 wide, so
    // they form an unbroken row from -8 to 16.
    for (int i = 1; i <= 6; ++i)
        swallow.push_back(
            instance("TDrop", std::string(1, 'w').append(std::to_string(i)), 1, 0, -12 + 4 * i, -20));
    s.push_back(clip("TMonsterSwallow", SWALLOW_FRAMES, swallow));
    // The three frame ranges 1-7, 8 and 9-12 don't overlap, so each frame has exactly one child
    // and it is at index 0.
    for (int m = 1; m <= 6; ++m)
        s.push_back(clip("MonsterSprite" + std::to_string(m), 12,
                         {instance("TMonsterState", "", 1, 7), instance("TMonsterSwallow", "", 8, 8),
                          instance("TMonsterState", "", 9, 12)}));

    // Woods: two states, each an animation at child 0 with a nested clip.
    s.push_back(clip("TWoodState", WOOD_STATE_FRAMES, {rect(-15, -5, 30, 10), instance("TSpin")}));
    // The instance covers both frames, so the two states of a wood show the same animation.
    for (const char* name : {"WoodRectSprite", "WoodRectLargeSprite", "WoodCircleSprite", "WoodenBoxSprite",
                             "WoodTriangleSprite"})
        s.push_back(clip(name, WOOD_STATES, {instance("TWoodState")}));

    s.push_back(clip("LiquidFireSprite", FIRE_FRAMES, {rect(-3, -8, 6, 12)}));

    // Portals: child 0 holds two nested animations of their own lengths.
    s.push_back(picture("TPortalInner", {instance("TSpin"), instance("TSpin3")}));
    // The order of the layers matters: the animated part comes first to be child 0, and the grey
    // bar follows it.
    for (const char* name : {"TeleportSprite1", "TeleportSprite2"})
        s.push_back(clip(name, 1, {instance("TPortalInner"), rect(-10, -10, 2, 20, 0x808080)}));

    s.push_back(clip("TDecoAnim", DECO_FRAMES, {rect(0, 0, 10, 10)}));
    for (int d = 1; d <= 14; ++d)
        s.push_back(clip("DecoSprite" + std::to_string(d), 1, {instance("TDecoAnim")}));

    // initBds.
    s.push_back(clip("TRopeState", 2, {rect(-2, -8, 4, 16), instance("TSpin")}));
    // The three rope states share one child of 2 frames, which itself holds the 7-frame TSpin.
    for (const char* name : {"RopeSprite", "RopeNodeSprite"})
        s.push_back(clip(name, ROPE_STATES, {instance("TRopeState")}));
    for (const char* name : {"MetalChainRect", "MetalChainRect2"})
        s.push_back(picture(name, {rect(-3, -6, 6, 12, 0x909090)}));
    s.push_back(marked("ExplosionSprite", EXPLOSION_FRAMES, -20, -20, 40, 40));
    s.push_back(marked("TBlades", 2, -10, -2, 20, 4));
    s.push_back(picture("TTrans", {instance("TBlades", "base")}));
    s.push_back(picture("TField", {rect(-40, -100, 80, 100, 0x00FF00)}));
    // Both children are found by name, and the blades sit one level deeper, as "base" inside
    // "trans".
    s.push_back(clip("PropellerSprite", 1, {instance("TField", "field"), instance("TTrans", "trans")}));
    s.push_back(marked("TWind", 4, -20, -75, 40, 150));
    s.push_back(clip("WindTile", 1, {instance("TWind")}));
    s.push_back(picture("PropellerMaskAlpha", {rect(-20, -150, 40, 75, 0x000000)}));
    s.push_back(marked("TFlicker", 11, -2, -14, 4, 6));
    // Frame 1 is the bare candle. Frame 2 adds "fire" and "blink", two separately named instances
    // of the same 11-frame flicker.
    s.push_back(clip("CandleSprite", 2,
                     {rect(-4, -8, 8, 16, 0xF0F0E0), instance("TFlicker", "fire", 2, 2),
                      instance("TFlicker", "blink", 2, 2)}));
    s.push_back(clip("JumpBlockSprite", 1, {instance("TSpin")}));
    s.push_back(marked("TArrow", 4, -3, -20, 6, 6));
    s.push_back(picture("TJumpBase", {rect(-15, -5, 30, 10, 0x404040), instance("TArrow", "arrow")}));
    s.push_back(clip("TJumpMain", 5, {instance("TJumpBase", "base")}));
    // The arrow is reached through "main", "base" and "arrow". Along that path JumpSprite has 1
    // frame, TJumpMain 5 and the arrow 4, so the animations lie at different depths.
    s.push_back(clip("JumpSprite", 1, {instance("TJumpMain", "main")}));
    for (const char* name : {"MagnetRedBase", "MagnetBlueBase"})
        s.push_back(picture(name, {rect(-8, -8, 16, 16, 0xC02020)}));
    for (const char* name : {"MagnetRedField", "MagnetBlueField"})
        s.push_back(clip(name, 1, {instance("TSpin3")}));
    // These share one still rectangle, so only their names tell them apart.
    for (const char* name :
         {"MetalBox2Sprite", "MetalBox1Sprite", "MetalCircleSprite", "MetalTriangleSprite",
          "MetalTriangle2Sprite", "MetalBlockSprite", "MetalWideBlockSprite", "MetalBox", "MetalBoxLarge",
          "FireBlock1", "SpikesSprite", "Plastic60Sprite", "Plastic90Sprite", "Plastic180Sprite",
          "Plastic240Sprite", "Plastic110Sprite", "WheelSprite"})
        s.push_back(picture(name, {rect(-10, -6, 20, 12, 0x7090B0)}));
    s.push_back(marked("ButtonRedSprite", 2, -10, -4, 20, 8));
    s.push_back(marked("ButtonGreenSprite", 2, -10, -4, 20, 8));
    // The cursors are 43.3 wide and high, so drawn unscaled their right and bottom edges fall
    // inside a pixel.
    s.push_back(marked("CursorStaticSprite", 1, 0, 0, 43.3, 43.3));
    s.push_back(marked("CursorGrabSprite", 2, 0, 0, 43.3, 43.3));
    s.push_back(marked("CursorFistSprite", 11, 0, 0, 43.3, 43.3));
    s.push_back(marked("TBall", 3, -4, -4, 8, 8));
    s.push_back(picture("TLightHolder", {instance("TBall", "ball")}));
    // The holder has no instance name and is reached as child 0, while the animated ball inside it
    // is named "ball".
    s.push_back(clip("LightingSprite", 1, {instance("TLightHolder")}));
    s.push_back(marked("TArc", 5, 0, -3, 40, 6));
    s.push_back(picture("TArc2", {instance("TArc", "sprite")}));
    s.push_back(picture("TArc1", {instance("TArc2", "sprite")}));
    // The 5-frame arc lies three levels down, with each level's child named "sprite".
    s.push_back(clip("ElectricitySprite", 1, {instance("TArc1", "sprite")}));
    s.push_back(marked("SeparateParticleSprite", 3, -3, -3, 6, 6));
    s.push_back(marked("PortalFieldAnimation", 8, -10, -10, 20, 20));
    return s;
}

// Each call builds a new library, so a test can add to its own without affecting another.
inline art::Library gameLibrary() {
    art::Library library;
    library.addAll(gameArt());
    return library;
}

} // namespace arttest
