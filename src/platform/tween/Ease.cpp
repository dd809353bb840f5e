/*
 * Shapes linear progress with polynomials: at 0.5, QUAD_OUT gives 0.75 and QUART_IN 0.0625.
 */
#include "platform/tween/Ease.h"

namespace tween {

double applyEase(Ease ease, double t) {
    switch (ease) {
    case Ease::LINEAR:
        return t;
    case Ease::QUAD_OUT:
        return t * (2 - t);
    case Ease::QUART_IN:
        return t * t * t * t;
    }
    return t;
}

} // namespace tween
