#pragma once
#include "platform/display/TextLayout.h"

#include <cstdint>
#include <string>

namespace display {

// The look of a text field's text, set in one go (TextField::setDefaultFormat).
struct TextFormat {
    std::string font = "Comfortaa"; // a family or a comma-separated list
    double size = 12;               // pixels
    std::uint32_t color = 0;        // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace display
