/*
 * Drives a SoundManager through simulated playback time and tween updates, and checks which track
 * plays, from which position and at which volume. The tests share one rule: a mode switch plays
 * the track at a running index, modulo the three tracks, and leaves the index one higher.
 * Switching the music off instead leaves a resume point in pauseChannel and pausePos, which
 * switching on uses up and a mode switch discards; -1 in both means there is none.
 */
#include "SoundFixture.h"

#include <cmath>

namespace {

using Music = SoundFixture;

// The fade-in of every started track: 0.001 to 0.7 in 0.3 s, easing out.
void expectFadeIn(SoundFixture& f) {
    // Call this right after a start, before any tween update, because the first check wants the
    // untouched starting volume. At half time a quadratic ease-out has covered 1 - 0.5 * 0.5 =
    // 0.75 of the 0.699 range, so the volume is then 0.52525.
    EXPECT_DOUBLE_EQ(f.manager->volume(), 0.001);
    f.tweens.update(0.15);
    EXPECT_NEAR(f.manager->volume(), 0.001 + 0.699 * 0.75, 1e-9);
    f.tweens.update(0.15);
    EXPECT_DOUBLE_EQ(f.manager->volume(), 0.7);
}

} // namespace

TEST_F(Music, TheManagerStartsTheMenuMusicAndIsTheInstance) {
    EXPECT_EQ(SoundManager::instance(), nullptr);
    start();
    EXPECT_EQ(SoundManager::instance(), manager.get());
    EXPECT_TRUE(manager->isMenu());
    EXPECT_TRUE(manager->musicOn());
    EXPECT_TRUE(manager->fxOn());
    EXPECT_EQ(playingTrack(), 0);
    // The index names the track to play next, so it is already 1 while track 0 runs.
    EXPECT_EQ(manager->currentSoundIndex(), 1);
    EXPECT_DOUBLE_EQ(position(), 50);
    expectFadeIn(*this);

    // Holding the handle lets the test query the channel after the manager is gone. Destroying the
    // manager has to stop the music as well as clear the instance pointer.
    auto channel = manager->currentChannel();
    manager.reset();
    EXPECT_EQ(SoundManager::instance(), nullptr);
    EXPECT_FALSE(channel->playing());
}

TEST_F(Music, ModeSwitchesPlayTheTracksInTurn) {
    start();
    const auto first = manager->currentChannel();
    // The intro, then the main menu: the same mode keeps track 1 running.
    manager->setRandomSound(true);
    EXPECT_EQ(manager->currentChannel(), first);

    struct Step {
        bool menu;
        int track;
    };
    // The index is 1 after start(), so the four switches play 1, 2, then wrap to 0 and 1. Menu and
    // level share this one sequence: the mode decides when a track changes, not which track comes.
    for (Step s : {Step{false, 1}, Step{true, 2}, Step{false, 0}, Step{true, 1}}) {
        SCOPED_TRACE(s.track);
        advance(300);
        auto before = manager->currentChannel();
        manager->setRandomSound(s.menu);
        EXPECT_FALSE(before->playing()) << "the old track stops at once";
        EXPECT_EQ(manager->isMenu(), s.menu);
        EXPECT_EQ(playingTrack(), s.track);
        EXPECT_DOUBLE_EQ(position(), 50);
        expectFadeIn(*this);
    }
    // The music toggle forces a restart within the same mode: the next track.
    manager->setRandomSound(true, true);
    EXPECT_EQ(playingTrack(), 2);
    // Six tracks have been started by now; one busy channel shows that the replaced ones gave
    // theirs back.
    EXPECT_EQ(mixer->busyChannels(), 1);
}

TEST_F(Music, AnEndedTrackIsFollowedByARandomOneAtFullVolume) {
    struct Case {
        int draw, track;
    };
    for (Case c : {Case{0, 0}, Case{4, 1}, Case{998, 2}, Case{999, 0}}) {
        SCOPED_TRACE(c.draw);
        start();
        tweens.update(0.3);
        // The draw is reduced modulo the three tracks: 4 gives 1, 998 gives 2 and 999 gives 0.
        draws = {c.draw};
        advance(TRACK_MS);
        EXPECT_EQ(playingTrack(), c.track);
        EXPECT_DOUBLE_EQ(position(), 50);
        EXPECT_DOUBLE_EQ(manager->volume(), 1.0);
        tweens.update(0.3);
        EXPECT_DOUBLE_EQ(manager->volume(), 1.0) << "no fade after a track end";
        // The index keeps the unreduced draw plus one. After a draw of 998 it is 999, so the mode
        // switch below plays 999 % 3 = 0.
        EXPECT_EQ(manager->currentSoundIndex(), c.draw + 1);
        // A later mode switch goes on with the track after it.
        manager->setRandomSound(false);
        EXPECT_EQ(playingTrack(), (c.track + 1) % 3);
        manager.reset();
    }
}

