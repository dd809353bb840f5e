/*
 * Keeps registrations and selections in memory under the same acceptance rules as a real cursor
 * set, so that a caller can read back what a program asked for.
 */
#include "platform/app/RecordingCursors.h"

#include <iostream>

namespace app {

bool RecordingCursors::registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures,
                                      double picturesPerSecond, int hotX, int hotY) {
    std::string error = checkRegistration(name, pictures, picturesPerSecond, hotX, hotY);
    if (!error.empty()) {
        std::cerr << "cursor refused: " << error << "\n";
        return false;
    }
    // A repeated name overwrites its entry here, while registeredOrder_ gains the name once more.
    cursors_[name] = Registration{name, std::move(pictures), picturesPerSecond, hotX, hotY};
    registeredOrder_.push_back(name);
    return true;
}

bool RecordingCursors::select(const std::string& name) {
    // A refused name leaves both the selection and the recorded list unchanged.
    if (!cursors_.count(name)) return false;
    selected_ = name;
    selections_.push_back(name);
    return true;
}

void RecordingCursors::selectAuto() {
    selected_.clear();
    selections_.emplace_back();
}

// The pointer stays valid while this object lives, since entries are not erased; registering the
// name again changes what it points to.
const RecordingCursors::Registration* RecordingCursors::find(const std::string& name) const {
    auto it = cursors_.find(name);
    return it == cursors_.end() ? nullptr : &it->second;
}

} // namespace app
