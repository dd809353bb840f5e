/*
 * Holds one hint's clip with the conditions that end and show it, and fades the clip out on
 * request. The owner polls checkEnd and calls hide once it holds; the clip leaves its parent when
 * the fade completes.
 */
#include "engine/tutorial/TutorialAction.h"

#include "engine/GameConst.h"
#include "engine/gui/LocalizedClip.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/DisplayTween.h"

TutorialAction::TutorialAction(std::shared_ptr<display::MovieClip> clip, Condition endCondition,
                               Condition visibilityCondition)
    : checkFunc(std::move(endCondition)), showFunc(std::move(visibilityCondition)) {
    sprite = std::move(clip);
    if (!sprite) return;
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    if (auto text = sprite->getChildByName<display::MovieClip>("text")) text->gotoAndStop(LocalizedClip::currentLanguage);
}

// The fade's callback holds a bare `this`, so the fade must not outlive the hint.
TutorialAction::~TutorialAction() {
    stopFade();
}

bool TutorialAction::checkEnd() const {
    // A hint with no end condition does not end by itself.
    return checkFunc && checkFunc();
}

void TutorialAction::update() {
    if (showFunc && sprite && sprite->parent()) sprite->setVisible(showFunc());
}

void TutorialAction::hide() {
    if (!sprite) return;
    stopFade();
    tween::TweenEngine* tweens = RunContext::current().tweens;
    // With no tween engine there is nothing to run the fade, so the clip goes at once.
    if (!tweens) {
        kill();
        return;
    }
    fade_ = tweens->start(tween::DisplayTween(sprite, FADE_SECONDS).alpha(0).ease(tween::Ease::LINEAR).onComplete([this] {
        // The id is cleared first, so that a later stopFade does not try to kill a tween that has
        // already completed.
        fade_ = 0;
        kill();
    }));
}

void TutorialAction::kill() {
    GameConst::removeClip(sprite.get());
}

void TutorialAction::destroy() {
    stopFade();
    GuiObject::destroy();
}

void TutorialAction::stopFade() {
    if (!fade_) return;
    if (tween::TweenEngine* tweens = RunContext::current().tweens) tweens->kill(fade_);
    fade_ = 0;
}
