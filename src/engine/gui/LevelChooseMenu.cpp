/*
 * Builds the level choice out of one library clip by binding its named children to buttons,
 * captions and the star total. The constructor recounts the completed levels before it makes the
 * level buttons, because each reads that count while being built. Afterwards show rewrites the
 * total and update passes on to the level buttons, so a new result appears without rebuilding the
 * screen.
 */
#include "engine/gui/LevelChooseMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LevelChooseButton.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "utils/ClipLookup.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* ART = "LevelChooseMenuSprite";

// Rounds to the nearest whole number, so 41.6 gives "42"; to_string on the double itself would
// print six decimals.
std::string wholeNumber(double value) {
    // Stars are whole numbers; a record's odd value still shows as one.
    return std::to_string(static_cast<long long>(std::llround(value)));
}

} // namespace

LevelChooseMenu::LevelChooseMenu()
    : AlphaHideMenu(art::Library::instance().createClip(ART), GameConst::SCREEN_W / 2.0,
                    GameConst::SCREEN_H / 2.0) {
    if (GameProgress* progress = GameConst::progress) progress->updateNumberOfCompletedLevels();
    // Numbers start at 1 and name the clips: level 12 takes clip b12.
    for (int n = 1; n <= GameConst::numberOfAvailableLevels; ++n)
        chooseButtons.push_back(
            std::make_shared<LevelChooseButton>(ClipLookup::clipNamed(*sprite, std::string(1, 'b').append(std::to_string(n)), ART), n));
    buttons.push_back(
        ButtonSimple::forSwitch(ClipLookup::buttonNamed(*sprite, "back", ART), &Navigation::loadMainMenuFromMenu));
    for (const char* caption : {"select_text", "back_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
    brandButtons.push_back(
        std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE, ClipLookup::clipNamed(*sprite, "brand", ART)));
    // Null if the child is not a text field; show then leaves the total out.
    starField = std::dynamic_pointer_cast<display::TextField>(ClipLookup::childNamed(*sprite, "star_field", ART));
}

void LevelChooseMenu::show() {
    AlphaHideMenu::show();
    const double total = GameConst::progress ? GameConst::progress->totalStars() : 0;
    if (starField) starField->setText(wholeNumber(total) + "/" + std::to_string(3 * GameConst::numberOfLevels));
}

void LevelChooseMenu::update() {
    for (auto& button : chooseButtons)
        button->update();
}

void LevelChooseMenu::destroy() {
    // The level buttons are in this class's own list, which Menu::destroy does not walk.
    for (auto& button : chooseButtons)
        button->destroy();
    chooseButtons.clear();
    starField.reset();
    AlphaHideMenu::destroy();
}
