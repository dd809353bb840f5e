/*
 * Measures rendered sound instead of comparing it with stored samples. The helpers build a
 * one-layer effect, take the left channel of its rendering as floats and reduce that to a
 * frequency or a level, which the tests compare with values worked out from the description. Songs
 * are checked mainly by frame counts and by where sound and exact silence fall. The parser tests
 * at the end cover the notation in which several of those songs are written.
 */
#include "platform/audio/Synth.h"
#include "platform/audio/NoteParser.h"
#include "platform/audio/SampleSong.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace audio;

namespace {

constexpr double RATE = Sound::SAMPLE_RATE;

// Samples are interleaved left then right, hence index 2 * f. Dividing by 32768 maps the 16-bit
// range to -1 up to just under 1.
std::vector<float> leftChannel(const Sound& s) {
    std::vector<float> out(s.frameCount());
    for (std::size_t f = 0; f < out.size(); ++f)
        out[f] = s.samples()[2 * f] / 32768.0f;
    return out;
}

// Cycles per second between frames [from, to), from the first to the last upward zero crossing.
double measuredFrequency(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            // A straight line between the two frames places the crossing: values -0.2 and 0.6 give
            // -0.2 / -0.8 = 0.25 of a frame after i - 1. The left value is strictly negative and
            // the right one is not, so the divisor is never zero.
            const double at = (i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    // Between n crossings lie n - 1 whole periods. With fewer than two there is nothing to
    // measure, and 0 fails the comparison with an expected pitch.
    return crossings < 2 ? 0 : (crossings - 1) * RATE / (last - first);
}

// The range must not be empty, as the sum is divided by its length. Fractional bounds from callers
// truncate to whole frames.
double rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / (to - from));
}

// The hold is in seconds. A peak of 0 leaves the rendered level alone, which the tests that
// compare levels depend on.
Effect tone(Instrument in, float hz, double hold, float peak = 0.0f) {
    Effect e;
    e.layers.push_back({.instrument = in, .frequency = hz, .hold = hold});
    e.peak = peak;
    return e;
}

const Envelope FLAT = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.005f};

} // namespace

TEST(Synth, EveryOscillatorHasTheRightPeriod) {
    Synth synth;
    for (Waveform w : {Waveform::SINE, Waveform::SQUARE, Waveform::SAW, Waveform::TRIANGLE}) {
        for (float hz : {440.0f, 110.0f, 3520.0f}) {
            SCOPED_TRACE(testing::Message() << "wave " << int(w) << " at " << hz << " Hz");
            const auto x = leftChannel(synth.render(tone({.wave = w, .envelope = FLAT}, hz, 1.0, 0.9f)));
            EXPECT_NEAR(measuredFrequency(x, 0, 44100), hz, hz * 2e-4);
        }
    }
    // The A4 sine itself: 100.23 frames a period, normalised to the requested peak.
    const Sound a4 = synth.render(tone({.envelope = FLAT}, 440.0f, 1.0, 0.9f));
    const auto x = leftChannel(a4);
    EXPECT_NEAR(44100.0 / measuredFrequency(x, 0, 44100), 100.227, 0.005);
    float peak = 0;
    for (float v : x)
        peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.9f, 1e-3);
    EXPECT_EQ(a4.samples()[0], 0); // starts from silence
}

