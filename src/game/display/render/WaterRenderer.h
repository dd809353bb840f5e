#pragma once
#include "game/display/render/Renderer.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntRect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace art {
class Library;
}

class WaterDropSource;
struct WaterDrop;

// The level's renderer: the layered frame pass of Renderer plus the liquid pass, which runs right
// after layer WATER, so the liquid covers the background, the decorations, the wind tiles and the
// magnet fields and lies under wood, portals, objects, monsters and explosions.
//
// The liquid pass draws every plain drop as one soft mass: each drop is stamped as a dark disc onto
// an opaque white work bitmap, the stamped area is blurred so that neighbouring discs flow together,
// and the blue channel of the blur is cut at three levels into three violet tones (a light upper
// edge, a dark rim 3 px lower, the violet body), which are laid over the frame at 199/255. Burning
// drops are copied as flames from the art cache's 24 pre-turned liquid-fire sets
// (GameDataStore::fireParticle), straight into the frame and under the liquid; drops flying into a
// mouth are left to their own clips.
//
// The cuts are made row by row as the blur hands its rows over, and each cut row goes straight
// onto the frame: the picture is the one that cutting into a transparent result bitmap and laying
// it over the frame through an alpha map of 199 would give, without the two bitmaps and their
// passes.
//
// The drops come from a WaterDropSource that the level view hands over once (setDropSource). Every
// buffer of the pass is made by the constructor and reused; a pass allocates nothing.
class WaterRenderer : public Renderer {
  public:
    static constexpr double RENDER_SCALE = 1;
    // The margin of the work bitmap on each side, so drops just off screen still shape the liquid.
    static constexpr int BUFFER_ADD = 10;
    // The number of disc sizes.
    static constexpr int FRAME_AMOUNT = 12;
    // A drop at screen point (x, y) is stamped centred on work point (x + BUFFER_ADD, y + BUFFER_ADD +
    // STAMP_DROP): the body and the light edge come out on the drop and the dark rim lower down.
    static constexpr int STAMP_DROP = 3;
    // The disc of the oldest drops, in pixels; the youngest (age 0) gets STAMP_MIN_SHARE of it.
    static constexpr double STAMP_SIZE = 24;
    static constexpr double STAMP_MIN_SHARE = 0.55;
    // The blur that merges the discs: a box this wide on both axes, two passes.
    static constexpr double BLUR = 18;
    // Blue levels and colours of the three cuts, in the order they are made: a later cut covers an
    // earlier one where both pass. The light cut and the body lie on the drops, the dark one RIM_DROP
    // px lower. The blur falls by about 12 levels a pixel at the liquid's edge, so the spacing of the
    // levels sets the width of the light edge (about 3 px) and of the dark rim (about 5 px); the body
    // level keeps a stream of drops 28 px apart in one piece, and a lone drop of the smallest size
    // still shows as a light speck.
    static constexpr int LIGHT_LEVEL = 185, RIM_LEVEL = 157, BODY_LEVEL = 128;
    static constexpr std::uint32_t LIGHT_COLOUR = 0xFFD175FF, RIM_COLOUR = 0xFF8B00CE,
                                   BODY_COLOUR = 0xFFAA00FF;
    static constexpr int RIM_DROP = 3;
    // The liquid's opacity over the frame: int(0.784 x 255) = 199.
    static constexpr double OPACITY = 0.784;
    // Flames turn only for drops faster than this on either axis (pixels per second).
    static constexpr double FLAME_TURN_SPEED = 30;
    // A drop burns for this many milliseconds; its flame shows frame 0 when it catches fire, rising
    // towards the fire sets' frame 39 as the time runs out.
    static constexpr double BURN_TIME = 1000;

    // The disc art is the library's CircleSprite (Library::instance() when none is given), captured
    // at the FRAME_AMOUNT sizes. The renderer listens for no input; it stays a target of the pointer
    // like any picture, so that presses on the scene reach the level view that holds it. Throws what
    // the renderer's and the library's constructors throw (a field of no size, a library without
    // CircleSprite).
    WaterRenderer(const display::Rectangle& field, raster::BlendMode blendMode);
    WaterRenderer(const display::Rectangle& field, raster::BlendMode blendMode, const art::Library& library);
    ~WaterRenderer() override;

    // Where the pass finds the drops; none (the start) draws no drops. The source is not owned and
    // must outlive the renderer or be replaced first.
    void setDropSource(const WaterDropSource* source) { source_ = source; }

    // The liquid pass onto the frame buffer; the frame pass runs it right after layer WATER.
    void renderWater() override;
    // The Renderer's destroy, then frees the work bitmap, the stamps and the rows of the cuts. The
    // fire sets stay with the art cache.
    void destroy() override;

    // The disc stamp of size index i (0 to FRAME_AMOUNT - 1), for tests and tools.
    const raster::Bitmap& stamp(int i) const { return stamps_[std::size_t(i)]; }
    // The stamp index for a drop of age `frame`: min(frame, FRAME_AMOUNT - 1), never below 0.
    static int stampIndex(int frame);
    // The fire set for a burning drop moving at (vx, vy): its heading (the velocity's angle from +x,
    // less 90 degrees, so that falling is 0) in steps of the fire sets' 15 degrees, 0 for slow
    // drops, 0 to 23.
    static int fireSetIndex(double vx, double vy);
    // The flame frame for a drop with `destroyTime` ms of burning left, 0 to 39.
    static int fireFrameIndex(double destroyTime);

  private:
    void drawFlame(const WaterDrop& drop);
    void stampDrop(const WaterDrop& drop);
    void finishLiquid();
    // Cuts work rows into screen row `screenY` over the columns of r and lays the result on the frame.
    void cutRow(int screenY, const raster::IntRect& r, const std::uint8_t* light, const std::uint8_t* rim);
    void captureStamps(const art::Library& library);

    const WaterDropSource* source_ = nullptr;
    bool alive_ = true;
    raster::IntRect waterField_;
    raster::IntRect workRect_;
    raster::Bitmap waterBuffer_;
    std::array<raster::Bitmap, FRAME_AMOUNT> stamps_;
    // Whether a stamp has opaque white pixels (the disc art has none): only then must the pass
    // search its stamps for the bounds of what is not white.
    bool stampsHaveWhite_ = false;
    // What this pass stamped, in work coordinates: the next pass whitens only that.
    raster::IntRect stamped_;
    // The blurred blue of the last four work rows (row y at y mod 4), and a row of white.
    std::array<std::vector<std::uint8_t>, 4> blurredRows_;
    std::vector<std::uint8_t> whiteRow_;
};
