#include "engine/neweditor/PanelControls.h"

#include <stdexcept>
#include <string>

namespace {

// Positions reach well beyond the stage, angles turn once round, times are seconds; the star times
// keep to the bounds the level vocabulary accepts.
const std::vector<PanelControls::Stepper> STEPPERS{
    {"x_val", -2000, 2700, 1, 0},
    {"y_val", -2000, 2525, 1, 0},
    {"angle_val", -180, 180, 1, 0},
    {"cannon_angle_val", -180, 180, 1, 0},
    {"liquid", 0, 1000, 1, 30},
    {"explosion_val", 0, 400, 5, 120, false},
    {"blink", 0, 60, 0.1, 1},
    {"pause", 0, 60, 0.1, 1},
    {"delay", 0, 60, 0.1, 0},
    {"sections", 1, 20, 1, 3},
    {"density_val", 0, 100, 0.01, 1, false},
    {"friction_val", 0, 10, 0.01, 1, false},
    {"scale_val", 0.1, 5, 0.05, 1, false},
    {"rotation_step", -20, 20, 0.5, 0, false},
    {"tristar_val", 0, 3600, 1, 15},
    {"onestar_val", 0, 3600, 1, 45},
};

} // namespace

const std::vector<PanelControls::Stepper>& PanelControls::steppers() {
    return STEPPERS;
}

const PanelControls::Stepper& PanelControls::stepper(std::string_view name) {
    for (const Stepper& s : STEPPERS)
        if (s.name == name) return s;
    throw std::logic_error("the panel has no stepper " + std::string(name));
}
