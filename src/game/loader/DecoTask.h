#pragma once
#include "game/loader/AsyncTask.h"

namespace art {
class Library;
}

// Captures the fourteen decorations DecoSprite1 to DecoSprite14, one per step: the animation of the
// timeline clip at child index 0, darkened (colours x 0.85 and a colour adjustment of brightness
// -10, contrast -10), with nested stepping, not trimmed, no padding. Each set is appended to
// GameDataStore::decorations.
class DecoTask : public AsyncTask {
  public:
    static constexpr int COUNT = 14;
    static constexpr double DARKEN = 0.85;

    // The library must outlive the task.
    explicit DecoTask(const art::Library& library);
    DecoTask();

    void doStep() override;

  private:
    const art::Library& library_;
    int next_ = 0; // the decoration the next step captures, 0 for DecoSprite1
};
