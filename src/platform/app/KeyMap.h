#pragma once
#include <SDL2/SDL_keycode.h>

namespace app {

// The key code of display::Keyboard for an SDL key, or 0 for keys the game never sees.
int keyCodeFromSdl(SDL_Keycode key);

} // namespace app
