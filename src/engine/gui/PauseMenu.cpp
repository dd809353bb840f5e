/*
 * Ties a key listener on the stage to the time the pause panel is shown. Showing registers it,
 * while hiding, destroying and the destructor all go through one removal that can be repeated. The
 * handler only ever resumes; pausing with the same key is handled by the status bar.
 */
#include "engine/gui/PauseMenu.h"

#include "art/Library.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/level/Level.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "PauseSprite";

} // namespace

PauseMenu::PauseMenu() : Menu(art::Library::instance().createClip(ART)) {
    for (const char* caption : {"pause_text", "p_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
}

PauseMenu::~PauseMenu() {
    unlisten();
}

void PauseMenu::show() {
    Menu::show();
    // A non-zero id means the listener is already in place, so a second show does not register it
    // twice.
    if (keyUp_ || !container) return;
    display::Stage* stage = container->stage();
    if (!stage) return;
    keys_ = stage->shared();
    keyUp_ = stage->addEventListener(display::KeyboardEvent::KEY_UP, [this](display::Event& e) { onKeyUp(e); });
}

void PauseMenu::hide() {
    Menu::hide();
    unlisten();
}

void PauseMenu::destroy() {
    unlisten();
    Menu::destroy();
}

void PauseMenu::onKeyUp(display::Event& event) {
    auto* key = event.as<display::KeyboardEvent>();
    if (!key || key->keyCode != display::Keyboard::P) return;
    Level* level = Level::instance;
    if (level && level->isOnPause) level->changePause();
}

void PauseMenu::unlisten() {
    // The stage is held weakly: if it is already gone there is nothing to remove, and only the
    // fields are reset.
    if (auto keys = keys_.lock()) keys->removeEventListener(display::KeyboardEvent::KEY_UP, keyUp_);
    keys_.reset();
    keyUp_ = 0;
}
