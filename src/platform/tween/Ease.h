#pragma once

namespace tween {

// The easing curves the game uses. QUAD_OUT is the default of every tween.
enum class Ease { LINEAR, QUAD_OUT, QUART_IN };

// Eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
double applyEase(Ease ease, double t);

} // namespace tween
