#include "art/Library.h"
#include "art/sound/SoundRecipe.h"
#include "platform/audio/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Every sound class the game plays by name.
const std::vector<std::string> MUSIC = {"SoundTrack1", "SoundTrack2", "SoundTrack3"};
const std::vector<std::string> ONE_SHOTS = {
    "MenuChangeSound", "WinSound",      "FailSound2",   "SlideSound",      "AchievementSound",
    "ExplosionSound",  "SwitchSound",   "FlameOnSound", "LiquidShotSound", "PusherSound",
    "ButtonSound2",    "TeleportSound", "HappySound",   "DeadSound",       "MonsterWave1",
    "MonsterWave2",    "MonsterWave3",  "MonsterWave9", "MonsterWave12"};
// The effects the game loops for as long as their cause lasts.
const std::vector<std::string> LOOPS = {"FlameLoop2Sound", "LiquidLoopSound",  "FireSound", "ElectroOnSound",
                                        "PropellerSound",  "MagnetLoop2Sound", "GulpSound", "SnoreSound"};

std::vector<float> channel(const audio::Sound& s, int c) {
    std::vector<float> out(s.frameCount());
    for (std::size_t f = 0; f < out.size(); ++f)
        out[f] = s.samples()[2 * f + c] / 32768.0f;
    return out;
}

double rms(const std::vector<float>& x, std::size_t from, std::size_t n) {
    double sum = 0;
    for (std::size_t i = from; i < from + n; ++i)
        sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(n));
}

// What a listener hears where a looping sound starts over: the jump from its last sample to its
// first, against the largest sample-to-sample step within 10 ms either side of the seam, and the
// level of the 50 ms before the seam against the 50 ms after it.
struct Seam {
    double jump = 0, largestStep = 0;
    double levelBefore = 0, levelAfter = 0;
};

Seam seamOf(const audio::Sound& s) {
    Seam seam;
    const std::size_t n = s.frameCount();
    const std::size_t near = audio::Sound::SAMPLE_RATE / 100, level = audio::Sound::SAMPLE_RATE / 20;
    for (int c = 0; c < 2; ++c) {
        const auto x = channel(s, c);
        seam.jump = std::max(seam.jump, double(std::fabs(x[0] - x[n - 1])));
        for (std::size_t i = 0; i + 1 < near; ++i) {
            seam.largestStep = std::max(seam.largestStep, double(std::fabs(x[i + 1] - x[i])));
            seam.largestStep = std::max(seam.largestStep, double(std::fabs(x[n - 1 - i] - x[n - 2 - i])));
        }
        seam.levelBefore = std::max(seam.levelBefore, rms(x, n - level, level));
        seam.levelAfter = std::max(seam.levelAfter, rms(x, 0, level));
    }
    return seam;
}

void expectSeamless(const audio::Sound& s, bool steadyLevel) {
    const Seam seam = seamOf(s);
    EXPECT_LE(seam.jump, seam.largestStep * 1.5 + 1e-4) << "a click where the sound starts over";
    if (steadyLevel && std::max(seam.levelBefore, seam.levelAfter) > 0.003) {
        EXPECT_LT(seam.levelAfter / seam.levelBefore, 2.0) << "the level jumps where the sound starts over";
        EXPECT_GT(seam.levelAfter / seam.levelBefore, 0.5) << "the level drops where the sound starts over";
    }
}

struct Level {
    double peak = 0, rms = 0;
};

Level levelOf(const audio::Sound& s) {
    Level l;
    double sum = 0;
    for (int16_t v : s.samples()) {
        l.peak = std::max(l.peak, std::abs(v) / 32768.0);
        sum += double(v) * v;
    }
    l.rms = std::sqrt(sum / double(s.samples().size())) / 32768.0;
    return l;
}

} // namespace

