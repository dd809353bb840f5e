#pragma once
#include "platform/raster/Bitmap.h"

#include <string>
#include <vector>

namespace app {

// Mouse cursors drawn by the program: each registered once under a name with its pictures (straight
// alpha, shown in turn at a fixed rate, over and over) and a hot spot in picture pixels, then
// selected by name. The automatic cursor is the runtime's own: an arrow, a hand over buttons and a
// text cursor over text. A registration under a name already used replaces it.
class NativeCursors {
  public:
    virtual ~NativeCursors() = default;

    // Refused with false, after a report on standard error, for an empty name, no pictures, an empty
    // picture, pictures of different sizes, a rate that is not above 0, or a hot spot off the picture.
    virtual bool registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures,
                                double picturesPerSecond, int hotX, int hotY) = 0;
    // Shows the named cursor from its first picture; an unknown name is refused (false) and leaves
    // the cursor as it was.
    virtual bool select(const std::string& name) = 0;
    virtual void selectAuto() = 0;
    // The name selected, empty while the automatic cursor is on.
    virtual const std::string& selected() const = 0;

    // The reason a registration is refused, empty when it is sound.
    static std::string checkRegistration(const std::string& name, const std::vector<raster::Bitmap>& pictures,
                                         double picturesPerSecond, int hotX, int hotY);
    // Which picture of `count` shows `elapsedMs` after the cursor was selected.
    static int pictureIndex(double elapsedMs, double picturesPerSecond, int count);
};

} // namespace app
