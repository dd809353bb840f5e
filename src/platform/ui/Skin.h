#pragma once
#include <cstdint>
#include <string>

namespace ui {

// The colours and type every widget draws with. The defaults give the bright cartoon look of the
// game's own screens: glossy orange faces and cream fields with dark outlines, Comfortaa text.
// Colours are 0xRRGGBB.
struct Skin {
    std::string font = "Comfortaa";
    double textSize = 12;
    std::uint32_t ink = 0x3A2A40;      // text
    std::uint32_t outline = 0x2B1B33;  // the dark outline of every shape
    std::uint32_t shadow = 0x1A1020;   // soft drop shadows, drawn with low alpha
    std::uint32_t face = 0xFF7A3D;     // buttons, arrows, thumbs
    std::uint32_t field = 0xFFFDF6;    // the inside of entries and boxes
    std::uint32_t panel = 0xFFF3D6;    // the ground of a scroll pane
    std::uint32_t track = 0xE3CFA6;    // the groove of sliders and scroll bars
    std::uint32_t fill = 0x5CCB4A;     // check marks and the filled part of a slider
    std::uint32_t focus = 0x4FB3F2;    // the ring round a field that has the keyboard focus
    std::uint32_t disabled = 0xBDB5C4; // what faces fade towards when a widget is disabled
};

} // namespace ui
