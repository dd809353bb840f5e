/*
 * Adds the stars of a won level to the result screen. Its show enters a better result in the
 * progress scores before calling the base's show, which saves the record.
 */
#include "engine/gui/NextLevelMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/level/Level.h"
#include "platform/display/MovieClip.h"
#include "utils/ClipLookup.h"

#include <string>

namespace {

constexpr const char* ART = "NextLevelMenuNew";

} // namespace

NextLevelMenu::NextLevelMenu() : LevelResultMenu(art::Library::instance().createClip(ART), "WinSound") {
    // The method is inherited, so this pointer has the base's member type that bindLeadingOn
    // takes; protected access requires naming it through this class.
    bindLeadingOn("next", &NextLevelMenu::loadNextLevel);
    for (const char* caption : {"next_text", "compl_text"})
        addCaption(caption);
    for (const char* star : {"star1", "star2", "star3"})
        ClipLookup::clipNamed(*mainSprite, star, ART)->gotoAndStop(2);
}

void NextLevelMenu::show() {
    Level* level = Level::instance;
    stars = level ? level->starAmount() : 0;
    if (level && GameConst::progress) {
        std::vector<double>& best = GameConst::progress->scores();
        const auto index = static_cast<std::size_t>(level->number);
        // Only a higher count replaces the record: 2 stars after a best of 3 leave 3.
        if (index < best.size() && stars > best[index]) best[index] = stars;
    }
    LevelResultMenu::show();
    // Here frame 1 is the earned star, the reverse of the level buttons: 2 stars put star3 alone
    // on frame 2.
    for (int i = 1; i <= 3; ++i)
        if (auto star = mainSprite->getChildByName<display::MovieClip>("star" + std::to_string(i)))
            star->gotoAndStop(stars >= i ? 1 : 2);
}
