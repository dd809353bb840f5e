#include "engine/gui/AlphaHideMenu.h"

#include "Main.h"
#include "engine/ArtCapture.h"
#include "engine/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"

void AlphaHideMenu::hide() {
    // The picture is taken while the screen still shows.
    const bool shown = container && container->stage();
    if (shown) showAlphaBitmap(*container);
    Menu::hide();
}

void AlphaHideMenu::showAlphaBitmap(const display::DisplayObject& source) {
    display::Stage* stage = source.stage();
    tween::TweenEngine* tweens = Main::instance ? Main::instance->services().tweens : nullptr;
    if (!stage || !tweens) return;
    auto picture = std::make_shared<raster::Bitmap>(
        ArtCapture::region(source, 0, 0, GameConst::SCREEN_W, GameConst::SCREEN_H));
    auto view = std::make_shared<display::Bitmap>(std::move(picture));
    view->setMouseEnabled(false);
    stage->addChild(view);
    std::weak_ptr<display::Bitmap> weak = view;
    tweens->start(tween::DisplayTween(view, FADE_SECONDS).alpha(0).onComplete([weak] {
        if (auto v = weak.lock()) GameConst::removeClip(v.get());
    }));
}
