/*
 * Assembles the credits screen from its art clip: three buttons are bound to Navigation switches,
 * one of them also gets a brand action, and five captions are wrapped for localization.
 */
#include "engine/gui/CreditsMenu.h"

#include "art/Library.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "CreditsMenuBack";

} // namespace

CreditsMenu::CreditsMenu() : AlphaHideMenu(art::Library::instance().createClip(ART)) {
    // `more` opens the more-games page, then (below) the sponsor's main page: two pages from one click.
    const std::pair<const char*, ButtonSimple::Switch> actions[] = {{"back", &Navigation::loadMainMenuFromMenu},
                                                                    {"contact", &Navigation::mailto},
                                                                    {"more", &Navigation::moreGames}};
    // Each table entry pairs a child's name in the art with the member function its click runs, so
    // a further plain button needs just one more row.
    for (const auto& [name, run] : actions)
        buttons.push_back(ButtonSimple::forSwitch(ClipLookup::buttonNamed(*sprite, name, ART), run));
    // This wraps the same art button that the loop has already bound, so renaming that child means
    // changing both places.
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(ClipLookup::buttonNamed(*sprite, "more", ART),
                                                               BrandConst::OPEN_MAIN_PAGE));
    for (const char* caption : {"credits_text", "back_text", "more_text", "about_text", "contact_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
}
