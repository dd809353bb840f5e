/*
 * Passes text between the stage and the system clipboard, copying SDL's buffer into a string
 * before freeing it.
 */
#include "platform/app/SdlClipboard.h"

#include <SDL2/SDL.h>

namespace app {

std::string SdlClipboard::text() const {
    char* raw = SDL_GetClipboardText();
    if (!raw) return {};
    std::string result(raw);
    SDL_free(raw);
    return result;
}

void SdlClipboard::setText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

} // namespace app
