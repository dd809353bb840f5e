#pragma once
#include "platform/app/NativeCursors.h"

#include <map>
#include <string>
#include <vector>

namespace app {

// Native cursors for headless runs and tests: nothing is shown; registrations and selections are
// kept, in order, for the caller to read.
class RecordingCursors : public NativeCursors {
  public:
    struct Registration {
        std::string name;
        std::vector<raster::Bitmap> pictures;
        double picturesPerSecond = 0;
        int hotX = 0, hotY = 0;
    };

    bool registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures, double picturesPerSecond,
                        int hotX, int hotY) override;
    bool select(const std::string& name) override;
    void selectAuto() override;
    const std::string& selected() const override { return selected_; }

    // The latest registration under the name, or nullptr.
    const Registration* find(const std::string& name) const;
    // Every accepted registration's name, in order.
    const std::vector<std::string>& registered() const { return registeredOrder_; }
    // Every accepted selection in order; the automatic cursor appears as "".
    const std::vector<std::string>& selections() const { return selections_; }

  private:
    std::map<std::string, Registration> cursors_;
    std::vector<std::string> registeredOrder_;
    std::vector<std::string> selections_;
    std::string selected_;
};

} // namespace app
