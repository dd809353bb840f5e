#pragma once
#include <string>

class ArtCache;

namespace app {
class NativeCursors;
}

// Owns the mouse pointer: registers the game's four native cursors from the art cache and switches
// between them on request, with one timed step of its own (the closing fist turns into the closed
// fist 7 updates later). While the editor's test level is the current level every request is ignored.
class CursorManager {
  public:
    static constexpr const char* STATIC = "static";
    static constexpr const char* GRAB = "grab";
    static constexpr const char* FIST = "fist";
    static constexpr const char* FIST_END = "fist_end";
    // The runtime's automatic cursor.
    static constexpr const char* DEFAULT = "auto";

    static constexpr double PICTURES_PER_SECOND = 30;
    static constexpr int HOT_X = 5;
    static constexpr int HOT_Y = 15;
    static constexpr int FIST_UPDATES = 7;
    // The closed fist is this frame of the fist set alone.
    static constexpr int FIST_END_FRAME = 10;

    static CursorManager* instance;

    // The art cache must be complete (after initBds).
    CursorManager(app::NativeCursors& cursors, const ArtCache& cache);
    CursorManager(const CursorManager&) = delete;
    CursorManager& operator=(const CursorManager&) = delete;
    ~CursorManager();

    const std::string& state() const { return state_; }
    void setState(const std::string& name);
    // Once per frame.
    void update();
    int setFistIn() const { return setFistIn_; }

  private:
    app::NativeCursors& cursors_;
    std::string state_;
    int setFistIn_ = -1;
};
