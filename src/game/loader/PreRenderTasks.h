#pragma once
#include "game/loader/AsyncTask.h"

#include <memory>
#include <string>
#include <vector>

namespace art {
class Library;
}

// The pre-render screen's queue: six MonsterTasks (MonsterSprite1 to 6, looks 0 to 5), WoodTask,
// LiquidFireTask, a TeleportTask of TeleportSprite1 and one of TeleportSprite2, and DecoTask, in
// this order, which fixes the order of the entries of monsters and portals. The symbol instances
// the tasks capture are made here.
class PreRenderTasks {
  public:
    PreRenderTasks() = delete;

    // The loader's budget per frame: three frames at 30 frames a second.
    static constexpr double MAX_DELAY = 3 * 1000.0 / 30;
    static constexpr int MONSTER_LOOKS = 6;

    // The linkage names the tasks capture.
    static std::vector<std::string> symbolNames();

    // The library must outlive the tasks.
    static std::vector<std::unique_ptr<AsyncTask>> create(const art::Library& library);
    static std::vector<std::unique_ptr<AsyncTask>> create();
};
