/*
 * Turns a level's clip into a button that is won, open or locked. The update method derives the
 * state from the level's best stars and the completed count and picks the clip's frame. The
 * pointer handlers and the click read that state through isOpen, so a locked button neither glows
 * nor starts a level. The listeners capture `this`, so their ids are kept and both destroy and the
 * destructor remove them.
 */
#include "engine/gui/LevelChooseButton.h"

#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/Navigation.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

void cursor(const char* name) {
    if (CursorManager::instance) CursorManager::instance->setState(name);
}

// Scores count from 0, so level 1 reads scores[0]. With no progress record, or past the end of the
// scores, the answer is 0.
double bestStars(int number) {
    GameProgress* progress = GameConst::progress;
    if (!progress) return 0;
    const std::vector<double>& scores = progress->scores();
    const auto index = static_cast<std::size_t>(number - 1);
    return index < scores.size() ? scores[index] : 0;
}

} // namespace

const display::GlowFilter& LevelChooseButton::selectFilter() {
    static const display::GlowFilter glow{0xFFFFFF, 1, 5, 5, 1, 1, false, false};
    return glow;
}

LevelChooseButton::LevelChooseButton(std::shared_ptr<display::MovieClip> clip, int n) : number(n) {
    sprite = std::move(clip);
    // The whole clip is one target.
    sprite->setButtonMode(true);
    sprite->setMouseChildren(false);
    over_ = sprite->addEventListener(display::MouseEvent::ROLL_OVER, [this](display::Event& e) { onRollOver(&e); });
    out_ = sprite->addEventListener(display::MouseEvent::ROLL_OUT, [this](display::Event& e) { onRollOut(&e); });
    click_ = sprite->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { loadLevel(&e); });
    update();
}

LevelChooseButton::~LevelChooseButton() {
    unlisten();
}

void LevelChooseButton::update() {
    if (!sprite) return;
    const double best = bestStars(number);
    const int completed = GameConst::progress ? GameConst::progress->completedLevels() : 0;
    // Earned stars are tested first, so a level with stars stays open whatever the count says.
    // Otherwise three numbers past the count are open: with 4 completed, 7 is usual and 8 is
    // disabled.
    if (best != 0) {
        state = WIN;
    } else if (number > completed + 3) {
        state = DISABLED;
        sprite->gotoAndStop(2);
        return;
    } else {
        state = USUAL;
    }
    sprite->gotoAndStop(1);
    if (auto field = sprite->getChildByName<display::TextField>("level_number"))
        field->setText(std::to_string(number));
    const char* const stars[] = {"s1", "s2", "s3"};
    // A best of 2 puts s1 and s2 on frame 2 and s3 on frame 1.
    for (int i = 0; i < 3; ++i)
        if (auto star = sprite->getChildByName<display::MovieClip>(stars[i])) star->gotoAndStop(best >= i + 1 ? 2 : 1);
}

void LevelChooseButton::onRollOver(display::Event*) {
    if (sprite && isOpen()) sprite->setFilters({selectFilter()});
    // Outside the isOpen test, so the cursor changes over a locked button too.
    cursor(CursorManager::GRAB);
}

void LevelChooseButton::onRollOut(display::Event*) {
    if (sprite) sprite->setFilters({});
    cursor(CursorManager::STATIC);
}

void LevelChooseButton::loadLevel(display::Event*) {
    if (!isOpen()) return;
    if (Navigation* main = GameConst::mainGame) main->loadLevel(number - 1);
}

void LevelChooseButton::unlisten() {
    if (!sprite) return;
    sprite->removeEventListener(display::MouseEvent::ROLL_OVER, over_);
    sprite->removeEventListener(display::MouseEvent::ROLL_OUT, out_);
    sprite->removeEventListener(display::MouseEvent::CLICK, click_);
}

void LevelChooseButton::destroy() {
    unlisten();
    GuiObject::destroy();
}
