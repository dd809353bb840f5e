/*
 * Leaves a fading snapshot behind when a screen is hidden. hide takes the picture before
 * Menu::hide, a tween fades it, and killAlphaBitmap is the single cleanup path for completion,
 * replacement, destroy and the destructor.
 */
#include "engine/gui/AlphaHideMenu.h"

#include "engine/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "utils/BDUtils.h"

// The tween's callback captures this, so it must be killed before the object goes.
AlphaHideMenu::~AlphaHideMenu() {
    killAlphaBitmap();
}

void AlphaHideMenu::hide() {
    // The picture is taken while the screen still shows.
    const bool shown = container && container->stage();
    if (shown) showAlphaBitmap(*container);
    Menu::hide();
}

void AlphaHideMenu::destroy() {
    killAlphaBitmap();
    Menu::destroy();
}

void AlphaHideMenu::showAlphaBitmap(const display::DisplayObject& source) {
    // Runs before the checks below, so an older picture goes even when no new one can be made.
    killAlphaBitmap();
    display::Stage* stage = source.stage();
    tween::TweenEngine* tweens = RunContext::current().tweens;
    if (!stage || !tweens) return;
    std::shared_ptr<display::DisplayObject> object =
        std::const_pointer_cast<display::DisplayObject>(source.shared());
    if (!object) return;
    // The capture moves the object off the display; it is put back where it stood.
    display::DisplayObjectContainer* parent = source.parent();
    // The index is saved so that the object returns to the same depth among its siblings.
    const int index = parent ? parent->getChildIndex(&source) : -1;
    auto picture = BDUtils::getRegionBySprite(
        object, nullptr, {0, 0, double(GameConst::SCREEN_W), double(GameConst::SCREEN_H)});
    if (parent) parent->addChildAt(object, index);
    alphaBitmap = std::make_shared<display::Bitmap>(std::move(picture));
    alphaBitmap->setSmoothing(true);
    // A plain picture: the screen beneath takes the pointer at once.
    alphaBitmap->setMouseEnabled(false);
    stage->addChild(alphaBitmap);
    fade_ = tweens->start(tween::DisplayTween(alphaBitmap, FADE_SECONDS).alpha(0).onComplete([this] {
        // Cleared first, so the cleanup does not kill the tween that is just completing.
        fade_ = 0;
        killAlphaBitmap();
    }));
}

void AlphaHideMenu::killAlphaBitmap() {
    if (fade_) {
        if (tween::TweenEngine* tweens = RunContext::current().tweens) tweens->kill(fade_);
        fade_ = 0;
    }
    if (!alphaBitmap) return;
    GameConst::removeClip(alphaBitmap.get());
    alphaBitmap.reset();
}
