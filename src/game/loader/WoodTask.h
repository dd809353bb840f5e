#pragma once
#include "game/loader/AsyncTask.h"
#include "game/loader/GameDataStore.h"

#include <memory>

namespace art {
class Library;
}
namespace display {
class MovieClip;
}

// Captures the clip states of the five wooden-block symbols, one state per step: each top-level
// frame of a symbol is a state whose animation is the timeline clip at child index 0, captured with
// nested stepping, not trimmed, padded by 4. A symbol's list of sets is appended to
// GameDataStore::woods once its last state is done.
class WoodTask : public AsyncTask {
  public:
    static constexpr const char* SYMBOLS[] = {"WoodRectSprite", "WoodRectLargeSprite", "WoodCircleSprite",
                                              "WoodenBoxSprite", "WoodTriangleSprite"};
    static constexpr int SYMBOL_COUNT = 5;

    // The library must outlive the task.
    explicit WoodTask(const art::Library& library);
    WoodTask();

    void doStep() override;

  private:
    const art::Library& library_;
    int symbol_ = 0; // index into SYMBOLS of the symbol being captured
    int frame_ = 1;  // its top-level frame (the state) that the next step captures
    std::shared_ptr<display::MovieClip> instance_;
    GameDataStore::FrameSets sets_;
};
