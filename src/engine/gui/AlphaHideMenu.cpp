#include "engine/gui/AlphaHideMenu.h"

#include "engine/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"
#include "utils/BDUtils.h"

void AlphaHideMenu::hide() {
    // The picture is taken while the screen still shows.
    const bool shown = container && container->stage();
    if (shown) showAlphaBitmap(*container);
    Menu::hide();
}

void AlphaHideMenu::showAlphaBitmap(const display::DisplayObject& source) {
    display::Stage* stage = source.stage();
    tween::TweenEngine* tweens = RunContext::current().tweens;
    if (!stage || !tweens) return;
    std::shared_ptr<display::DisplayObject> object =
        std::const_pointer_cast<display::DisplayObject>(source.shared());
    if (!object) return;
    // The capture moves the object off the display; it is put back where it stood.
    display::DisplayObjectContainer* parent = source.parent();
    const int index = parent ? parent->getChildIndex(&source) : -1;
    auto picture = BDUtils::getRegionBySprite(
        object, nullptr, {0, 0, double(GameConst::SCREEN_W), double(GameConst::SCREEN_H)});
    if (parent) parent->addChildAt(object, index);
    auto view = std::make_shared<display::Bitmap>(std::move(picture));
    view->setMouseEnabled(false);
    stage->addChild(view);
    std::weak_ptr<display::Bitmap> weak = view;
    tweens->start(tween::DisplayTween(view, FADE_SECONDS).alpha(0).onComplete([weak] {
        if (auto v = weak.lock()) GameConst::removeClip(v.get());
    }));
}
