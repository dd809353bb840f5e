// A bright, bouncy tune in C major at 126 beats a minute: a square-wave lead over a plucked
// arpeggio, a soft pad, a round bass and a pop drum kit. Form (bars): intro 4, A 8, A' 8, B 8, A 8,
// bridge 8, turnaround 4 = 48 bars, 91.4 s; the turnaround leads back into the intro.
#include "art/sound/ChordLine.h"
#include "art/sound/Instruments.h"
#include "art/sound/LineBuilder.h"
#include "art/sound/Tunes.h"

namespace art {

namespace {

using audio::Filter;
using audio::Instrument;
using audio::Waveform;

constexpr const char* INTRO_CHORDS = "C:4 Am F G";
constexpr const char* A_CHORDS = "C:4 Am F G C Am Dm:2 G C:4";
constexpr const char* B_CHORDS = "F:4 G Em Am F G Dm G7";
constexpr const char* BRIDGE_CHORDS = "Am:4 F C G Am F D7 G";
constexpr const char* END_CHORDS = "F:4 G C G7";

constexpr const char* MELODY_A1 =
    "E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | A5:0.5 G5 E5:1 C5 r | F5:0.5 A5 C6:1 A5:0.5 G5 F5:1 | "
    "G5:1.5 F5:0.5 E5:1 D5 | E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | A5:0.5 B5 C6:1 E5 r | "
    "F5:1 A5:0.5 F5 D5:1 B4 | C5:3 r:1";
constexpr const char* MELODY_A2 =
    "E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | A5:0.5 G5 E5 D5 C5:2 | F5:0.5 A5 C6:1 D6:0.5 C6 A5:1 | "
    "G5:2 r:0.5 G5 A5 B5 | C6:1 G5:0.5 E5 C6:1 G5 | A5:0.5 C6 E6:1 D6 C6 | "
    "A5:1 F5:0.5 A5 G5:1 B5 | C6:3 r:1";
constexpr const char* MELODY_B =
    "A5:1.5 G5:0.5 F5:1 A5 | G5:1.5 F5:0.5 D5:1 G5 | E5:1 G5 B5 G5 | A5:3 E5:1 | "
    "F5:0.5 G5 A5:1 C6 A5 | B5:0.5 A5 G5:1 D5 G5 | F5:1 E5 D5 F5 | G5:2 B5:1 D6";
constexpr const char* MELODY_BRIDGE =
    "C6:0.5 B5 A5 E5 A5:1 r | C6:0.5 A5 F5 C5 F5:1 r | E5:0.5 G5 C6 E6 D6:1 C6 | "
    "B5:1 G5 D5 r | C6:0.5 B5 A5 E5 A5:1 B5 | C6:1 A5 F5 A5 | F#5:1 A5 D6 C6 | "
    "B5:2 G5:1 r";
constexpr const char* MELODY_END = "A5:1 C6 A5 F5 | G5:1 B5 D6 B5 | C6:2 G5:1 E5 | D5:1 F5 G5 B4";

std::vector<audio::Note> chords(const char* progression, const char* pattern, int low) {
    return ChordLine(progression).play(pattern, low);
}

// One accompaniment line over the whole form, its pattern changing with the section.
std::vector<audio::Note> accompaniment(const char* intro, const char* verse, const char* bridge, int low) {
    LineBuilder l;
    l.add(chords(INTRO_CHORDS, intro, low), 4);
    l.add(chords(A_CHORDS, verse, low), 8);
    l.add(chords(A_CHORDS, verse, low), 8);
    l.add(chords(B_CHORDS, verse, low), 8);
    l.add(chords(A_CHORDS, verse, low), 8);
    l.add(chords(BRIDGE_CHORDS, bridge, low), 8);
    l.add(chords(END_CHORDS, verse, low), 4);
    return l.notes();
}

// The drum lines of one eight-bar verse: a groove with a fill in its last bar.
void verseDrums(LineBuilder& kick, LineBuilder& snare, LineBuilder& hats, LineBuilder& toms, int bars) {
    kick.repeat("C4:1 r:1 C4:1 r:0.5 C4:0.5", bars - 1).add("C4:1 r:1 C4:1 r:1", 1);
    snare.repeat("r:1 G3:1 r:1 G3:1", bars - 1).add("r:1 G3:1 r:1 G3:0.5 G3:0.25 G3:0.25", 1);
    hats.repeat("C6:0.5 C6@0.45 C6@0.8 C6@0.45", bars - 1).add("C6:0.5 C6@0.45 C6@0.8 C6@0.45 r:2", 1);
    toms.rest(bars - 1).add("r:2 A3:0.5 F3 D3 A2", 1);
}

} // namespace

audio::Song soundTrack1() {
    audio::Song song;
    song.bpm = 126;
    song.lengthBeats = 48 * 4;
    song.loop = true;
    song.peak = 0.8f;
    song.seed = 11;

    const Instrument lead = {.wave = Waveform::SQUARE,
                             .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.6f, .release = 0.12f},
                             .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 3800},
                             .gain = 0.2f,
                             .pan = 0.1f,
                             .vibratoRate = 5.5f,
                             .vibratoDepth = 0.12f};
    LineBuilder melody;
    melody.rest(4).add(MELODY_A1, 8).add(MELODY_A2, 8).add(MELODY_B, 8).add(MELODY_A1, 8);
    melody.add(MELODY_BRIDGE, 8).add(MELODY_END, 4);
    song.tracks.push_back(instruments::line(lead, melody.notes(), 0.85f));

    // The second A comes back with a soft triangle an octave below the lead.
    const Instrument low = {.wave = Waveform::TRIANGLE,
                            .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.5f, .release = 0.15f},
                            .gain = 0.22f,
                            .pan = -0.25f};
    LineBuilder doubled;
    doubled.rest(28).add(MELODY_A1, 8).rest(12);
    audio::Track octave = instruments::line(low, doubled.notes(), 0.8f);
    octave.transpose = -12;
    song.tracks.push_back(octave);

    const Instrument pluck = {
        .wave = Waveform::TRIANGLE,
        .envelope = {.attack = 0.002f, .decay = 0.18f, .sustain = 0.0f, .release = 0.05f},
        .gain = 0.15f,
        .pan = -0.4f};
    song.tracks.push_back(instruments::line(
        pluck, accompaniment("1:0.5 3 5 8 5 3 5 3", "1:0.5 5 8 10 12 10 8 5", "1:0.5 r 5 r 8 r 5 r", 55)));

    // A soft pad that swells on every half bar: the third and fifth (seventh) of each chord, over the
    // root in the bass.
    const Instrument pad = {.wave = Waveform::SAW,
                            .envelope = {.attack = 0.15f, .decay = 0.4f, .sustain = 0.6f, .release = 0.3f},
                            .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 1100},
                            .gain = 0.07f};
    // It rests through the A sections, which the arpeggio carries alone.
    LineBuilder pads;
    pads.add(chords(INTRO_CHORDS, "3+5:2", 52), 4).rest(16).add(chords(B_CHORDS, "3+5:2", 52), 8).rest(8);
    pads.add(chords(BRIDGE_CHORDS, "3+5+7:2", 52), 8).add(chords(END_CHORDS, "3+5:2", 52), 4);
    song.tracks.push_back(instruments::line(pad, pads.notes(), 0.9f));

    const Instrument bass = {.wave = Waveform::SAW,
                             .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f},
                             .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 600},
                             .gain = 0.34f};
    song.tracks.push_back(instruments::line(
        bass, accompaniment("1:2 5:2", "1:1 8:0.5 1:0.5 5:1 8:1", "1:1.5 1:0.5 5:1 3:1", 36), 0.8f));

    LineBuilder kick, snare, hats, toms, crash;
    kick.repeat("C4:1 r:3", 3).add("C4:1 r:1 C4:1 C4:1", 1);
    snare.rest(3).add("r:2 G3:0.5 G3 G3:0.25 G3 G3 G3", 1);
    hats.repeat("C6:0.5 C6@0.45", 4);
    toms.rest(4);
    crash.rest(4);
    for (int verse = 0; verse < 4; ++verse) {
        verseDrums(kick, snare, hats, toms, 8);
        crash.add("C6:4", 1).rest(7);
    }
    // The bridge: a half-time beat with claps.
    kick.repeat("C4:2 r:1.5 C4:0.5", 7).add("C4:1 r:1 C4:1 C4:1", 1);
    snare.repeat("r:2 G3:2", 7).add("r:1 G3:1 G3:0.5 G3 G3:0.25 G3 G3 G3", 1);
    hats.repeat("C6:1@0.7 C6@0.35", 8);
    toms.rest(8);
    crash.add("C6:4", 1).rest(7);
    verseDrums(kick, snare, hats, toms, 4);
    crash.add("C6:4", 1).rest(3);

    song.tracks.push_back(instruments::line(instruments::kick(), kick.notes()));
    song.tracks.push_back(instruments::line(instruments::snare(), snare.notes()));
    song.tracks.push_back(instruments::line(instruments::closedHat(), hats.notes()));
    song.tracks.push_back(instruments::line(instruments::tom(), toms.notes()));
    song.tracks.push_back(instruments::line(instruments::crash(), crash.notes()));

    LineBuilder claps;
    claps.rest(36).repeat("r:2 C5:2", 8).rest(4);
    song.tracks.push_back(instruments::line(instruments::clap(), claps.notes()));
    return song;
}

} // namespace art
