/*
 * Builds a tint as a linear blend of each colour channel with rgb. For 0xFF8000 at 0.5 the
 * multipliers are 0.5 and the offsets 127.5, 64 and 0.
 */
#include "platform/tween/ColourTransform.h"

namespace tween {

ColourTransform ColourTransform::tint(std::uint32_t rgb, double amount) {
    ColourTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
    t.redOffset = double((rgb >> 16) & 0xFF) * amount;
    t.greenOffset = double((rgb >> 8) & 0xFF) * amount;
    t.blueOffset = double(rgb & 0xFF) * amount;
    return t;
}

} // namespace tween