TEST(Synth, EnvelopesShapeTheLevelAndEndInSilence) {
    Synth synth;
    // Raw levels (no normalisation): the gain of 0.5 is the full level.
    const Instrument in = {.envelope = {.attack = 0.02f, .decay = 0.05f, .sustain = 0.4f, .release = 0.1f},
                           .gain = 0.5f};
    const Sound s = synth.render(tone(in, 1000.0f, 0.3));
    ASSERT_EQ(s.frameCount(), std::size_t((0.3 + 0.1) * RATE));
    const auto x = leftChannel(s);
    // The attack fills the first 882 frames (0.02 s), the decay runs to 0.07 s, the sustain to 0.3
    // s and the release to 0.4 s. Each window below stays within one stage and expects the
    // envelope's height times the RMS of a full-scale sine, 0.707.
    const double sine = 1 / std::sqrt(2.0);
    EXPECT_LT(rms(x, 0, 200), 0.5 * sine * 0.3);                            // rising
    EXPECT_NEAR(rms(x, 0.02 * RATE, 0.022 * RATE), 0.5 * sine, 0.05);       // attack peak
    EXPECT_NEAR(rms(x, 0.15 * RATE, 0.3 * RATE), 0.2 * sine, 0.005);        // sustain level
    // The quarter fits a release that falls as a square, 0.5 * 0.5 of the sustain level, or about
    // 0.035. A straight-line fall would give 0.071 and miss the tolerance.
    EXPECT_NEAR(rms(x, 0.34 * RATE, 0.36 * RATE), 0.2 * sine * 0.25, 0.01); // halfway down the release
    for (std::size_t f = s.frameCount() - 20; f < s.frameCount(); ++f)
        EXPECT_LE(std::fabs(x[f]), 2e-4f) << f;
    EXPECT_EQ(s.samples().back(), 0);

    // Without sustain a long note is only as long as its attack and decay, and fades out within them.
    const Instrument pluck = {
        .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.0f, .release = 0.2f}};
    const Sound p = synth.render(tone(pluck, 500.0f, 2.0));
    // The stages are rounded to frames one by one: 44 + 4410 = 4454, against 88200 for the
    // two-second hold. The release adds nothing, since the decay already ends at zero.
    EXPECT_EQ(p.frameCount(), std::size_t(std::lround(0.001 * RATE) + std::lround(0.1 * RATE)));
    const auto px = leftChannel(p);
    EXPECT_LT(rms(px, px.size() - 100, px.size()), 1e-3 * rms(px, 100, 300));
}

TEST(Synth, PitchSweepsAndFiltersDoWhatTheySay) {
    Synth synth;
    // An octave up over the first 0.5 s, then steady.
    const auto up =
        leftChannel(synth.render(tone({.envelope = FLAT, .sweep = 12, .sweepTime = 0.5f}, 300.0f, 1.0)));
    // These 2205 frames last 0.05 s, and their average pitch is taken at the middle, a twentieth
    // of the way through the sweep: 300 * 2^0.05 = 310.6 Hz. The tolerance of 6 still rules out an
    // unswept 300.
    EXPECT_NEAR(measuredFrequency(up, 0, 2205), 300 * std::exp2(0.05 / 2 / 0.5), 6);
    EXPECT_NEAR(measuredFrequency(up, 30000, 44100), 600, 0.5);

    struct Case {
        Filter filter;
        float pass, stop;
    };
    const Case cases[] = {
        {{.kind = Filter::Kind::LOW_PASS, .cutoff = 500}, 100, 8000},
        {{.kind = Filter::Kind::HIGH_PASS, .cutoff = 2000}, 10000, 100},
        {{.kind = Filter::Kind::RESONANT_LOW_PASS, .cutoff = 1000, .resonance = 0.5f}, 200, 8000},
        {{.kind = Filter::Kind::BAND_PASS, .cutoff = 1000, .resonance = 0.8f}, 1000, 150},
        {{.kind = Filter::Kind::BAND_PASS, .cutoff = 1000, .resonance = 0.8f}, 1000, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "filter " << int(c.filter.kind) << " pass " << c.pass << " stop " << c.stop);
        // Relies on the default peak of 0: normalising would bring the pass and stop tones to the
        // same peak and hide the difference. The first 0.1 s is skipped so that the filter can
        // settle, and the window ends with the hold at frame 22050.
        auto level = [&](float hz) {
            const auto x = leftChannel(synth.render(tone({.envelope = FLAT, .filter = c.filter}, hz, 0.5)));
            return rms(x, 4410, 22050);
        };
        EXPECT_GT(level(c.pass), 6 * level(c.stop));
    }
    // A cutoff sweep opens the filter over the voice: a bright saw gets brighter towards the end.
    const auto swept = leftChannel(
        synth.render(tone({.wave = Waveform::SAW,
                           .envelope = FLAT,
                           .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 200, .cutoffEnd = 8000}},
                          220.0f, 1.0)));
    // Steps between neighbouring samples grow with frequency, so their RMS serves as a measure of
    // brightness.
    std::vector<float> change(swept.size());
    for (std::size_t f = 1; f < swept.size(); ++f)
        change[f] = swept[f] - swept[f - 1]; // weighs the highs
    EXPECT_GT(rms(change, 40000, 44100), 4 * rms(change, 1000, 5000));
}