TEST_F(Music, MusicOffAndOnResumesTheTrackWhereItStopped) {
    start();
    advance(500);
    manager->switchMusic(false);
    EXPECT_FALSE(manager->musicOn());
    EXPECT_EQ(manager->currentChannel(), nullptr);
    EXPECT_EQ(manager->pauseChannel(), 0);
    // The resume point is the 50 ms start offset plus the 500 ms played. The 100 ms that pass
    // while the music is off do not move it.
    EXPECT_DOUBLE_EQ(manager->pausePos(), 550);
    advance(100);
    EXPECT_EQ(mixer->busyChannels(), 0);

    manager->switchMusic(true);
    EXPECT_EQ(playingTrack(), 0);
    // Resuming skips the same 50 ms as a fresh start: 550 + 50 = 600.
    EXPECT_DOUBLE_EQ(position(), 600);
    EXPECT_EQ(manager->pauseChannel(), -1);
    EXPECT_EQ(manager->pausePos(), -1);
    expectFadeIn(*this);
}

TEST_F(Music, ModeSwitchesWhileMusicIsOffMoveOnSilently) {
    // Off during menu track 1, a level loaded, then on: track 3 from its start.
    start();
    advance(500);
    manager->switchMusic(false);
    // The switch uses up track 1 without sounding it: the index goes from 1 to 2, and the resume
    // point in track 0 is dropped.
    manager->setRandomSound(false);
    EXPECT_EQ(manager->currentChannel(), nullptr);
    EXPECT_EQ(mixer->busyChannels(), 0);
    EXPECT_EQ(manager->pauseChannel(), -1);
    EXPECT_EQ(manager->pausePos(), -1);
    EXPECT_EQ(manager->currentSoundIndex(), 2);
    manager->switchMusic(true);
    EXPECT_EQ(playingTrack(), 2);
    EXPECT_DOUBLE_EQ(position(), 50);
}

TEST_F(Music, MusicOffAndOnAfterATrackEndResumesTheFollowUp) {
    start();
    draws = {4};
    advance(TRACK_MS);
    ASSERT_EQ(playingTrack(), 1);
    advance(250);
    manager->switchMusic(false);
    EXPECT_EQ(manager->pauseChannel(), 1);
    manager->switchMusic(true);
    EXPECT_EQ(playingTrack(), 1);
    // The follow-up began at 50 ms and ran for 250 ms, so it stopped at 300 and resumes at 350.
    EXPECT_DOUBLE_EQ(position(), 350);
    expectFadeIn(*this);
}

TEST_F(Music, AResumePointPastATracksEndCarriesOnFromItsStart) {
    start();
    // 1930 ms in, the track is at 1980 ms of 2000: resuming 50 ms later falls past its end.
    advance(1930);
    manager->switchMusic(false);
    ASSERT_DOUBLE_EQ(manager->pausePos(), 1980);
    manager->switchMusic(true);
    ASSERT_NE(manager->currentChannel(), nullptr);
    EXPECT_EQ(playingTrack(), 0);
    // 1980 + 50 = 2030 lies past the 2000 ms track, so the position wraps to 30. An unwrapped
    // offset would be past the end, where the mixer refuses to start a sound.
    EXPECT_NEAR(position(), 30, 0.05);
}

TEST_F(Music, VolumeZeroStopsTheChannelButKeepsIt) {
    start();
    auto channel = manager->currentChannel();
    manager->setVolume(0.4);
    EXPECT_DOUBLE_EQ(manager->volume(), 0.4);
    manager->setVolume(0);
    EXPECT_EQ(manager->currentChannel(), channel);
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(manager->volume(), 0);
}

TEST_F(Music, NoChannelForTheMusicIsNotAFailure) {
    // No sound device: nothing plays, and nothing breaks.
    openMixer(true);
    start();
    EXPECT_EQ(manager->currentChannel(), nullptr);
    EXPECT_EQ(manager->currentSound(), nullptr);
    EXPECT_EQ(manager->volume(), 0);
    manager->setVolume(0.5);
    tweens.update(0.3);
    manager->setRandomSound(false);
    manager->switchMusic(false);
    EXPECT_EQ(manager->pauseChannel(), -1);
    manager->switchMusic(true);
    EXPECT_EQ(manager->currentChannel(), nullptr);
    // Starts that get no channel still move the index: to 1 in start(), to 2 at the level switch
    // and to 3 when the music comes back on.
    EXPECT_EQ(manager->currentSoundIndex(), 3);
}

TEST_F(Music, ATrackEndWithoutAFollowUpChannelLeavesTheMusicSilentUntilTheNextSwitch) {
    // The second track cannot be made: the random follow-up gets no channel.
    art::Library broken;
    broken.add(sound("SoundTrack1", TRACK_MS, 1000));
    broken.add(sound("SoundTrack3", TRACK_MS, 3000));
    manager = std::make_unique<SoundManager>(
        *mixer, tweens, [](int) { return 1; }, broken);
    // A track the library lacks is an empty sound, not a null pointer, so it can still be asked
    // for its frame count.
    EXPECT_EQ(manager->track(1)->frameCount(), 0u);
    advance(TRACK_MS);
    EXPECT_EQ(manager->currentChannel(), nullptr);
    EXPECT_EQ(manager->currentSound(), nullptr);
    EXPECT_EQ(manager->currentSoundIndex(), 2);
    // Without a channel there is nothing to resume, so off and on acts as a fresh start at index
    // 2.
    manager->switchMusic(false);
    manager->switchMusic(true);
    EXPECT_EQ(playingTrack(), 2);
}
