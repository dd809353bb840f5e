#pragma once

// The bounds of sound values in a level, shared by the kinds' vocabulary entries. The stage is
// 700 x 525 px; the catalogue's pieces reach a little beyond it. Anything past these bounds cannot
// be meant and would only ask the physics engine, the renderer or the capture for the absurd.
namespace LevelBounds {
// Positions of things and points, in px from the stage's top-left corner.
inline constexpr double POSITION = 5000;
// Turns, in degrees either way.
inline constexpr double ANGLE = 3600;
// Sizes of rectangles, in px.
inline constexpr double SIZE = 5000;
// Scale factors either way.
inline constexpr double SCALE = 100;
// Densities (grams per square px) and friction coefficients.
inline constexpr double MIN_DENSITY = 0.01;
inline constexpr double MAX_DENSITY = 1000;
inline constexpr double MAX_FRICTION = 100;
// A motor's rate, in radians per second either way.
inline constexpr double MOTOR_RATE = 1000;
// Drops: what a liquid source holds, what a monster must eat (at one drop an update, ten thousand
// pour for more than five minutes).
inline constexpr double AMOUNT = 10000;
} // namespace LevelBounds
