// A light, thoughtful tune in G major at 116 beats a minute for solving puzzles: mallets and a
// breathy flute over a plucked bass, offbeat chords, shaker, woodblock and a soft kick.
// Form (bars): intro 4, A 8, B 8, A (flute an octave up) 8, C (flute) 8, A 8 = 44 bars, 91 s.
#include "art/sound/ChordLine.h"
#include "art/sound/Instruments.h"
#include "art/sound/LineBuilder.h"
#include "art/sound/Tunes.h"

namespace art {

namespace {

using audio::Filter;
using audio::Instrument;
using audio::Waveform;

// A length after a colon holds until the next one is given, so these four chords last 4 beats
// each: 16 beats, or 4 bars.
constexpr const char* INTRO_CHORDS = "G:4 Em C D";
// Am and D share bar 7: 6 x 4 + 2 + 2 + 4 = 32 beats, 8 bars. MELODY_A splits that bar the same
// way, with C5 E5 A5 over Am and F#5 D5 A4 over D.
constexpr const char* A_CHORDS = "G:4 Bm C D G Em Am:2 D G:4";
constexpr const char* B_CHORDS = "C:4 D Bm Em Am D G:2 Em Am D";
constexpr const char* C_CHORDS = "Em:4 C G D Em C A7 D7";

constexpr const char* MELODY_A =
    "B4:0.5 D5 G5 D5 B4:1 G4 | F#4:0.5 A4 D5 F#5 D5:2 | E5:0.5 G5 E5 C5 G4:1 C5 | "
    "D5:1.5 E5:0.5 F#5:1 A5 | G5:0.5 F#5 G5 D5 B4:1 D5 | E5:0.5 G5 B5 G5 E5:2 | "
    "C5:0.5 E5 A5:1 F#5:0.5 D5 A4:1 | G4:3 r:1";
constexpr const char* MELODY_B =
    "E5:1 G5:0.5 E5 C5:1 E5 | F#5:1 A5:0.5 F#5 D5:2 | D5:0.5 F#5 B5:1 A5:0.5 F#5 D5:1 | "
    "E5:1 B4 E5 G5 | A5:1 G5:0.5 E5 C5:1 A4 | D5:1 F#5 A5 C6 | B5:1 G5 E5 G5 | "
    "A5:0.5 G5 F#5 E5 D5:2";
// Fits C_CHORDS bar by bar: the C#6 in bar 7 lies outside G major but is the third of the A7
// there, so tune and chords have to change together.
constexpr const char* MELODY_C = "B4:2 E5:1 G5 | G5:2 E5:1 C5 | D5:2 G5:1 B5 | A5:3 F#5:1 | G5:2 B5:1 E6 | "
                                 "E6:2 C6:1 G5 | C#6:1.5 A5:0.5 E5:1 G5 | F#5:2 A5:1 C6";

std::vector<audio::Note> chords(const char* progression, const char* pattern, int low) {
    return ChordLine(progression).play(pattern, low);
}

// Lays one instrument's patterns over the whole form. The bars add up to 4 + 5 x 8 = 44, which is
// lengthBeats / 4, and the section order has to match the melody and drum lines, which are built
// separately.
std::vector<audio::Note> accompaniment(const char* intro, const char* verse, const char* c, int low) {
    LineBuilder l;
    l.add(chords(INTRO_CHORDS, intro, low), 4);
    l.add(chords(A_CHORDS, verse, low), 8);
    l.add(chords(B_CHORDS, verse, low), 8);
    l.add(chords(A_CHORDS, verse, low), 8);
    l.add(chords(C_CHORDS, c, low), 8);
    l.add(chords(A_CHORDS, verse, low), 8);
    return l.notes();
}

} // namespace

audio::Song soundTrack2() {
    audio::Song song;
    song.bpm = 116;
    song.lengthBeats = 44 * 4;
    song.loop = true;
    song.peak = 0.8f;
    song.seed = 23;

    // Mallets: a sine struck with a fast decay, and a quieter, shorter partial two octaves up that
    // gives the wooden knock of a marimba.
    const Instrument mallet = {
        .wave = Waveform::SINE,
        .envelope = {.attack = 0.002f, .decay = 0.45f, .sustain = 0.0f, .release = 0.05f},
        .gain = 0.42f,
        .pan = 0.15f};
    Instrument knock = mallet;
    knock.envelope = {.attack = 0.001f, .decay = 0.07f, .sustain = 0.0f, .release = 0.02f};
    knock.gain = 0.09f;
    // The mallets carry the tune in A and B and turn to an arpeggio in C, where the flute takes
    // over: 4 + 3 x 8 + 8 + 8 = 44 bars.
    LineBuilder mallets;
    mallets.add(chords(INTRO_CHORDS, "1:0.5@0.6 5 8 5 10 8 5 8", 55), 4);
    mallets.add(MELODY_A, 8).add(MELODY_B, 8).add(MELODY_A, 8);
    mallets.add(chords(C_CHORDS, "1:0.5 5 8 5 10 8 5 8", 55), 8).add(MELODY_A, 8);
    song.tracks.push_back(instruments::line(mallet, mallets.notes()));
    // Built from the same notes as the mallet track, so each knock falls on its stroke; the two
    // octaves are set on the track, not in the notes.
    audio::Track knocks = instruments::line(knock, mallets.notes());
    knocks.transpose = 24;
    song.tracks.push_back(knocks);

    const Instrument flute = {.wave = Waveform::SINE,
                              .envelope = {.attack = 0.06f, .decay = 0.2f, .sustain = 0.8f, .release = 0.18f},
                              .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 5000},
                              .gain = 0.3f,
                              .pan = -0.2f,
                              .noise = 0.04f,
                              .vibratoRate = 5.0f,
                              .vibratoDepth = 0.15f};
    // Rests place the two flute lines: 20 bars skip the intro, A and B, and 28 bars reach C. The
    // closing rests fill each line up to 44 bars.
    LineBuilder doubling, solo;
    doubling.rest(20).add(MELODY_A, 8).rest(16);
    solo.rest(28).add(MELODY_C, 8).rest(8);
    audio::Track high = instruments::line(flute, doubling.notes(), 0.92f);
    high.transpose = 12;
    // Alters this track's instrument alone; the solo below starts again from the flute as
    // declared.
    high.instrument.gain = 0.2f;
    song.tracks.push_back(high);
    audio::Track soloTrack = instruments::line(flute, solo.notes(), 0.92f);
    soloTrack.instrument.gain = 0.24f;
    song.tracks.push_back(soloTrack);

