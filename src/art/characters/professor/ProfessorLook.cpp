#include "art/characters/professor/ProfessorLook.h"

#include "art/Palette.h"

#include <algorithm>
#include <array>

namespace art::professor {

const Look& look(int index) {
    // Built on first use: some colours are mixed from the palette at run time.
    static const std::array<Look, LOOK_COUNT> LOOKS = {{
        // Bald on top with grey tufts, a white moustache and round spectacles.
        {palette::SKIN, palette::HAIR_GREY, palette::BUTTON_RED, Hair::BaldTufts, Glasses::Round, true,
         false},
        // A cloud of wild white hair and a gold monocle.
        {paint::lighter(palette::SKIN, 0.2), palette::LAB_COAT, palette::PLASTIC_BLUE, Hair::WildWhite,
         Glasses::Monocle, false, false},
        // Dark hair in a bun and pointed glasses.
        {paint::mix(palette::SKIN, palette::WOOD, 0.35), palette::CHAR_BLACK, palette::MONSTER_TEAL,
         Hair::Bun, Glasses::CatEye, false, false},
        // Ginger curls and a short beard.
        {paint::mix(palette::SKIN, palette::WOOD_DARK, 0.55), palette::FIRE_ORANGE, palette::PLASTIC_GREEN,
         Hair::GingerCurls, Glasses::None, false, true},
    }};
    return LOOKS[std::size_t(std::clamp(index, 0, LOOK_COUNT - 1))];
}

} // namespace art::professor
