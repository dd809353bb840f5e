/*
 * Builds the lost-level panel by handing its art and fail sound to LevelResultMenu, then adds what
 * is particular to it: the walkthrough button and that button's caption.
 */
#include "engine/gui/RetryMenu.h"

#include "art/Library.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/ClipLookup.h"

RetryMenu::RetryMenu() : LevelResultMenu(art::Library::instance().createClip("RestartMenuSprite"), "FailSound2") {
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(
        ClipLookup::buttonNamed(*mainSprite, "walk", "RestartMenuSprite"), BrandConst::OPEN_WALKTHROUGH));
    addCaption("walk_text");
}
