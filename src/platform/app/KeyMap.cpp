/*
 * Translates SDL key codes into the key codes of display::Keyboard: runs of consecutive codes by
 * arithmetic, the rest one by one in a switch, with 0 for a key that has no translation.
 */
#include "platform/app/KeyMap.h"

#include "platform/display/Keyboard.h"

namespace app {

int keyCodeFromSdl(SDL_Keycode key) {
    namespace K = display::Keyboard;
    // SDL numbers a to z consecutively, so the distance from the first key carries over: SDLK_c
    // gives K::A + 2. This needs consecutive codes in display::Keyboard too.
    if (key >= SDLK_a && key <= SDLK_z) return K::A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return K::NUMBER_0 + (key - SDLK_0);
    // SDL places keypad 0 after keypad 9, so it is outside this run and has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return K::NUMBER_0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_KP_0: return K::NUMBER_0;
    case SDLK_BACKSPACE: return K::BACKSPACE;
    case SDLK_TAB: return K::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return K::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return K::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return K::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return K::ALTERNATE;
    case SDLK_ESCAPE: return K::ESCAPE;
    case SDLK_SPACE: return K::SPACE;
    case SDLK_PAGEUP: return K::PAGE_UP;
    case SDLK_PAGEDOWN: return K::PAGE_DOWN;
    case SDLK_END: return K::END;
    case SDLK_HOME: return K::HOME;
    case SDLK_LEFT: return K::LEFT;
    case SDLK_UP: return K::UP;
    case SDLK_RIGHT: return K::RIGHT;
    case SDLK_DOWN: return K::DOWN;
    case SDLK_INSERT: return K::INSERT;
    case SDLK_DELETE: return K::DELETE_KEY;
    default: return 0;
    }
}

} // namespace app
