#include "art/characters/monster/MonsterLook.h"

#include "art/Palette.h"

#include <algorithm>

namespace art::monster {

namespace {

const std::array<Look, LOOK_COUNT> LOOKS = {{
    // A round green one with two stubby horns and little fangs.
    {palette::MONSTER_GREEN, palette::UI_PANEL, 40, -52, 0.35, 2, 13.5, -24, 15.5, Crown::Horns, Marks::Spots,
     2, false},
    // A tall blue egg with two antennae and two front teeth.
    {palette::MONSTER_BLUE, palette::MONSTER_YELLOW, 37, -56, 0.55, 2, 13, -27, 14.5, Crown::Antennae,
     Marks::Freckles, -2, false},
    // A chubby pink one with cat ears and lashes.
    {palette::MONSTER_PINK, palette::MONSTER_PURPLE, 41, -50, 0.25, 2, 14, -22, 16.5, Crown::CatEars,
     Marks::None, 0, true},
    // An orange pear with a tuft of hair, stripes and one big tooth.
    {palette::MONSTER_ORANGE, palette::FIRE_RED, 42, -50, 0.7, 2, 12.5, -24, 14.5, Crown::Tuft,
     Marks::Stripes, 1, false},
    // A purple one with a single huge eye and a curly antenna.
    {palette::MONSTER_PURPLE, palette::MONSTER_PINK, 39, -53, 0.4, 1, 19.5, -24, 0, Crown::Curl, Marks::Spots,
     2, false},
    // A wide yellow one with soft spikes along its head and freckles.
    {palette::MONSTER_YELLOW, palette::MONSTER_ORANGE, 43, -48, 0.2, 2, 13, -22, 17.5, Crown::Spikes,
     Marks::Freckles, -2, true},
}};

} // namespace

const Look& look(int index) {
    return LOOKS[std::clamp(index, 0, LOOK_COUNT - 1)];
}

} // namespace art::monster
