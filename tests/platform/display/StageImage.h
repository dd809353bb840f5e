#pragma once
#include "platform/display/Stage.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace display::test {

// A stage drawn into an ARGB image surface of its size; pixels read back as 0xAARRGGBB
// (premultiplied, as Cairo stores them).
class StageImage {
  public:
    // `scale` > 1 draws the stage enlarged, as a window bigger than the stage does.
    explicit StageImage(Stage& stage, int scale = 1)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth() * scale,
                                              stage.stageHeight() * scale)) {
        cairo_t* cr = cairo_create(surface_);
        cairo_scale(cr, scale, scale);
        stage.render(cr);
        status_ = cairo_status(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~StageImage() { cairo_surface_destroy(surface_); }
    StageImage(const StageImage&) = delete;
    StageImage& operator=(const StageImage&) = delete;

    std::uint32_t pixel(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        std::uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    std::uint32_t rgb(int x, int y) const { return pixel(x, y) & 0xFFFFFF; }
    std::vector<unsigned char> bytes() const {
        const unsigned char* d = cairo_image_surface_get_data(surface_);
        return {d, d + cairo_image_surface_get_stride(surface_) * cairo_image_surface_get_height(surface_)};
    }
    cairo_status_t status() const { return status_; }

  private:
    cairo_surface_t* surface_;
    cairo_status_t status_ = CAIRO_STATUS_SUCCESS;
};

inline int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

} // namespace display::test
