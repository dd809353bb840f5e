/*
 * Searches only earlier bitmaps of equal size and compares them byte by byte.
 */
#include "game/loader/FrameReuse.h"

#include <cstring>

FrameReuse::Frame FrameReuse::reuse(Frame frame) {
    if (!frame) return frame;
    // Both sides are in the key, so 2 x 8 and 4 x 4, each 64 bytes, are never compared.
    auto& same = bySize_[{frame->width(), frame->height()}];
    const std::size_t bytes = std::size_t(frame->width()) * std::size_t(frame->height()) * 4;
    for (const Frame& earlier : same)
        if (std::memcmp(earlier->data(), frame->data(), bytes) == 0) return earlier;
    same.push_back(frame);
    return frame;
}
