#include "engine/gui/GuiObject.h"

#include "engine/GameConst.h"
#include "platform/display/MovieClip.h"

display::DisplayObjectContainer* GuiObject::stage = nullptr;
double GuiObject::SCREEN_W = 0;
double GuiObject::SCREEN_H = 0;

void GuiObject::init() {
    stage = GameConst::STAGE;
    SCREEN_W = GameConst::SCREEN_W;
    SCREEN_H = GameConst::SCREEN_H;
}

void GuiObject::destroy() {
    GameConst::removeClip(sprite.get());
    sprite.reset();
    parent.reset();
    isDestroyed = true;
}
