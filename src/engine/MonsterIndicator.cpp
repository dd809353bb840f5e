/*
 * Keeps a monster's feeding bar in step from one call per update: the share eaten picks the clip's
 * frame, the body's position places the clip, and a short fade shows or conceals it. Once the last
 * frame is reached, hiding takes over from fading and its timeline ends in kill(), after which
 * updates do nothing. Without a tween engine the same changes happen at once.
 */
#include "engine/MonsterIndicator.h"

#include "art/Library.h"
#include "engine/Monster.h"
#include "engine/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TimelineDef.h"

#include <algorithm>

namespace {

tween::TweenEngine* engine() {
    return RunContext::current().tweens;
}

} // namespace

MonsterIndicator::MonsterIndicator(Monster& monster)
    : monster_(monster), sprite_(art::Library::instance().createClip(ART)) {
    sprite_->setScaleX(initScale);
    sprite_->setScaleY(initScale);
    sprite_->gotoAndStop(1);
    if (Screen* screen = Screen::instance; screen && screen->indicatorLayer) screen->indicatorLayer->addChild(sprite_);
}

MonsterIndicator::~MonsterIndicator() {
    if (auto* e = engine(); e && sprite_) e->killTweensOf(sprite_);
}

void MonsterIndicator::update() {
    if (isKilled_) return;
    // Frames count from 1, so 0 % lands on frame 1 too; the opacity test below therefore takes
    // frame <= 1 as nothing worth showing.
    const int frame = std::max(1, monster_.completePercent());
    sprite_->gotoAndStop(frame);
    if (!isHiding_ && frame >= sprite_->totalFrames()) startHiding();
    // Without a tween engine startHiding() has already killed the bar, so the flag is tested a
    // second time.
    if (isKilled_) return;
    if (monster_.body) {
        const physics::Vec2 centre = monster_.body->position();
        sprite_->setX(centre.x);
        sprite_->setY(centre.y - RISE);
    }
    if (isHiding_) return;
    const double target = monster_.isOnDeath() || frame <= 1 ? 0 : 1;
    if (sprite_->alpha() != target) fadeTo(target);
}

void MonsterIndicator::fadeTo(double alpha) {
    tween::TweenEngine* e = engine();
    if (!e) {
        sprite_->setAlpha(alpha);
        return;
    }
    // A fade towards this opacity is under way: it arrives within its 0.1 s (one started anew at
    // every update would only creep towards it).
    if (fade_ && e->isActive(fade_) && fadeTarget_ == alpha) return;
    if (fade_) e->kill(fade_);
    fadeTarget_ = alpha;
    fade_ = e->start(tween::DisplayTween(sprite_, FADE_SECONDS).alpha(alpha));
}

void MonsterIndicator::startHiding() {
    isHiding_ = true;
    tween::TweenEngine* e = engine();
    if (!e) {
        kill();
        return;
    }
    if (fade_) e->kill(fade_);
    fade_ = 0;
    tween::DisplayTween swell(sprite_, SWELL_SECONDS);
    swell.scale(POP_SCALE * initScale).tint(0xFFFFFF);
    tween::DisplayTween shrink(sprite_, SHRINK_SECONDS);
    shrink.scale(0).removeTint();
    tween::TimelineDef pop;
    // The groups run in turn, so kill() comes about 0.1 + 0.3 = 0.4 s after the start. The
    // callback holds a bare this, so the timeline must not outlive the indicator.
    pop.group({swell}).group({shrink}).onComplete([this] { kill(); });
    e->start(std::move(pop));
}

void MonsterIndicator::kill() {
    if (isKilled_) return;
    isKilled_ = true;
    sprite_->removeFromParent();
    if (auto* e = engine()) e->killTweensOf(sprite_);
}
