#pragma once
#include <cstdint>

// The colours of the whole game's art, in one place: every symbol draws with these so that the
// characters, the objects, the scenery and the screens share one bright cartoon look.
// Colours are 0xRRGGBB.
namespace art::palette {

// Outlines and shading
constexpr std::uint32_t OUTLINE = 0x2B1B33; // the dark outline of every shape, about 2 px
constexpr std::uint32_t SHADOW = 0x1A1020;
constexpr std::uint32_t HIGHLIGHT = 0xFFFFFF; // glossy highlights, drawn with low alpha
constexpr std::uint32_t INK = 0x3A2A40;       // text and small details

// Characters
constexpr std::uint32_t MONSTER_GREEN = 0x7BD444;
constexpr std::uint32_t MONSTER_BLUE = 0x4FB3F2;
constexpr std::uint32_t MONSTER_PINK = 0xF57BB5;
constexpr std::uint32_t MONSTER_ORANGE = 0xFF9F38;
constexpr std::uint32_t MONSTER_PURPLE = 0xA77BF0;
constexpr std::uint32_t MONSTER_YELLOW = 0xFFD93D;
constexpr std::uint32_t MONSTER_TEAL = 0x3CC8B2; // far from the liquid's violet, unlike a purple monster
constexpr std::uint32_t MOUTH = 0x8C1F3A;
constexpr std::uint32_t TONGUE = 0xFF6F91;
constexpr std::uint32_t EYE_WHITE = 0xFFFFFF;
constexpr std::uint32_t PUPIL = 0x1E1428;
constexpr std::uint32_t SKIN = 0xF6C9A0;
constexpr std::uint32_t LAB_COAT = 0xF2F4F7;
constexpr std::uint32_t HAIR_GREY = 0xC9CCD6;

// Liquid, fire, effects
// The three tones the liquid pass cuts the level's liquid into; anything drawn as that liquid
// (a drop flying into a mouth, a gauge) uses them too.
constexpr std::uint32_t LIQUID_VIOLET_LIGHT = 0xD175FF;
constexpr std::uint32_t LIQUID_VIOLET = 0xAA00FF;
constexpr std::uint32_t LIQUID_VIOLET_DARK = 0x8B00CE;
constexpr std::uint32_t LIQUID = 0x5FD3FF;
constexpr std::uint32_t LIQUID_DEEP = 0x1E8FD6;
constexpr std::uint32_t FIRE_YELLOW = 0xFFE45C;
constexpr std::uint32_t FIRE_ORANGE = 0xFF8A1F;
constexpr std::uint32_t FIRE_RED = 0xE8371E;
constexpr std::uint32_t SMOKE = 0x5A5560;
constexpr std::uint32_t PORTAL_CYAN = 0x3FF0E0;
constexpr std::uint32_t PORTAL_MAGENTA = 0xE04FF0;
constexpr std::uint32_t PORTAL_AMBER = 0xFFB42E; // the second portal: warm, far from the liquid's violet
constexpr std::uint32_t ELECTRIC = 0xBFE9FF;

// Materials
constexpr std::uint32_t METAL_LIGHT = 0xC3CCD6;
constexpr std::uint32_t METAL = 0x8D99A6;
constexpr std::uint32_t METAL_DARK = 0x56616D;
constexpr std::uint32_t RIVET = 0xE6ECF2;
constexpr std::uint32_t WOOD_LIGHT = 0xE0A96A;
constexpr std::uint32_t WOOD = 0xB87838;
constexpr std::uint32_t WOOD_DARK = 0x7A4A1E;
constexpr std::uint32_t CHAR_BLACK = 0x2A1E18;
constexpr std::uint32_t EMBER = 0xFF5A1F;
constexpr std::uint32_t PLASTIC_RED = 0xFF5A6E;
constexpr std::uint32_t PLASTIC_GREEN = 0x5CE07A;
constexpr std::uint32_t PLASTIC_BLUE = 0x5AA8FF;
constexpr std::uint32_t PLASTIC_YELLOW = 0xFFD84A;
constexpr std::uint32_t RUBBER = 0x3A3A44;
constexpr std::uint32_t DYNAMITE_RED = 0xD93A2B;

// Devices
constexpr std::uint32_t BUTTON_RED = 0xF0423C;
constexpr std::uint32_t BUTTON_GREEN = 0x49D15A;
constexpr std::uint32_t MAGNET_RED = 0xE8453C;
constexpr std::uint32_t MAGNET_BLUE = 0x3C7BE8;
constexpr std::uint32_t WIND = 0xE8F6FF;

// Scenery
constexpr std::uint32_t GROUND = 0x8A5A3C;
constexpr std::uint32_t GROUND_DARK = 0x5E3A26;
constexpr std::uint32_t GRASS = 0x6CC24A;
constexpr std::uint32_t SKY_NIGHT = 0x1F2A4A;
constexpr std::uint32_t SKY_DUSK = 0x3A3566;
constexpr std::uint32_t LAB_WALL = 0x3C4A5C;
constexpr std::uint32_t CAVE = 0x2E2A36;
// The level backgrounds: middle values and warm hues, kept well away from the liquid's violet.
constexpr std::uint32_t SKY_DAY = 0x78BFE0;
constexpr std::uint32_t SKY_HAZE = 0xD8ECE6;
constexpr std::uint32_t SUNLIGHT = 0xFFE6A6;
constexpr std::uint32_t SUNSET = 0xF39A55;
constexpr std::uint32_t SKY_EVENING = 0x4A8DB8; // the top of an evening sky
constexpr std::uint32_t SKY_AQUA = 0x9CCBC4;    // between the blue and the warm glow, so no grey
constexpr std::uint32_t SKY_CREAM = 0xF8DCA2;
constexpr std::uint32_t SAGE = 0x8DA487;
constexpr std::uint32_t TERRACOTTA = 0xB8734E;
constexpr std::uint32_t SANDSTONE = 0xBF8A56;
constexpr std::uint32_t MOSS = 0x6F8F4B;
constexpr std::uint32_t BRICK = 0xA35A3F;
constexpr std::uint32_t STEEL_TEAL = 0x5E7E82;
constexpr std::uint32_t PAINTED_STEEL = 0x6E9E8C; // the workshop's green paint
constexpr std::uint32_t SLATE = 0x3F5A4C;
constexpr std::uint32_t COPPER = 0xC27A48;

// Interface
constexpr std::uint32_t UI_PANEL = 0xFFF3D6;
constexpr std::uint32_t UI_ACCENT = 0xFF7A3D;
constexpr std::uint32_t UI_GOOD = 0x5CCB4A;
constexpr std::uint32_t STAR = 0xFFD21F;

} // namespace art::palette
