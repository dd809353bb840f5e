/*
 * Drives the music and effects toggles by pointer and checks three things together: the frame each
 * toggle shows, the flags it reports and what the sound manager and mixer really do. The fixture
 * puts the toggle art in the library before building the buttons, because they take their clips
 * from it. A click travels from the stage to a toggle and on to the manager, and a handler notes
 * each change of the effects switch. The last tests cover the toggles' place among the stage's
 * children and a library that lacks one symbol.
 */
#include "engine/gui/SoundButton.h"

#include "art/sound/SoundToggleArt.h"
#include "game/sound/SoundFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The two toggles on a bare stage over a sound manager on the null device; the pointer is driven
// through the stage, as the player would.
class SoundButtonTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        library.addAll(art::soundToggleSymbols());
        start();
        manager->setSoundChangeHandler([this](bool on) { soundChanges.push_back(on); });
        buttons = std::make_unique<SoundButton>(*stage, library);
        // The accessors below dereference these pointers, so a missing toggle has to end the test
        // here.
        ASSERT_TRUE(buttons->musicButton() && buttons->soundButton());
    }

    display::MovieClip& music() { return *buttons->musicButton(); }
    display::MovieClip& effects() { return *buttons->soundButton(); }

    // Aims at the middle of the bounds in stage coordinates, so the toggles' position and 0.55
    // scale are already accounted for.
    void pointAt(display::DisplayObject& o) {
        const display::Rectangle r = o.getBounds(stage.get());
        stage->mouseMove(r.x + r.width / 2, r.y + r.height / 2);
    }
    void pointAway() { stage->mouseMove(300, 300); }
    // Moves onto the toggle before pressing, so the hover look comes first as with a real mouse.
    // The bounds are read again after the move because hovering changes the frame.
    void click(display::DisplayObject& o) {
        pointAt(o);
        const display::Rectangle r = o.getBounds(stage.get());
        stage->mouseDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->mouseUp(r.x + r.width / 2, r.y + r.height / 2);
    }

    // Declared before the buttons, which are built on a reference to it: members are destroyed in
    // reverse order, so the buttons go first.
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(700, 525);
    std::unique_ptr<SoundButton> buttons;
    // What the manager's change handler was told, in order. Only the effects toggle adds to it;
    // the music toggle leaves it empty.
    std::vector<bool> soundChanges;
};

TEST_F(SoundButtonTest, BothTogglesStandScaledInTheTopRightCornerOnTheirFirstLook) {
    ASSERT_EQ(stage->numChildren(), 2);
    EXPECT_EQ(stage->getChildAt(0).get(), &music());
    EXPECT_EQ(stage->getChildAt(1).get(), &effects());
    EXPECT_DOUBLE_EQ(music().x(), 627);
    EXPECT_DOUBLE_EQ(music().y(), 26);
    EXPECT_DOUBLE_EQ(effects().x(), 627 + music().width() + 5);
    EXPECT_DOUBLE_EQ(effects().y(), 26);
    for (display::MovieClip* t : {&music(), &effects()}) {
        EXPECT_DOUBLE_EQ(t->scaleX(), 0.55);
        EXPECT_DOUBLE_EQ(t->scaleY(), 0.55);
        EXPECT_EQ(t->currentFrame(), SoundButton::ON);
        EXPECT_TRUE(t->showsHandCursor());
        // Wholly on the stage, and not on top of each other.
        const display::Rectangle r = t->getBounds(stage.get());
        EXPECT_LE(r.x + r.width, 700);
        EXPECT_GE(r.y, 0);
    }
    // Compares the drawn edges, since x alone does not tell how far the art reaches to either
    // side.
    EXPECT_LT(music().getBounds(stage.get()).x + music().getBounds(stage.get()).width,
              effects().getBounds(stage.get()).x);
}

TEST_F(SoundButtonTest, TheMusicToggleSilencesTheTrackAndResumesItWhereItStopped) {
    // Lets the track get some way in, so that resuming can be told from starting over at zero.
    advance(500);
    ASSERT_EQ(playingTrack(), 0);
    const double stoppedAt = position();

    pointAt(music());
    EXPECT_EQ(music().currentFrame(), SoundButton::ON_HOVER);
    click(music());
    // The off look, though the pointer is still over it.
    EXPECT_EQ(music().currentFrame(), SoundButton::OFF);
    EXPECT_FALSE(buttons->musicOn());
    EXPECT_FALSE(manager->musicOn());
    EXPECT_EQ(manager->currentChannel(), nullptr);
    EXPECT_EQ(mixer->busyChannels(), 0);
    // A click leaves the plain off look under the pointer; the hover look needs the pointer to
    // leave and enter again.
    pointAway();
    EXPECT_EQ(music().currentFrame(), SoundButton::OFF);
    pointAt(music());
    EXPECT_EQ(music().currentFrame(), SoundButton::OFF_HOVER);

    advance(1000); // silence passes without moving the track on
    click(music());
    EXPECT_EQ(music().currentFrame(), SoundButton::ON);
    EXPECT_TRUE(manager->musicOn());
    EXPECT_EQ(playingTrack(), 0);
    // One DTIME_MS step past the stop, within 1 ms. A restart would lose the 500 ms already
    // played, and a track running on in silence would be about 1000 ms too far.
    EXPECT_NEAR(position(), stoppedAt + SoundManager::DTIME_MS, 1);
    pointAway();
    EXPECT_EQ(music().currentFrame(), SoundButton::ON);
    // The effects toggle was never touched.
    EXPECT_EQ(effects().currentFrame(), SoundButton::ON);
    EXPECT_TRUE(soundChanges.empty());
}