    const Instrument pizz = {.wave = Waveform::TRIANGLE,
                             .envelope = {.attack = 0.003f, .decay = 0.4f, .sustain = 0.0f, .release = 0.05f},
                             .gain = 0.55f};
    song.tracks.push_back(
        instruments::line(pizz, accompaniment("1:2 5:2", "1:1 5 8 5", "1:1.5 1:0.5 5:1 3:1", 43)));

    const Instrument strum = {
        .wave = Waveform::SQUARE,
        .envelope = {.attack = 0.003f, .decay = 0.14f, .sustain = 0.0f, .release = 0.04f},
        .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 1800},
        .gain = 0.05f,
        .pan = 0.35f};
    // The verse pattern lasts one beat, half rest and half chord, so it fits the 2-beat chords as
    // evenly as the 4-beat ones.
    song.tracks.push_back(instruments::line(
        strum, accompaniment("r:1 1+3+5:1", "r:0.5 1+3+5:0.5", "r:1 1+3+5:0.5 1+3+5:0.5", 60)));

    Instrument softKick = instruments::kick();
    softKick.gain = 0.6f;
    LineBuilder kick, shaker, block;
    kick.rest(4);
    shaker.repeat("C6:0.25 C6@0.4 C6@0.7 C6@0.4", 4);
    block.repeat("r:1 E6:1 r:1 E6:1", 3).add("r:2 E6:0.25 E6 C6 C6 A5:0.5 G5", 1);
    // Appends eight bars to all three builders at once, which keeps them in step, so the calls
    // have to follow the order of the form. The woodblock's eighth bar is a fill: 2 + 4 x 0.25 + 2
    // x 0.5 = 4 beats.
    const auto verse = [&] {
        kick.repeat("C4:1 r:1.5 C4:0.5 r:1", 8);
        shaker.repeat("C6:0.25 C6@0.4 C6@0.7 C6@0.4", 8);
        block.repeat("r:1 E6:1 r:1 E6:1", 7).add("r:2 E6:0.25 E6 C6 C6 A5:0.5 G5", 1);
    };
    verse();
    verse();
    verse();
    // C: the flute's section, with a lighter beat.
    kick.repeat("C4:2 r:2", 8);
    shaker.repeat("C6:0.5 C6@0.5", 8);
    block.repeat("r:3 E6:1", 7).add("r:2 E6:0.25 E6 C6 C6 A5:0.5 G5", 1);
    verse();
    song.tracks.push_back(instruments::line(softKick, kick.notes()));
    song.tracks.push_back(instruments::line(instruments::shaker(), shaker.notes()));
    song.tracks.push_back(instruments::line(instruments::woodblock(), block.notes()));
    return song;
}

} // namespace art
