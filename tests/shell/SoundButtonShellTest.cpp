#include "engine/gui/SoundButton.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/MenuManager.h"
#include "game/sound/SoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/display/Sprite.h"
#include "platform/xml/Element.h"
#include "shell/ShellHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A level that only records what the effects toggle tells it.
class ListeningLevel : public Level {
  public:
    using Level::Level;
    void onSoundChange(bool on) override { heard.push_back(on); }
    std::vector<bool> heard;
};

// The shell with sound on the null device, past the splash: the intro is showing.
class SoundButtonShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto d = std::make_unique<audio::NullAudioDevice>();
        mixer = std::make_unique<audio::Mixer>(std::move(d));
        h.createLevel = [this](int index) {
            auto level = std::make_shared<ListeningLevel>(index, xml::Element("LEVEL"));
            levels.push_back(level);
            return level;
        };
        // Main as the harness makes it, with a mixer among its services.
        h.art = art::Library::instance().createClip("PreloaderSprite");
        h.stage->addChild(h.art);
        h.continueButton()->setVisible(false);
        MainServices s = h.services();
        s.mixer = mixer.get();
        h.main = std::make_shared<Main>(h.art, s);
        h.stage->addChild(h.main);
        h.startGame();
        h.passSplash();
        ASSERT_TRUE(sound());
        ASSERT_TRUE(toggles());
    }

    SoundManager* sound() { return SoundManager::instance(); }
    SoundButton* toggles() { return h.main->soundButtons(); }
    int playingTrack() {
        for (int i = 0; i < SoundManager::TRACK_COUNT; ++i)
            if (sound()->currentSound() && sound()->currentSound() == sound()->track(i)) return i;
        return -1;
    }
    int togglesOnStage() {
        int n = 0;
        for (int i = 0; i < h.stage->numChildren(); ++i)
            if (h.stage->getChildAt(i)->name() == "MusicButtonSprite") ++n;
        return n;
    }
    // Lets the snapshot of a screen just hidden fade out from over the stage.
    void settle() {
        for (int i = 0; i < 20; ++i)
            h.frame();
    }
    // Both toggles are the stage's topmost children, music below effects.
    void expectTogglesOnTop() {
        settle();
        const int n = h.stage->numChildren();
        ASSERT_GE(n, 2);
        EXPECT_EQ(h.stage->getChildAt(n - 2), toggles()->musicButton());
        EXPECT_EQ(h.stage->getChildAt(n - 1), toggles()->soundButton());
    }

    std::unique_ptr<audio::Mixer> mixer; // outlives the shell's Main
    ShellHarness h;
    std::vector<std::shared_ptr<ListeningLevel>> levels;
};

TEST_F(SoundButtonShellTest, ThePairComesWithTheIntroOnceAndStaysAboveEachNewLevel) {
    EXPECT_TRUE(sound()->isMenu());
    EXPECT_EQ(playingTrack(), 0);
    EXPECT_EQ(togglesOnStage(), 1);
    expectTogglesOnTop();

    // From the intro to the main menu: the same mode keeps its track running.
    const auto channel = sound()->currentChannel();
    h.main->loadMainMenuFromMenu();
    EXPECT_EQ(sound()->currentChannel(), channel);
    EXPECT_EQ(togglesOnStage(), 1);

    // Something drawn onto the stage after the toggles does not cover them once a level loads.
    h.stage->addChild(std::make_shared<display::Sprite>());
    h.main->loadLevel(3);
    expectTogglesOnTop();
    EXPECT_FALSE(sound()->isMenu());
    EXPECT_EQ(playingTrack(), 1);

    h.main->loadMainMenu();
    EXPECT_TRUE(sound()->isMenu());
    EXPECT_EQ(playingTrack(), 2);
    EXPECT_EQ(togglesOnStage(), 1);
    h.main->retryLevel();
    expectTogglesOnTop();
    EXPECT_EQ(playingTrack(), 0);
}

// The toggles sit over the intro, which must leave their corner free: its picture frame (the
// slide and the wooden border round it, about 10 px) keeps clear of both.
TEST_F(SoundButtonShellTest, TheTogglesStandClearOfTheIntrosPictureFrame) {
    settle();
    auto intro = MenuManager::instance->introMenu->sprite;
    ASSERT_TRUE(intro);
    for (int i = 1; i <= 4; ++i) {
        auto slide = intro->getChildByName("slide" + std::to_string(i));
        ASSERT_TRUE(slide);
        const display::Rectangle frame = slide->getBounds(h.stage.get()).inflated(10, 10);
        for (display::DisplayObject* toggle : {toggles()->musicButton().get(), toggles()->soundButton().get()})
            EXPECT_FALSE(frame.intersects(toggle->getBounds(h.stage.get())))
                << "slide " << i << " " << frame << " meets " << toggle->getBounds(h.stage.get());
    }
}

TEST_F(SoundButtonShellTest, TheEffectsToggleReachesTheRunningLevel) {
    h.main->loadLevel(0);
    ASSERT_EQ(levels.size(), 1u);
    settle();
    h.click(*toggles()->soundButton());
    EXPECT_FALSE(sound()->fxOn());
    EXPECT_EQ(sound()->addFx("SwitchSound"), nullptr);
    h.click(*toggles()->soundButton());
    EXPECT_TRUE(sound()->fxOn());
    EXPECT_EQ(levels[0]->heard, (std::vector<bool>{false, true}));

    // With no level running the toggle only switches the manager.
    h.main->loadMainMenu();
    settle();
    h.click(*toggles()->soundButton());
    EXPECT_FALSE(sound()->fxOn());
    EXPECT_EQ(levels[0]->heard.size(), 2u);

    // The music toggle works from the menus as well.
    h.click(*toggles()->musicButton());
    EXPECT_FALSE(sound()->musicOn());
    EXPECT_EQ(sound()->currentChannel(), nullptr);
    h.click(*toggles()->musicButton());
    EXPECT_TRUE(sound()->musicOn());
    EXPECT_TRUE(sound()->currentChannel());
}

} // namespace
