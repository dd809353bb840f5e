#pragma once
// What the art tools share: their command line's output folder, writing a Cairo image surface to
// PNG (the same bytes on every run) and the ground cut to a level's terrain.
#include "art/Library.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/PixelConvert.h"
#include "platform/raster/Png.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>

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

// The output folder named first on the command line, made if need be. None when the tool should stop
// with `status`: 2 after printing the usage (`usage` follows the program's name), 1 when the folder
// cannot be made.
inline std::optional<std::filesystem::path> outputFolder(int argc, char** argv, const char* usage,
                                                         int& status) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fprintf(stderr, "usage: %s %s", argv[0], usage);
        status = 2;
        return std::nullopt;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        status = 1;
        return std::nullopt;
    }
    return folder;
}

struct Box {
    double x, y, width, height;
};

// The ground texture of the terrain (GameBackForMask) masked to the given boxes, as a level's
// terrain picture shows it.
inline std::shared_ptr<display::Sprite> groundCutTo(std::initializer_list<Box> boxes) {
    auto ground = art::Library::instance().createSprite("GameBackForMask");
    auto cut = std::make_shared<display::Shape>();
    auto& g = cut->graphics();
    g.beginFill(0xFFFFFF);
    for (const Box& b : boxes)
        g.drawRect(b.x, b.y, b.width, b.height);
    g.endFill();
    ground->addChild(cut);
    ground->setMask(cut);
    return ground;
}

} // namespace arttools
