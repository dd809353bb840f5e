/*
 * Turns registered pictures into SDL cursors and animates the selected one. Selecting only notes
 * the name and asks for a restart; present(), called each frame, works out the picture due and
 * hands it to SDL. shown_ remembers the cursor last set here, so SDL is called only on a change.
 */
#include "platform/app/SdlCursors.h"

#include <SDL2/SDL.h>

#include <iostream>

namespace app {

SdlCursors::~SdlCursors() {
    // SDL keeps using the cursor last set; hand it back its default before freeing ours.
    if (shown_) SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [name, cursor] : cursors_) release(cursor);
}

void SdlCursors::release(Cursor& cursor) {
    for (SDL_Cursor* c : cursor.pictures)
        if (c) SDL_FreeCursor(c);
    cursor.pictures.clear();
}

// The new set is built completely before cursors_ is touched, so a failure leaves an earlier
// registration of the name in place.
bool SdlCursors::registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures,
                                double picturesPerSecond, int hotX, int hotY) {
    std::string error = checkRegistration(name, pictures, picturesPerSecond, hotX, hotY);
    if (!error.empty()) {
        std::cerr << "cursor refused: " << error << "\n";
        return false;
    }
    Cursor made;
    made.picturesPerSecond = picturesPerSecond;
    for (raster::Bitmap& p : pictures) {
        // The pixels are 0xAARRGGBB words with straight alpha, which is what SDL's ARGB8888 holds.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(p.data(), p.width(), p.height(), 32,
                                                                  p.width() * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, hotX, hotY) : nullptr;
        // The surface only borrows the bitmap's pixels, so freeing it leaves the bitmap intact.
        if (surface) SDL_FreeSurface(surface);
        if (!cursor) {
            std::cerr << "cursor \"" << name << "\" could not be made: " << SDL_GetError() << "\n";
            // Pictures made before the failing one belong to no entry yet and would leak without
            // this.
            release(made);
            return false;
        }
        made.pictures.push_back(cursor);
    }
    auto it = cursors_.find(name);
    if (it != cursors_.end()) {
        if (selected_ == name) {
            // The old pictures may be on screen: show the new first picture before freeing them.
            SDL_SetCursor(made.pictures.front());
            shown_ = made.pictures.front();
            restart_ = true;
        }
        release(it->second);
        it->second = std::move(made);
    } else {
        cursors_.emplace(name, std::move(made));
    }
    return true;
}

bool SdlCursors::select(const std::string& name) {
    if (!cursors_.count(name)) return false;
    selected_ = name;
    // There is no clock here, so the next present() sets the start time. Selecting the current
    // name again also restarts its animation.
    restart_ = true;
    return true;
}

void SdlCursors::selectAuto() { selected_.clear(); }

bool SdlCursors::present(double nowMs) {
    auto it = selected_.empty() ? cursors_.end() : cursors_.find(selected_);
    if (it == cursors_.end()) {
        // The window sets its own cursor from now on. Forgetting ours makes the next present()
        // with a selected cursor set it again, even if it is the same picture.
        shown_ = nullptr;
        return false;
    }
    if (restart_) {
        startedMs_ = nowMs;
        restart_ = false;
    }
    const Cursor& c = it->second;
    // The list is not empty, because checkRegistration refuses a cursor without pictures, so index
    // 0 exists.
    SDL_Cursor* wanted =
        c.pictures[pictureIndex(nowMs - startedMs_, c.picturesPerSecond, static_cast<int>(c.pictures.size()))];
    if (wanted != shown_) {
        SDL_SetCursor(wanted);
        shown_ = wanted;
    }
    return true;
}

} // namespace app
