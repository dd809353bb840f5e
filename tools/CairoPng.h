#pragma once
// Writing a Cairo image surface to PNG for the art tools: the same bytes on every run.
#include "platform/raster/Bitmap.h"
#include "platform/raster/PixelConvert.h"
#include "platform/raster/Png.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace arttools {

// Writes an ARGB32 surface as an opaque PNG and names the file on standard output.
inline void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    raster::Bitmap out(width, height, false, 0xFFFFFFFF);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        raster::unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride),
                                 out.row(y), width);
    out.keepOpaque(out.rect());
    raster::png::write(out, path.string());
    std::printf("%s\n", path.string().c_str());
}

} // namespace arttools
