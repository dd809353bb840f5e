/*
 * Keeps a log in place of switching screens: each override appends its own name to one public list
 * and does nothing more, so a test can compare both which switches were asked for and in what
 * order. The list grows for the object's whole lifetime, so a test interested in a later step has
 * to clear it or look at its tail.
 */
#pragma once
#include "engine/Navigation.h"

#include <string>
#include <vector>

// The application root's switches, recorded by name in the order asked for.
class FakeNavigation : public Navigation {
  public:
    std::vector<std::string> calls;

    // The one entry that carries its argument: loadLevel(3) is logged as "loadLevel 3", with a
    // single space, and must be matched as that whole string.
    void loadLevel(int levelIndex) override { calls.push_back("loadLevel " + std::to_string(levelIndex)); }
    // The event is left unnamed and unread, here and below, so a test may pass nullptr.
    void retryLevel(display::Event*) override { calls.push_back("retryLevel"); }
    void loadNextLevel(display::Event*) override { calls.push_back("loadNextLevel"); }
    void clearLevel() override { calls.push_back("clearLevel"); }
    void loadMainMenu(display::Event*) override { calls.push_back("loadMainMenu"); }
    void loadMainMenuFromMenu(display::Event*) override { calls.push_back("loadMainMenuFromMenu"); }
    void loadIntroMenu(display::Event*) override { calls.push_back("loadIntroMenu"); }
    void loadOutroMenu(display::Event*) override { calls.push_back("loadOutroMenu"); }
    void loadLevelChooseMenu(display::Event*) override { calls.push_back("loadLevelChooseMenu"); }
    void loadAchievementMenu(display::Event*) override { calls.push_back("loadAchievementMenu"); }
    void loadCredits(display::Event*) override { calls.push_back("loadCredits"); }
    void loadNextLevelMenu() override { calls.push_back("loadNextLevelMenu"); }
    void loadRetryMenu() override { calls.push_back("loadRetryMenu"); }
    void loadEditor(display::Event*) override { calls.push_back("loadEditor"); }
    void showPauseMenu() override { calls.push_back("showPauseMenu"); }
    void closeCurrentMenu() override { calls.push_back("closeCurrentMenu"); }
    void moreGames(display::Event*) override { calls.push_back("moreGames"); }
    void openWalkthrough(display::Event*) override { calls.push_back("openWalkthrough"); }
    void mailto(display::Event*) override { calls.push_back("mailto"); }
};
