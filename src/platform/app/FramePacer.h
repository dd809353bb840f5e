#pragma once
#include <cstdint>

namespace app {

// Keeps a loop at a fixed rate whatever the display's refresh: each frame has a due time on a
// fixed grid; a loop that fell far behind (a debugger stop, a suspended laptop) restarts the
// grid instead of rushing through the missed frames.
class FramePacer {
  public:
    explicit FramePacer(double frameMs, double nowMs) : frameMs_(frameMs), due_(nowMs) {}
    // Milliseconds to wait before the next frame may start; 0 when it is due.
    double waitMs(double nowMs) const { return due_ > nowMs ? due_ - nowMs : 0; }
    // Marks the start of a frame at nowMs and schedules the next one.
    void frameStarted(double nowMs) {
        due_ += frameMs_;
        if (nowMs - due_ > frameMs_ * MAX_BEHIND_FRAMES) due_ = nowMs + frameMs_;
    }

  private:
    static constexpr int MAX_BEHIND_FRAMES = 5;
    double frameMs_;
    double due_;
};

} // namespace app
