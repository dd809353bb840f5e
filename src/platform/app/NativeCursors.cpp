/*
 * Holds the rules that the kinds of native cursors share: which registrations are sound, and which
 * picture of an animation is due at a given time.
 */
#include "platform/app/NativeCursors.h"

#include <cmath>

namespace app {

std::string NativeCursors::checkRegistration(const std::string& name, const std::vector<raster::Bitmap>& pictures,
                                             double picturesPerSecond, int hotX, int hotY) {
    if (name.empty()) return "a cursor needs a name";
    if (pictures.empty()) return "the cursor \"" + name + "\" has no pictures";
    // Written so that NaN fails as well; infinity is refused because pictureIndex multiplies by
    // the rate.
    if (!(std::isfinite(picturesPerSecond) && picturesPerSecond > 0))
        return "the cursor \"" + name + "\" needs a picture rate above 0";
    const int w = pictures.front().width(), h = pictures.front().height();
    for (const raster::Bitmap& p : pictures) {
        if (p.isEmpty()) return "the cursor \"" + name + "\" has an empty picture";
        if (p.width() != w || p.height() != h) return "the pictures of the cursor \"" + name + "\" differ in size";
    }
    // Pixels count from 0, so a picture 32 wide takes a hotX of 0 to 31.
    if (hotX < 0 || hotY < 0 || hotX >= w || hotY >= h)
        return "the hot spot of the cursor \"" + name + "\" lies off its pictures";
    return {};
}

int NativeCursors::pictureIndex(double elapsedMs, double picturesPerSecond, int count) {
    if (count <= 1 || !std::isfinite(elapsedMs) || elapsedMs <= 0) return 0;
    // A hair of tolerance so that a picture due at exactly this frame's time is not shown a frame late.
    const double shown = std::floor(elapsedMs * picturesPerSecond / 1000.0 + 1e-9);
    // At 10 pictures a second, 450 ms gives floor(4.5) = 4, and with 3 pictures the index is 4 mod
    // 3 = 1. The remainder is taken as a double because the running count may outgrow an int
    // before it is reduced.
    return static_cast<int>(std::fmod(shown, static_cast<double>(count)));
}

} // namespace app
