#pragma once
#include <cairo.h>
#include <string>

namespace display {
class Stage;
}

namespace app {

// The stage drawn into one image surface of its own size; the window uploads it as a texture
// and the headless driver writes it to PNG.
class StageSurface {
  public:
    StageSurface(int width, int height);
    ~StageSurface();
    StageSurface(const StageSurface&) = delete;
    StageSurface& operator=(const StageSurface&) = delete;

    void render(display::Stage& stage);
    // Draws the stage into width() x height() premultiplied ARGB pixels of the caller's, rows
    // `stride` bytes apart (a window texture's memory), instead of this surface's.
    void renderInto(display::Stage& stage, unsigned char* pixels, int stride);
    // Premultiplied ARGB, native byte order (SDL_PIXELFORMAT_ARGB8888 on little-endian machines).
    const unsigned char* pixels();
    int stride() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes the last rendered frame; returns an error text, empty on success.
    std::string writePng(const std::string& path);

  private:
    int width_, height_;
    cairo_surface_t* surface_;
};

} // namespace app
