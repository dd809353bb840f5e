/*
 * Owns the achievements, tests the open ones each frame and runs the pop-up labels of those just
 * obtained. Obtaining one inside update() calls back into addPopLabel(), so its label is already
 * in the list when updatePopLabels() runs at the end of the same frame. A label slides in, plays
 * its animation, fades and is then removed. Tweens, stage and sound are each looked up when
 * needed, and the code carries on without them.
 */
#include "engine/achievement/AchievementManager.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/achievement/BurnAchievement.h"
#include "engine/achievement/ClickAchievmenet.h"
#include "engine/achievement/DieAchievement.h"
#include "engine/achievement/ExplosionAchievement.h"
#include "engine/achievement/FeedAchievement.h"
#include "engine/achievement/LevelAchievement.h"
#include "engine/achievement/SaveWaterAchievement.h"
#include "engine/achievement/StarAchievement.h"
#include "engine/achievement/TeleportAchievement.h"
#include "engine/achievement/WaterBurnAchievement.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/AchievementMenu.h"
#include "engine/gui/MenuManager.h"
#include "game/sound/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"

AchievementManager* AchievementManager::instance = nullptr;

namespace {

// The icon named `name` on the achievements screen's art, or none.
std::shared_ptr<display::MovieClip> icon(const char* name) {
    // Icons are looked up by name once, while the achievements are being made. If the menu or its
    // art is not there yet, the achievement keeps a null icon for good.
    MenuManager* menus = MenuManager::instance;
    if (!menus || !menus->achievementMenu || !menus->achievementMenu->sprite) return nullptr;
    return menus->achievementMenu->sprite->getChildByName<display::MovieClip>(name);
}

display::Stage* stage() {
    return GameConst::STAGE ? GameConst::STAGE->stage() : nullptr;
}

} // namespace

AchievementManager::AchievementManager() {
    instance = this;
    all_.push_back(std::make_unique<LevelAchievement>(icon("level_ach")));
    all_.push_back(std::make_unique<StarAchievement>(icon("star_ach")));
    all_.push_back(std::make_unique<SaveWaterAchievement>(icon("save_ach")));
    all_.push_back(std::make_unique<BurnAchievement>(icon("burn_ach")));
    all_.push_back(std::make_unique<ExplosionAchievement>(icon("expl_ach")));
    all_.push_back(std::make_unique<FeedAchievement>(icon("feed_ach")));
    all_.push_back(std::make_unique<DieAchievement>(icon("die_ach")));
    all_.push_back(std::make_unique<TeleportAchievement>(icon("portal_ach")));
    all_.push_back(std::make_unique<ClickAchievmenet>(icon("click_ach")));
    all_.push_back(std::make_unique<WaterBurnAchievement>(icon("water_burn_ach")));
    // The open list holds plain pointers into all_, in the same order. Erasing from it ends the
    // testing of an achievement but does not destroy it.
    for (const auto& a : all_)
        achievements.push_back(a.get());
}

AchievementManager::~AchievementManager() {
    // Taking labels from the back means no remaining label has to shift.
    while (!popLabels.empty())
        removePopLabel(popLabels.size() - 1);
    if (instance == this) instance = nullptr;
}

void AchievementManager::update() {
    // By index: one obtained leaves the list at once, and the one after it is still tested this frame.
    for (std::size_t i = 0; i < achievements.size();) {
        Achievement* a = achievements[i];
        a->update();
        if (a->isObtained)
            achievements.erase(achievements.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    updatePopLabels();
}

void AchievementManager::updatePopLabels() {
    // Without a tween engine the fade is a jump to alpha 0, and the label is removed on the next
    // update.
    tween::TweenEngine* tweens = RunContext::current().tweens;
    for (std::size_t i = 0; i < popLabels.size();) {
        const std::shared_ptr<display::MovieClip>& label = popLabels[i];
        // In front of everything on the stage, later labels in front of earlier ones.
        if (label->parent()) GameConst::reloadSprite(*label);
        // Alpha serves as the label's state once its last frame is reached: exactly 1 means the
        // fade has yet to start, values in between mean it is running, and below 0.001 it is over.
        // Changing a label's alpha elsewhere would upset this.
        if (label->currentFrame() == label->totalFrames()) {
            if (label->alpha() == 1) {
                if (tweens)
                    tweens->start(tween::DisplayTween(label, FADE_SECONDS).alpha(0).ease(tween::Ease::LINEAR));
                else
                    label->setAlpha(0);
            } else if (label->alpha() < 0.001) {
                // The label after it takes this index: it is looked at next, not skipped.
                removePopLabel(i);
                // The reference to the label refers to an erased slot from here on, so the loop
                // must not touch it again.
                continue;
            }
        }
        ++i;
    }
}

void AchievementManager::removePopLabel(std::size_t index) {
    // This copy keeps the label alive after the erase, for the two calls that still need it.
    std::shared_ptr<display::MovieClip> label = popLabels[index];
    popLabels.erase(popLabels.begin() + static_cast<std::ptrdiff_t>(index));
    // Its slide or fade may still be running, for instance when the manager is destroyed early.
    if (tween::TweenEngine* tweens = RunContext::current().tweens) tweens->killTweensOf(label);
    GameConst::removeClip(label.get());
}

void AchievementManager::addPopLabel(int number) {
    display::Stage* s = stage();
    // With no stage there is neither a label nor a sound, though the achievement stays obtained.
    if (!s) return;
    std::shared_ptr<display::MovieClip> label = art::Library::instance().createClip("AchievementPopLabel");
    label->setX(POP_X);
    // The resting height is 207 + 262.5 = 469.5, so the slide starts at 569.5, below it.
    label->setY(POP_Y + POP_RISE);
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    s->addChild(label);
    if (tween::TweenEngine* tweens = RunContext::current().tweens)
        tweens->start(tween::DisplayTween(label, POP_SECONDS).y(POP_Y).ease(tween::Ease::QUART_IN));
    else
        label->setY(POP_Y);
    if (auto badge = label->getChildByName<display::MovieClip>("icon")) badge->gotoAndStop(number);
    if (auto words = label->getChildByName<display::MovieClip>("text"))
        words->gotoAndStop(LocalizedClip::currentLanguage);
    if (auto title = label->getChildByName<display::MovieClip>("title")) {
        title->gotoAndStop(number);
        if (auto line = title->getChildByName<display::MovieClip>("line"))
            line->gotoAndStop(LocalizedClip::currentLanguage);
    }
    popLabels.push_back(std::move(label));
    if (SoundManager* sound = SoundManager::instance()) sound->addFx("AchievementSound");
}
