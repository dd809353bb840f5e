/*
 * Runs one achievement from dimmed icon to obtained. Each update() asks the subclass's check(),
 * and the first success goes through obtain(), which restores the icon and may ask the manager for
 * a pop-up. An achievement without an icon still tests and obtains; it merely has nothing to show
 * on the screen.
 */
#include "engine/achievement/Achievement.h"

#include "art/screens/AchievementTexts.h"
#include "engine/GameConst.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/gui/LocalizedClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

Achievement::Achievement(int number, std::shared_ptr<display::MovieClip> icon, std::string description)
    : frame(number), menuSprite(std::move(icon)), info(std::move(description)) {
    if (!menuSprite) return;
    menuSprite->gotoAndStop(frame);
    menuSprite->setFilters({GameConst::getAdjustColorFilter(-30, -30, -100, 0)});
    menuSprite->setAlpha(0.5);
    // The handlers capture this, so their ids are kept for the destructor to remove them: the icon
    // is shared and can outlive the achievement.
    over_ = menuSprite->addEventListener(display::MouseEvent::ROLL_OVER, [this](display::Event&) { showInfo(true); });
    out_ = menuSprite->addEventListener(display::MouseEvent::ROLL_OUT, [this](display::Event&) { showInfo(false); });
}

Achievement::~Achievement() {
    if (!menuSprite) return;
    menuSprite->removeEventListener(display::MouseEvent::ROLL_OVER, over_);
    menuSprite->removeEventListener(display::MouseEvent::ROLL_OUT, out_);
}

std::string Achievement::description(int number) {
    const auto& texts = art::screens::achievementTexts();
    // Numbers start at 1, the texts at index 0; a number outside the list gives an empty string.
    if (number < 1 || number > static_cast<int>(texts.size())) return {};
    return texts[static_cast<std::size_t>(number - 1)].rule[0];
}

void Achievement::update() {
    if (!isObtained && check()) obtain();
    ++updateTime;
}

void Achievement::obtain() {
    isObtained = true;
    if (menuSprite) {
        menuSprite->setFilters({});
        menuSprite->setAlpha(1);
    }
    // The count goes up after the test, so it is 0 during the first update: the first six stay
    // silent and the seventh is the first that can show a pop-up.
    if (updateTime > SILENT_UPDATES) showMessage();
}

void Achievement::showMessage() {
    if (AchievementManager* manager = AchievementManager::instance) manager->addPopLabel(frame);
}

void Achievement::showInfo(bool shown) {
    display::DisplayObjectContainer* screen = menuSprite ? menuSprite->parent() : nullptr;
    auto text = screen ? screen->getChildByName<display::MovieClip>("info_text") : nullptr;
    if (!text) return;
    text->setVisible(shown);
    if (!shown) return;
    text->gotoAndStop(frame);
    // The words of this achievement, in the interface language.
    if (text->numChildren() > 1)
        if (auto words = std::dynamic_pointer_cast<display::MovieClip>(text->getChildAt(1)))
            words->gotoAndStop(LocalizedClip::currentLanguage);
}
