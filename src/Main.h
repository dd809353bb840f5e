#pragma once
#include "MainServices.h"
#include "engine/GameProgress.h"
#include "engine/Navigation.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Vec2.h"
#include "platform/system/Timer.h"

#include <memory>
#include <string>
#include <vector>

class AchievementManager;
class ArtCache;
class CursorManager;
class ExplosionManager;
class Level;
class MenuManager;
class PreloaderGeneratingMenu;
class SoundButton;
class SoundManager;

namespace display {
class Event;
class MovieClip;
} // namespace display
namespace physics {
class World;
}
namespace sys {
class Analytics;
class LocalStore;
} // namespace sys

// The application root of the run. It builds the art cache behind the pre-render screen, creates
// every long-lived service when the player continues, runs the frame loop with its error trap, owns
// the physics world, the current level and the progress record's values, and offers the level and
// screen switches that screens, levels and the editor call (through Navigation), and the player's
// progress as the screens read and keep it (GameProgress).
class Main : public display::Sprite, public Navigation, public GameProgress {
  public:
    static constexpr physics::Vec2 GRAVITY{0.0, 300.0};
    static constexpr const char* gameName = "Guzzlewump_0.9915";
    static constexpr int PLAY_TIME_MS = 60000;
    // A level rebuilt after an error that fails again within this many updates is given up. With
    // strictLevelErrors in the run's context the error is not trapped at all.
    static constexpr int REBUILT_GRACE_UPDATES = 30;

    static Main* instance;
    // Indices 0 to 34 with stars; 35 until the first count at start-up.
    static int numberOfCompletedLevels;

    // Creates the pre-render screen over the loader art; the frame loop starts once Main is on the stage.
    // The run's shared services (RunContext) must be installed before Main is made.
    Main(std::shared_ptr<display::MovieClip> loaderArt, MainServices services);
    ~Main() override;

    void init();
    void initGame();
    void update();

    void loadData();
    // False when the record could not be written (reported on standard error) or this run keeps none.
    bool saveData() override;
    void updateNumberOfCompletedLevels() override;
    double totalStars() const override;
    std::vector<double>& scores() override { return scoreArray; }
    int completedLevels() const override { return numberOfCompletedLevels; }

    // Level and screen switches; an event argument, when given, is ignored.
    void loadLevel(int levelIndex = 0) override;
    void retryLevel(display::Event* = nullptr) override;
    void loadNextLevel(display::Event* = nullptr) override;
    void clearLevel() override;
    void loadMainMenu(display::Event* = nullptr) override;
    void loadMainMenuFromMenu(display::Event* = nullptr) override;
    void loadIntroMenu(display::Event* = nullptr) override;
    // Straight into a level, once the game has started (a level played from a file): the sound manager
    // and the sound toggles as the intro would make them, then loadLevel, which closes the splash.
    void playLevel(int levelIndex);
    void loadOutroMenu(display::Event* = nullptr) override;
    void loadLevelChooseMenu(display::Event* = nullptr) override;
    void loadAchievementMenu(display::Event* = nullptr) override;
    void loadCredits(display::Event* = nullptr) override;
    void loadNextLevelMenu() override;
    void loadRetryMenu() override;
    void loadEditor(display::Event* = nullptr) override;
    void showPauseMenu() override;
    void closeCurrentMenu() override;

    void moreGames(display::Event* = nullptr) override;
    void openWalkthrough(display::Event* = nullptr) override;
    void mailto(display::Event* = nullptr) override;

    std::unique_ptr<physics::World> world;
    std::shared_ptr<Level> level;
    int currentLevel = 0;
    std::vector<double> scoreArray;
    std::unique_ptr<MenuManager> menuManager;
    std::unique_ptr<AchievementManager> achievementManager;

    CursorManager* cursorManager() const { return cursorManager_.get(); }
    ExplosionManager* explosionManager() const { return explosionManager_.get(); }
    PreloaderGeneratingMenu* preRenderScreen() const { return preRender_.get(); }
    // The music and effects toggles; none until the intro is first shown.
    SoundButton* soundButtons() const { return soundButton_.get(); }
    // True once initGame has run.
    bool gameStarted() const { return started_; }
    // True once the progress record has been read, so writing it loses nothing.
    bool recordLoaded() const { return record_ != nullptr; }

  private:
    void updateLevel();
    void levelFailed(const std::string& what);
    void menuMusic();
    void makeSoundManager();
    void showMenu(std::shared_ptr<class Menu> menu);

    MainServices services_;
    std::unique_ptr<ArtCache> artCache_;
    std::unique_ptr<PreloaderGeneratingMenu> preRender_;
    std::unique_ptr<sys::Analytics> analytics_;
    std::unique_ptr<ExplosionManager> explosionManager_;
    std::unique_ptr<CursorManager> cursorManager_;
    std::unique_ptr<SoundManager> soundManager_;
    std::unique_ptr<SoundButton> soundButton_;
    std::unique_ptr<sys::LocalStore> record_;
    sys::Timer playTimer_;
    std::weak_ptr<display::DisplayObject> frameSource_;
    display::ListenerId addedListener_ = 0, frameListener_ = 0;
    bool started_ = false;
    // The level the error trap built, and how many updates it has run since.
    std::weak_ptr<Level> rebuilt_;
    int rebuiltUpdates_ = 0;
};
