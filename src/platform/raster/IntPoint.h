#pragma once

namespace raster {

// A whole-pixel position or offset.
struct IntPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

} // namespace raster
