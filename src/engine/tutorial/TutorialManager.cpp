/*
 * Turns a fixed table of hints into the Tutorial of a level. Each row pairs a clip's name with
 * plain functions that say when the hint ends and, for some, when it shows. Those functions are
 * polled while the hint is on, and they read the run context's tutorial flags or the current level
 * afresh at each call, so nothing is cached here.
 */
#include "engine/tutorial/TutorialManager.h"

#include "art/Library.h"
#include "engine/RunContext.h"
#include "engine/level/Level.h"
#include "engine/tutorial/Tutorial.h"
#include "engine/tutorial/TutorialAction.h"
#include "platform/display/MovieClip.h"

#include <vector>

namespace {

const TutorialFlags& flags() {
    return RunContext::current().tutorialFlags;
}

// A row of the table; a null `shows` sets no condition on visibility. On level 0, for instance,
// Tutorial21n is on until a flow is enabled; Tutorial22n then follows, is visible only while a
// flow is enabled, and does not end, since its `ends` is none.
struct Hint {
    int levelIndex;
    const char* art;
    bool (*ends)();
    bool (*shows)();
};

// In the order the hints come up within each level.
const Hint HINTS[] = {
    {0, "Tutorial21n", &TutorialManager::hasShootFlow, nullptr},
    {0, "Tutorial22n", &TutorialManager::none, &TutorialManager::hasShootFlow},
    {1, "Tutorial11", &TutorialManager::candleClicked, nullptr},
    {1, "Tutorial12", &TutorialManager::winLevel, &TutorialManager::monsterFeed},
    {2, "Tutorial31n", &TutorialManager::jumpPushed, nullptr},
    {3, "Tutorial41n", &TutorialManager::propellerOrFlow, nullptr},
    {5, "Tutorial23n", &TutorialManager::magnetClicked, nullptr},
    {6, "Tutorial31", &TutorialManager::hasDragBlock, nullptr},
    {6, "Tutorial32", &TutorialManager::hasShootFlow, nullptr},
    {8, "Tutorial91", &TutorialManager::fireOrPusherClicked, nullptr},
    {10, "Tutorial111", &TutorialManager::fireOrPusherClicked, nullptr},
};

} // namespace

std::shared_ptr<Tutorial> TutorialManager::getTutorial(int levelIndex) {
    std::vector<std::shared_ptr<TutorialAction>> actions;
    // Rows are taken in table order, so a level's rows must stand in the order its hints come up;
    // rows of different levels do not affect each other.
    for (const Hint& h : HINTS) {
        if (h.levelIndex != levelIndex) continue;
        actions.push_back(std::make_shared<TutorialAction>(art::Library::instance().createClip(h.art), h.ends,
                                                           h.shows ? TutorialAction::Condition(h.shows)
                                                                   : TutorialAction::Condition()));
    }
    // Tutorial needs at least one hint, so a level without rows gets a null pointer, which the
    // caller must expect.
    if (actions.empty()) return nullptr;
    return std::make_shared<Tutorial>(std::move(actions));
}

bool TutorialManager::hasShootFlow() {
    // This is a count and not a latch: with two flows on, switching one off leaves it at 1 and the
    // answer stays true.
    return flags().flowsEnabled > 0;
}

bool TutorialManager::none() {
    return false;
}

bool TutorialManager::candleClicked() {
    return flags().candleClicked;
}

bool TutorialManager::jumpPushed() {
    return flags().jumpClicked;
}

bool TutorialManager::propellerClicked() {
    return flags().propellerClicked;
}

bool TutorialManager::magnetClicked() {
    return flags().magnetClicked;
}

bool TutorialManager::hasDragBlock() {
    return flags().blockDragged;
}

bool TutorialManager::monsterFeed() {
    return flags().monsterFed;
}

bool TutorialManager::winLevel() {
    // Without a current level the answer is false, so the hint that waits for the win just stays.
    return Level::instance && Level::instance->isWin();
}

bool TutorialManager::propellerOrFlow() {
    return hasShootFlow() || propellerClicked();
}

bool TutorialManager::fireOrPusherClicked() {
    // Any one of four actions is enough; clicking a magnet or switching on a flow does not count.
    return candleClicked() || jumpPushed() || propellerClicked() || hasDragBlock();
}