TEST(Synth, TheSequencerPlacesNotesOnTheirFrames) {
    // 100 bpm: 26460 frames a beat. Noise starts at full level on a note's first frame.
    Song song;
    song.bpm = 100;
    song.peak = 0;
    const Instrument drum = {.wave = Waveform::NOISE,
                             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
    // These notes fall on beats 0 to 0.5, 1.5 to 1.75 and 2 to 3. With gate = 1 each is held for
    // its full written length, which the frame table below assumes.
    song.tracks.push_back(
        {.instrument = drum, .notes = NoteParser::parse("C4:0.5 r:1 C4:0.25 r:0.25 C4:1"), .gate = 1});
    // Repeats until the song ends (where the first track ends, beat 3), from beat 0.75.
    song.tracks.push_back({.instrument = drum,
                           .notes = NoteParser::parse("C4:0.125 r:0.875"),
                           .repeat = true,
                           .gate = 1,
                           .startBeat = 0.75});
    Synth synth;
    const Sound s = synth.render(song);
    // The drum asks for a release of 0 but still gets 1 ms, 44 frames in integer division, so the
    // song has 79380 + 44 = 79424 frames.
    const std::size_t release = Sound::SAMPLE_RATE / 1000; // the shortest release
    ASSERT_EQ(s.frameCount(), 3 * 26460 + release);

    // [start, end of hold) of every note: 0.75 + 0.125 beats = 23152.5 frames rounds up.
    const std::pair<std::size_t, std::size_t> notes[] = {{0, 13230},     {39690, 46305}, {52920, 79380},
                                                         {19845, 23153}, {46305, 49613}, {72765, 76073}};
    std::vector<bool> sounding(s.frameCount(), false);
    for (auto [from, to] : notes)
        for (std::size_t f = from; f < to + release; ++f)
            sounding[f] = true;
    const auto x = leftChannel(s);
    for (std::size_t f = 0; f < x.size(); ++f)
        if (!sounding[f]) {
            ASSERT_EQ(x[f], 0.0f) << "sound between notes at frame " << f;
        }
    // The second track's onsets at 46305 and 72765 are left out because a first-track note still
    // sounds on the frame before each, so no silence precedes them.
    for (std::size_t onset : {0u, 19845u, 39690u, 52920u}) {
        EXPECT_NE(x[onset], 0.0f) << onset;
        if (onset > 0) {
            EXPECT_EQ(x[onset - 1], 0.0f) << onset;
        }
    }
}

TEST(Synth, ALoopingSongIsWholeBeatsLongAndJoinsWithoutAClick) {
    // A sine held through the whole loop: its release runs past the end and must continue at the start.
    auto song = [](bool loop) {
        Song s;
        s.bpm = 120;
        s.lengthBeats = 4;
        s.loop = loop;
        s.tracks.push_back(
            {.instrument = {.envelope = {.attack = 0.05f, .decay = 0, .sustain = 1, .release = 0.3f}},
             .notes = NoteParser::parse("C4:4"),
             .gate = 1});
        return s;
    };
    Synth synth;
    const Sound looped = synth.render(song(true));
    ASSERT_EQ(looped.frameCount(), 4u * 22050);
    auto x = leftChannel(looped);
    float biggestStep = 0;
    for (std::size_t f = 1; f < x.size(); ++f)
        biggestStep = std::max(biggestStep, std::fabs(x[f] - x[f - 1]));
    // In a loop the first frame follows the last, so that step may be no larger than the steepest
    // one inside the sound, give or take 1%.
    EXPECT_LE(std::fabs(x.front() - x.back()), biggestStep * 1.01f);
    // The note's own attack starts from zero, so a level here has to come from the release wrapped
    // round to the start. C4 makes about 523.25 cycles in two seconds, which puts the join near a
    // crest of the wave.
    EXPECT_GT(std::fabs(x.front()), 0.1f); // the tail really is there

    // Not looping, the same song ends with its tail after the last beat.
    EXPECT_EQ(synth.render(song(false)).frameCount(), 4u * 22050 + std::size_t(0.3 * RATE));
}

TEST(Synth, ANoteHeldPastTheEndStopsThere) {
    // Days of held note in a two-second song: rendered only as far as the song goes, faded at its end.
    Song song;
    song.lengthBeats = 4;
    song.peak = 0;
    song.tracks.push_back({.instrument = {.envelope = FLAT}, .notes = {Note::tone(60, 1e5)}});
    Synth synth;
    const Sound s = synth.render(song);
    // A beat is 22050 frames at the default tempo, and 0.005 * 44100 = 220.5 rounds up to 221
    // release frames.
    EXPECT_EQ(s.frameCount(), 4u * 22050 + std::size_t(std::lround(0.005 * RATE))); // plus the release
    EXPECT_EQ(s.samples().back(), 0);
    song.loop = true;
    EXPECT_EQ(synth.render(song).frameCount(), 4u * 22050);

    Effect e = tone({.envelope = FLAT}, 440, 500.0);
    e.length = 0.5;
    EXPECT_EQ(synth.render(e).frameCount(), 22050u);
}

TEST(Synth, TheSameDescriptionAlwaysGivesTheSameSamples) {
    Effect burst;
    burst.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE, .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 900}},
         .hold = 0.3});
    burst.layers.push_back(
        {.instrument = {.wave = Waveform::SQUARE, .noise = 0.3f, .vibratoRate = 6, .vibratoDepth = 1},
         .frequency = 330,
         .start = 0.1,
         .hold = 0.2});
    const Song song = sampleSong(16);

    // The two synths render in opposite orders, so noise or phase carried from one render to the
    // next would make a pair differ.
    Synth a, b;
    const Sound songA = a.render(song);
    const Sound burstA = a.render(burst); // after another sound: no state carries over
    const Sound burstB = b.render(burst);
    const Sound songB = b.render(song);
    EXPECT_TRUE(std::ranges::equal(songA.samples(), songB.samples()));
    EXPECT_TRUE(std::ranges::equal(burstA.samples(), burstB.samples()));

    burst.seed = 2; // another seed, other noise
    EXPECT_FALSE(std::ranges::equal(burstA.samples(), a.render(burst).samples()));
}

