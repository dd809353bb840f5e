/*
 * Tears down the shared GUI state, setting the destroyed flag last.
 */
#include "engine/gui/GuiObject.h"

#include "engine/GameConst.h"
#include "platform/display/MovieClip.h"

void GuiObject::destroy() {
    GameConst::removeClip(sprite.get());
    sprite.reset();
    parent.reset();
    isDestroyed = true;
}