TEST_F(SoundButtonTest, TheEffectsToggleStopsEveryEffectAndRefusesNewOnesUntilItIsOnAgain) {
    // One looping and one single effect, because switching off must end both kinds. The test keeps
    // its own pointers, so it can still ask them afterwards.
    auto loop = manager->addFx("FireSound", 2);
    ASSERT_TRUE(loop);
    loop->enableLoop();
    auto once = manager->addFx("SwitchSound");
    ASSERT_TRUE(once);

    click(effects());
    EXPECT_EQ(effects().currentFrame(), SoundButton::OFF);
    EXPECT_FALSE(buttons->soundOn());
    EXPECT_FALSE(manager->fxOn());
    EXPECT_FALSE(loop->isLive());
    EXPECT_FALSE(once->isLive());
    // While effects are off, a request gives a null pointer and leaves no channel behind, so
    // callers have to check the result.
    EXPECT_EQ(manager->addFx("SwitchSound"), nullptr);
    EXPECT_TRUE(manager->fxChannels().empty());
    // The music plays on.
    EXPECT_EQ(playingTrack(), 0);
    EXPECT_TRUE(manager->currentChannel());
    pointAway();
    pointAt(effects());
    EXPECT_EQ(effects().currentFrame(), SoundButton::OFF_HOVER);

    click(effects());
    EXPECT_EQ(effects().currentFrame(), SoundButton::ON);
    EXPECT_TRUE(manager->fxOn());
    // A destroyed loop does not come back by itself; new effects play again.
    advance(400);
    EXPECT_FALSE(loop->isLive());
    EXPECT_TRUE(manager->addFx("SwitchSound"));
    // One entry for each click; the refused effect in between reported nothing.
    EXPECT_EQ(soundChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(music().currentFrame(), SoundButton::ON);
}

TEST_F(SoundButtonTest, ReloadPutsBothTogglesBackOnTopInTheirOrder) {
    // The new sprite lands at index 2, above both toggles; reload leaves it at 0 with the toggles
    // at 1 and 2.
    auto level = std::make_shared<display::Sprite>();
    stage->addChild(level);
    buttons->reload();
    ASSERT_EQ(stage->numChildren(), 3);
    EXPECT_EQ(stage->getChildAt(1).get(), &music());
    EXPECT_EQ(stage->getChildAt(2).get(), &effects());

    // A toggle someone took off comes back rather than being lost for the rest of the run.
    music().removeFromParent();
    // With music off, the stage holds the level, the effects toggle and this sprite. Reload adds
    // music again and lifts both, giving four children with the toggles at 2 and 3.
    stage->addChild(std::make_shared<display::Sprite>());
    buttons->reload();
    ASSERT_EQ(stage->numChildren(), 4);
    EXPECT_EQ(stage->getChildAt(2).get(), &music());
    EXPECT_EQ(stage->getChildAt(3).get(), &effects());
}

TEST_F(SoundButtonTest, WithoutItsArtAToggleIsLeftOutAndTheOtherStillWorks) {
    // Takes the fixture's toggles off the stage, so the single child counted later can only be the
    // partial set's.
    buttons.reset();
    EXPECT_EQ(stage->numChildren(), 0);
    art::Library musicOnly;
    for (auto& d : art::soundToggleSymbols())
        if (d.name == "MusicButtonSprite") musicOnly.add(std::move(d));
    ::testing::internal::CaptureStderr();
    SoundButton partial(*stage, musicOnly);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("SoundButtonSprite"), std::string::npos);
    EXPECT_EQ(partial.soundButton(), nullptr);
    ASSERT_TRUE(partial.musicButton());
    EXPECT_EQ(stage->numChildren(), 1);
    partial.reload();
    // There is no clip to redraw here, yet the click must still switch the manager.
    partial.clickSound();
    EXPECT_FALSE(manager->fxOn());
    partial.clickMusic();
    EXPECT_FALSE(manager->musicOn());
    EXPECT_EQ(partial.musicButton()->currentFrame(), SoundButton::OFF);
}

} // namespace
