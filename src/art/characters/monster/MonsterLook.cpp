#include "art/characters/monster/MonsterLook.h"

#include "art/Palette.h"

#include <algorithm>
#include <array>

namespace art::monster {

double Look::maxX() const {
    double m = 0;
    for (const paint::Pt& p : halfOutline)
        m = std::max(m, p.x);
    return m;
}

const Look& look(int index) {
    static const std::array<Look, LOOK_COUNT> LOOKS = {{
        // A round green potato with bull horns curving out sideways and little fangs.
        {palette::MONSTER_GREEN,
         palette::UI_PANEL,
         {{0, -51}, {19, -48}, {33, -38}, {42, -21}, {44, -1}, {40.5, 17}, {29, 29.5}, {15, 34.5}, {0, 36}},
         40,
         2,
         13.5,
         -22,
         15.5,
         Crown::Horns,
         Marks::Spots,
         2,
         false,
         1.05},
        // A tall blue egg with two eye stalks splayed wide and two front teeth.
        {palette::MONSTER_BLUE,
         palette::MONSTER_YELLOW,
         {{0, -52.5}, {13, -50}, {25, -40.5}, {33, -22}, {36.5, 2}, {35, 19}, {27, 30.5}, {13, 35}, {0, 36}},
         35,
         2,
         12.5,
         -26,
         13.5,
         Crown::Antennae,
         Marks::Freckles,
         -2,
         false,
         0.9},
        // A pink one with a big round head on narrow hips, cat ears on top and lashes.
        {palette::MONSTER_PINK,
         palette::MONSTER_PURPLE,
         {{0, -47},
          {21, -46},
          {38, -40},
          {46.5, -27},
          {47.5, -12},
          {41.5, 5},
          {31, 18},
          {23, 28.5},
          {12, 34},
          {0, 35}},
         40,
         2,
         14,
         -20,
         16.5,
         Crown::CatEars,
         Marks::None,
         0,
         true,
         0.95},
        // An orange pear, narrow on top and wide at the bottom, with a tuft and stripes.
        {palette::MONSTER_ORANGE,
         palette::FIRE_RED,
         {{0, -47}, {12, -45.5}, {22, -39}, {30, -23}, {38, -3}, {44, 15}, {42.5, 29}, {25, 36}, {0, 37}},
         40,
         2,
         12,
         -24,
         13,
         Crown::Tuft,
         Marks::Stripes,
         1,
         false,
         1.1},
        // A teal block with rounded corners, one huge eye and a curly antenna off to the side.
        {palette::MONSTER_TEAL,
         palette::MONSTER_YELLOW,
         {{0, -51},
          {25, -51},
          {33.5, -48.5},
          {37.5, -41},
          {38, -20},
          {38, 10},
          {37.5, 27},
          {33.5, 34},
          {18, 36.5},
          {0, 36.5}},
         40,
         1,
         19.5,
         -22,
         0,
         Crown::Curl,
         Marks::Spots,
         2,
         false,
         1},
        // A wide, low yellow dumpling with soft spikes round its crown and freckles.
        {palette::MONSTER_YELLOW,
         palette::MONSTER_ORANGE,
         {{0, -42}, {23, -40.5}, {40, -32}, {49.5, -15}, {52, 5}, {48.5, 22}, {35, 32}, {16, 36}, {0, 37}},
         44,
         2,
         13,
         -18,
         18,
         Crown::Spikes,
         Marks::Freckles,
         -2,
         true,
         1.15},
    }};
    return LOOKS[std::size_t(std::clamp(index, 0, LOOK_COUNT - 1))];
}

} // namespace art::monster