TEST(SoundLibrary, HoldsEverySoundTheGamePlays) {
    const art::Library& library = art::Library::instance();
    for (const auto* group : {&MUSIC, &ONE_SHOTS, &LOOPS})
        for (const std::string& name : *group) {
            const art::SymbolDefinition* d = library.find(name);
            ASSERT_NE(d, nullptr) << name;
            EXPECT_EQ(d->kind, art::SymbolKind::Sound) << name;
        }
    EXPECT_THROW(library.sound("NoSuchSound"), art::UnknownSymbol);
}

TEST(SoundLibrary, EverySoundIsAudibleUnclippedAndOfItsLength) {
    const art::Library& library = art::Library::instance();
    const auto check = [&](const std::string& name, double minSeconds, double maxSeconds) {
        SCOPED_TRACE(name);
        const auto sound = library.sound(name);
        ASSERT_TRUE(sound);
        const double seconds = sound->lengthMs() / 1000.0;
        EXPECT_GE(seconds, minSeconds);
        EXPECT_LE(seconds, maxSeconds);
        const Level l = levelOf(*sound);
        EXPECT_LT(l.peak, 0.95) << "no headroom left";
        EXPECT_GT(l.peak, 0.15) << "too quiet";
        EXPECT_GT(20 * std::log10(l.rms), -36.0) << "hardly more than silence";
    };
    for (const auto& name : MUSIC)
        check(name, 90.0, 120.0);
    for (const auto& name : ONE_SHOTS)
        check(name, 0.03, 4.0);
    for (const auto& name : LOOPS)
        check(name, 0.5, 4.0);
}

TEST(SoundLibrary, MusicTracksAreDistinct) {
    const art::Library& library = art::Library::instance();
    for (std::size_t i = 0; i < MUSIC.size(); ++i)
        for (std::size_t j = i + 1; j < MUSIC.size(); ++j) {
            const auto a = library.sound(MUSIC[i]), b = library.sound(MUSIC[j]);
            const std::size_t n = std::min(a->samples().size(), b->samples().size());
            EXPECT_FALSE(std::equal(a->samples().begin(), a->samples().begin() + n, b->samples().begin()))
                << MUSIC[i] << " and " << MUSIC[j];
        }
}

TEST(SoundLibrary, LoopsStartOverWithoutAClick) {
    const art::Library& library = art::Library::instance();
    for (const auto& name : LOOPS) {
        SCOPED_TRACE(name);
        expectSeamless(*library.sound(name), true);
    }
    // The tracks loop too; their level may change where the tune goes back to its intro.
    for (const auto& name : MUSIC) {
        SCOPED_TRACE(name);
        expectSeamless(*library.sound(name), false);
    }
}

TEST(SoundLibrary, SeamCheckCatchesACutWave) {
    // A 220 Hz sine cut off half-way through a cycle: the jump back to its start is a click.
    std::vector<int16_t> pcm;
    const std::size_t frames = audio::Sound::SAMPLE_RATE / 2 + 50;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto v =
            static_cast<int16_t>(16000 * std::sin(2 * M_PI * 220.0 * f / audio::Sound::SAMPLE_RATE));
        pcm.push_back(v);
        pcm.push_back(v);
    }
    const Seam seam = seamOf(audio::Sound(std::move(pcm)));
    EXPECT_GT(seam.jump, seam.largestStep * 1.5);
}

TEST(SoundLibrary, SynthesisIsRepeatable) {
    // The same recipe gives the same samples every time (noise included), so sounds are the same on
    // every run and machine.
    audio::Synth first, second;
    for (const auto& recipe : art::allSoundRecipes()) {
        if (recipe.name.rfind("SoundTrack", 0) == 0) continue; // long; made from the same synthesiser
        SCOPED_TRACE(recipe.name);
        const audio::Sound a = recipe.make(first), b = recipe.make(second);
        ASSERT_EQ(a.samples().size(), b.samples().size());
        EXPECT_TRUE(std::equal(a.samples().begin(), a.samples().end(), b.samples().begin()));
    }
}
