#pragma once
#include "platform/app/NativeCursors.h"

#include <map>
#include <string>
#include <vector>

struct SDL_Cursor;

namespace app {

// Native cursors on SDL: one colour cursor per picture, made at registration (SDL's video must be
// running). The window's frame loop calls present() once a frame, which shows the picture due at
// that time; while the automatic cursor is selected it shows nothing and the window picks SDL's
// arrow, hand or text cursor itself.
class SdlCursors : public NativeCursors {
  public:
    SdlCursors() = default;
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;
    ~SdlCursors() override;

    bool registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures, double picturesPerSecond,
                        int hotX, int hotY) override;
    bool select(const std::string& name) override;
    void selectAuto() override;
    const std::string& selected() const override { return selected_; }

    // Shows the selected cursor's picture for the time nowMs (any steady millisecond clock). Returns
    // true while one of the program's cursors is shown, false while the automatic cursor is on.
    bool present(double nowMs);

  private:
    struct Cursor {
        std::vector<SDL_Cursor*> pictures;
        double picturesPerSecond = 0;
    };
    static void release(Cursor& cursor);

    std::map<std::string, Cursor> cursors_;
    std::string selected_;
    bool restart_ = false;    // the animation starts afresh at the next present()
    double startedMs_ = 0;
    SDL_Cursor* shown_ = nullptr;
};

} // namespace app
