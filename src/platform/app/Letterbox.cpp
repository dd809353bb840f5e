/*
 * Computes the largest scale at which the whole stage fits the window, and the offsets that centre
 * it there.
 */
#include "platform/app/Letterbox.h"

#include <algorithm>

namespace app {

Letterbox Letterbox::fit(int stageW, int stageH, int windowW, int windowH) {
    Letterbox box;
    // A size of 0 or less keeps scale 1 and offsets 0, so toStageX and toStageY do not divide by
    // 0.
    if (stageW <= 0 || stageH <= 0 || windowW <= 0 || windowH <= 0) return box;
    // The tighter direction decides: a 700 x 525 stage in a 1400 x 525 window gets min(2, 1) = 1
    // and offsetX (1400 - 700) / 2 = 350.
    box.scale = std::min(static_cast<double>(windowW) / stageW, static_cast<double>(windowH) / stageH);
    box.offsetX = (windowW - stageW * box.scale) / 2;
    box.offsetY = (windowH - stageH * box.scale) / 2;
    return box;
}

} // namespace app
