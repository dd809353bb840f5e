#pragma once
#include <cstddef>
#include <string>

namespace sys {

struct RegularFileText {
    std::string text;
    std::string error; // empty when the whole file was read
};

// The whole text of a small regular file that a user names (an input script, a level file). Opened
// without blocking, so a pipe with no writer is refused instead of waited for. Refused, with an
// error naming `what` ("the input script"): a path that cannot be opened or read, anything but a
// regular file (a folder, a device, a pipe), and a file larger than maxBytes.
RegularFileText readRegularFile(const std::string& path, std::size_t maxBytes, const std::string& what);

} // namespace sys