TEST(Synth, BadDescriptionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(Song&)> change;
        const char* message;
    };
    auto note = [](Song& s) -> Note& { return s.tracks[1].notes[1]; };
    // Each change breaks one rule of the valid song built in the loop below. NAN compares false
    // with any bound, so a plain test for too low or too high would let it pass. In the transposed
    // case the sum, 100 + 48 = 148, is what has to be refused. At the default tempo 2000 beats
    // last 1000 s.
    const Case cases[] = {
        {"tempo", [](Song& s) { s.bpm = 0; }, "bpm"},
        {"pitch", [&](Song& s) { note(s).pitches[0] = NAN; }, "track 1, note 1: pitch"},
        {"pitch out of range once transposed",
         [](Song& s) {
             s.tracks[1].transpose = 48;
             s.tracks[1].notes[0].pitches[0] = 100;
         },
         "track 1, note 0: pitch"},
        {"beats", [&](Song& s) { note(s).beats = -1; }, "track 1, note 1: beats"},
        {"velocity", [&](Song& s) { note(s).velocity = INFINITY; }, "velocity"},
        {"envelope", [](Song& s) { s.tracks[0].instrument.envelope.attack = NAN; }, "track 0: attack"},
        {"cutoff",
         [](Song& s) { s.tracks[0].instrument.filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 0}; },
         "cutoff"},
        {"loop without a length", [](Song& s) { s.lengthBeats = 0; }, "lengthBeats"},
        {"repeating silence", [](Song& s) { s.tracks[1].notes = {Note::rest(0)}; }, "repeating track"},
        {"far too long", [](Song& s) { s.lengthBeats = 2000; }, "600"},
    };
    Synth synth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Song song;
        song.lengthBeats = 8;
        song.loop = true;
        song.tracks.push_back({.notes = NoteParser::parse("C4 D4")});
        song.tracks.push_back({.notes = NoteParser::parse("C3 D3"), .repeat = true});
        c.change(song);
        // Caught by hand because the message is examined too; ADD_FAILURE lets the remaining cases
        // run.
        try {
            synth.render(song);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    Effect bad = tone({}, -5.0f, 0.1);
    EXPECT_THROW(synth.render(bad), std::invalid_argument);
    bad = tone({}, 440.0f, 0.1);
    bad.length = 1e6;
    EXPECT_THROW(synth.render(bad), std::invalid_argument);
}

