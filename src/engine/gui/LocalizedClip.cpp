/*
 * Shows a caption in the current language by using the language number directly as the frame: 3
 * stops on frame 3.
 */
#include "engine/gui/LocalizedClip.h"

#include "platform/display/MovieClip.h"

LocalizedClip::LocalizedClip(std::shared_ptr<display::MovieClip> clip) {
    sprite = std::move(clip);
    if (!sprite) return;
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    sprite->stop();
    updateLocalization();
}

void LocalizedClip::updateLocalization() {
    if (sprite) sprite->gotoAndStop(currentLanguage);
}
