/*
 * Builds the pre-render queue and, separately, the list of symbols it needs. The two must be
 * changed together: a symbol used in create() but absent from symbolNames() escapes the check for
 * missing symbols, and its absence shows only when a task or its clip is made.
 */
#include "game/loader/PreRenderTasks.h"

#include "art/Library.h"
#include "game/loader/DecoTask.h"
#include "game/loader/LiquidFireTask.h"
#include "game/loader/MonsterTask.h"
#include "game/loader/TeleportTask.h"
#include "game/loader/WoodTask.h"
#include "platform/display/MovieClip.h"

#include <string>

std::vector<std::unique_ptr<AsyncTask>> PreRenderTasks::create(const art::Library& library) {
    std::vector<std::unique_ptr<AsyncTask>> tasks;
    // Looks count from 0 but symbol names from 1, so look 0 captures MonsterSprite1.
    for (int look = 0; look < MONSTER_LOOKS; ++look)
        tasks.push_back(std::make_unique<MonsterTask>(
            library.createClip("MonsterSprite" + std::to_string(look + 1)), look));
    tasks.push_back(std::make_unique<WoodTask>(library));
    tasks.push_back(std::make_unique<LiquidFireTask>(library));
    tasks.push_back(std::make_unique<TeleportTask>(library.create("TeleportSprite1")));
    tasks.push_back(std::make_unique<TeleportTask>(library.create("TeleportSprite2")));
    tasks.push_back(std::make_unique<DecoTask>(library));
    return tasks;
}

std::vector<std::string> PreRenderTasks::symbolNames() {
    std::vector<std::string> names;
    for (int look = 1; look <= MONSTER_LOOKS; ++look)
        names.push_back("MonsterSprite" + std::to_string(look));
    // Wood, liquid and decoration names rest on the tasks' own constants, so a change there
    // carries over to this list.
    for (const char* wood : WoodTask::SYMBOLS)
        names.push_back(wood);
    names.push_back(LiquidFireTask::SYMBOL);
    names.push_back("TeleportSprite1");
    names.push_back("TeleportSprite2");
    for (int d = 1; d <= DecoTask::COUNT; ++d)
        names.push_back("DecoSprite" + std::to_string(d));
    return names;
}

std::vector<std::unique_ptr<AsyncTask>> PreRenderTasks::create() {
    return create(art::Library::instance());
}
