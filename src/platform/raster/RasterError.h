#pragma once
#include <stdexcept>
#include <string>

namespace raster {

// Raised for input that the raster code refuses: a bitmap size out of range, a PNG that cannot be
// read or written. Callers see a message; nothing aborts.
class RasterError : public std::runtime_error {
  public:
    explicit RasterError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace raster