TEST(NoteParser, ReadsNotesChordsRestsAndLengths) {
    const auto notes = NoteParser::parse("C4 A4:0.5 F#3 | Bb2:1/3 C-1 r:2  C4+E4+G4:4@0.6 60 Cb4");
    ASSERT_EQ(notes.size(), 9u);
    struct Expect {
        std::vector<float> pitches;
        double beats;
        float velocity;
    };
    // A length carries over to later notes that give none: F#3 takes 0.5 from A4, and 60 takes 4
    // from the chord. Velocity does not carry over and returns to 1 after @0.6. Pitches are MIDI
    // numbers with C4 = 60, so Bb2 is 12 * 3 + 10 = 46, and Cb4 is one below C4.
    const Expect expected[] = {{{60}, 1, 1},      {{69}, 0.5, 1}, {{54}, 0.5, 1},          {{46}, 1.0 / 3, 1},
                               {{0}, 1.0 / 3, 1}, {{}, 2, 1},     {{60, 64, 67}, 4, 0.6f}, {{60}, 4, 1},
                               {{59}, 4, 1}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(notes[i].count, int(expected[i].pitches.size()));
        for (int p = 0; p < notes[i].count; ++p)
            EXPECT_EQ(notes[i].pitches[p], expected[i].pitches[p]);
        EXPECT_DOUBLE_EQ(notes[i].beats, expected[i].beats);
        EXPECT_FLOAT_EQ(notes[i].velocity, expected[i].velocity);
    }
    EXPECT_TRUE(NoteParser::parse(" | ").empty());
}

TEST(NoteParser, RefusesWhatIsNotANote) {
    // C10 would be 12 * 11 = 132, past the MIDI top of 127, as is 200. C# lacks its octave, and
    // c4+ ends in a plus with no pitch after it.
    for (const char* text :
         {"H4", "C4:", "C4:-1", "C4:x", "C4:1/0", "C4@9", "C4+D4+E4+F4+G4", "C10", "C#", "c4+", "200"}) {
        SCOPED_TRACE(text);
        try {
            // The valid C4 in front makes the bad text the second token, since the message counts
            // tokens from 1.
            NoteParser::parse(std::string("C4 ") + text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("token 2"), std::string::npos) << e.what();
        }
    }
}
