// A quick, bubbly chip tune in F major at 147 beats a minute: a narrow pulse lead with its own echo,
// a bouncing triangle bass, sparkling arpeggios, bubbles and a busy beat.
// Form (bars): intro 4, A 8, A' 8, B 8, breakdown 8, A 8, B 8, outro 4 = 56 bars, 91.4 s.
#include "art/sound/ChordLine.h"
#include "art/sound/Instruments.h"
#include "art/sound/LineBuilder.h"
#include "art/sound/Tunes.h"

namespace art {

namespace {

using audio::Filter;
using audio::Instrument;
using audio::Waveform;

constexpr const char* INTRO_CHORDS = "F:4 Dm Bb C";
// Bb and C share bar 7, two beats each. MELODY_A2 turns with them: D6 Bb5 F5 Bb5 fill the Bb half,
// E6 C6 G5 the C half.
constexpr const char* A_CHORDS = "F:4 C Dm Bb F C Bb:2 C F:4";
constexpr const char* B_CHORDS = "Bb:4 C Am Dm Gm C F C7";
constexpr const char* BREAK_CHORDS = "Dm:4 Bb F C Dm Bb Gm C";
constexpr const char* OUTRO_CHORDS = "Bb:4 C F C7";

constexpr const char* MELODY_A =
    "A5:0.5 C6 A5 F5 C6:1 A5 | G5:0.5 E5 C5 E5 G5:2 | F5:0.5 A5 D6:1 C6:0.5 A5 F5:1 | "
    "D5:0.5 F5 Bb5:1 A5 G5 | A5:0.5 C6 F6:1 E6:0.5 C6 A5:1 | "
    "G5:0.5 Bb5 E6:1 D6:0.5 C6 G5:1 | F5:0.5 G5 Bb5:1 A5:0.5 Bb5 C6:1 | F5:3 r:1";
constexpr const char* MELODY_A2 =
    "A5:0.25 G5 F5:0.5 A5 C6 F6:1 C6 | E6:0.5 D6 C6 G5 E5:1 G5 | F5:0.5 A5 D6 F6 E6:1 D6 | "
    "D6:0.5 C6 Bb5 F5 D5:1 F5 | A5:0.5 C6 A5 F5 C6:1 A5 | G5:0.5 E5 G5 C6 E6:2 | "
    "D6:0.5 Bb5 F5 Bb5 E6 C6 G5:1 | F6:2 C6:1 A5";
constexpr const char* MELODY_B = "D6:1.5 C6:0.5 Bb5:1 F5 | E6:1.5 D6:0.5 C6:1 G5 | C6:1 A5:0.5 C6 E6:1 C6 | "
                                 "D6:1 A5 F5 A5 | Bb5:1.5 A5:0.5 G5:1 D6 | C6:1.5 Bb5:0.5 G5:1 E5 | "
                                 "F5:0.5 A5 C6 F6 E6:1 C6 | Bb5:1 G5 E5 C5";
// Five of the eight bars open with a two-beat rest, so those phrases answer in the second half of
// the bar, after the kick on its first beat.
constexpr const char* MELODY_BREAK = "r:2 A5:0.5 D6 F6:1 | r:2 F5:0.5 Bb5 D6:1 | r:2 F5:0.5 A5 C6:1 | "
                                     "E6:1 D6:0.5 C6 G5:2 | r:2 A5:0.5 D6 F6:1 | r:2 F5:0.5 Bb5 D6:1 | "
                                     "G5:0.5 Bb5 D6 G6 F6:1 D6 | E6:1 C6 G5 E5";
constexpr const char* MELODY_OUTRO = "D6:1 Bb5 F5 D5 | E5:1 G5 C6 E6 | F6:2 C6:1 A5 | G5:1 E5 C5 E5";

std::vector<audio::Note> chords(const char* progression, const char* pattern, int low) {
    return ChordLine(progression).play(pattern, low);
}

// One accompaniment line over the whole form: a pattern for the intro, the A sections, the B
// sections (also used for the outro) and the breakdown.
std::vector<audio::Note> accompaniment(const char* intro, const char* a, const char* b, const char* breakdown,
                                       int low) {
    // A and A' take the same chords and pattern, so the melody is what sets them apart. The bars
    // add up to 4 + 6 x 8 + 4 = 56, which is lengthBeats / 4.
    LineBuilder l;
    l.add(chords(INTRO_CHORDS, intro, low), 4);
    l.add(chords(A_CHORDS, a, low), 8);
    l.add(chords(A_CHORDS, a, low), 8);
    l.add(chords(B_CHORDS, b, low), 8);
    l.add(chords(BREAK_CHORDS, breakdown, low), 8);
    l.add(chords(A_CHORDS, a, low), 8);
    l.add(chords(B_CHORDS, b, low), 8);
    l.add(chords(OUTRO_CHORDS, b, low), 4);
    return l.notes();
}

// The count includes the fill: 8 gives seven plain snare bars and one with the fill, 4 gives three
// and one. All three builders advance by the same number of bars.
void groove(LineBuilder& kick, LineBuilder& snare, LineBuilder& hats, int bars) {
    kick.repeat("C4:1 r:1 C4:0.5 C4:0.5 r:1", bars);
    snare.repeat("r:1 G3:1 r:1 G3:1", bars - 1).add("r:1 G3:1 G3:0.25 G3 G3 G3 G3:0.5 G3", 1);
    hats.repeat("C6:0.5 C6@0.4", bars);
}

} // namespace

audio::Song soundTrack3() {
    audio::Song song;
    song.bpm = 147;
    song.lengthBeats = 56 * 4;
    song.loop = true;
    song.peak = 0.8f;
    song.seed = 37;

    // A narrow pulse: its offset is taken out by the high pass.
    const Instrument pulse = {
        .wave = Waveform::SQUARE,
        .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.55f, .release = 0.08f},
        .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 220},
        .gain = 0.16f,
        .pan = 0.1f,
        .duty = 0.125f,
        .vibratoRate = 6.0f,
        .vibratoDepth = 0.1f};
    LineBuilder melody;
    melody.rest(4).add(MELODY_A, 8).add(MELODY_A2, 8).add(MELODY_B, 8).add(MELODY_BREAK, 8);
    melody.add(MELODY_A, 8).add(MELODY_B, 8).add(MELODY_OUTRO, 4);
    song.tracks.push_back(instruments::line(pulse, melody.notes(), 0.8f));
    // The echo: the same line a dotted eighth later, softer and on the other side.
    Instrument echo = pulse;
    // The copy keeps the pulse's duty, filter and vibrato. At 147 beats a minute the 0.75 beat
    // delay is about 0.31 s; the last E5, on beat 223, echoes at 223.75, still inside the 224-beat
    // loop.
    echo.gain = 0.07f;
    echo.pan = -0.5f;
    song.tracks.push_back(instruments::line(echo, melody.notes(), 0.8f, 0.75));

    const Instrument bass = {
        .wave = Waveform::TRIANGLE,
        .envelope = {.attack = 0.003f, .decay = 0.15f, .sustain = 0.4f, .release = 0.04f},
        .gain = 0.5f};
    // The A pattern lasts one beat and the B pattern two, so both fit whole into a half-bar chord
    // such as the Bb and C in bar 7 of A.
    song.tracks.push_back(instruments::line(
        bass, accompaniment("1:1 r:1 1:1 r:1", "1:0.5 8", "1:0.5 8 5 8", "1:1.5 1:0.5 r:1 5:1", 41), 0.8f));

    const Instrument sparkle = {
        .wave = Waveform::SQUARE,
        .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.0f, .release = 0.03f},
        .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 400},
        .gain = 0.055f,
        .pan = -0.3f,
        .duty = 0.25f};
    // The r:4 keeps the intro silent yet still fills its bars. B runs in sixteenths, 8 x 0.25 = 2
    // beats to a pass, and so does the breakdown, 4 x 0.25 = 1 beat.
    song.tracks.push_back(instruments::line(
        sparkle, accompaniment("r:4", "r:0.5 1:0.5 5 8", "1:0.25 3 5 8 10 8 5 3", "1:0.25 5 8 12", 65)));

    // Bubbles: sines that leap up as they pop, through the breakdown and the outro.
    const Instrument bubble = {
        .wave = Waveform::SINE,
        .envelope = {.attack = 0.002f, .decay = 0.09f, .sustain = 0.0f, .release = 0.02f},
        .gain = 0.22f,
        .pan = 0.4f,
        .sweep = 14,
        .sweepTime = 0.07f};
    // The first figure is two bars long and the 8 counts bars, so it plays four times; 28 + 8 + 16
    // + 4 = 56 bars.
    LineBuilder bubbles;
    bubbles.rest(28)
        .repeat("C5:0.5 r:0.5 G5:0.5 r:1 E5:0.5 r:0.5 A5:0.5 | r:1 D5:0.5 F5:0.5 r:1.5 C6:0.5", 8)
        .rest(16)
        .repeat("r:1 C6:0.5 r:1 G5:0.5 r:1", 4);
    song.tracks.push_back(instruments::line(bubble, bubbles.notes()));

    // Each addition goes after the builder's last one, so silent parts need their rests too:
    // without the four bars of rest here, the open hats would come in four bars early.
    LineBuilder kick, snare, hats, open, claps, crash;
    kick.repeat("C4:1 r:3", 4);
    snare.rest(3).add("r:2 G3:0.25 G3 G3 G3 G3 G3 G3 G3", 1);
    hats.repeat("C6:0.5 C6@0.4", 4);
    open.rest(4);
    claps.rest(4);
    crash.rest(4);
    // Appends one eight-bar section to all six drum builders. With true the kick falls on every
    // beat and open hats on the offbeats replace the closed ones; with false groove() plays and
    // the open hats rest. Either way a crash marks the first bar and the claps rest.
    const auto section = [&](bool fourOnFloor) {
        if (fourOnFloor) {
            kick.repeat("C4:1", 8);
            snare.repeat("r:1 G3:1 r:1 G3:1", 7).add("r:1 G3:1 G3:0.25 G3 G3 G3 G3:0.5 G3", 1);
            hats.rest(8);
            open.repeat("r:0.5 C6:0.5", 8);
        } else {
            groove(kick, snare, hats, 8);
            open.rest(8);
        }
        claps.rest(8);
        crash.add("C6:4", 1).rest(7);
    };
    section(false); // A
    section(false); // A'
    section(true);  // B
    // The breakdown: kick and claps only, hats in sixteenths.
    kick.repeat("C4:2 r:2", 8);
    // A fill over the whole last bar leads back into A: eight sixteenths and four eighths, 8 x
    // 0.25 + 4 x 0.5 = 4 beats.
    snare.rest(7).add("G3:0.25 G3 G3 G3 G3 G3 G3 G3 G3:0.5 G3 G3 G3", 1);
    hats.repeat("C6:0.25 C6@0.3 C6@0.6 C6@0.3", 8);
    open.rest(8);
    claps.repeat("r:3 C5:1", 8);
    crash.rest(8);
    section(false); // A
    section(true);  // B
    // The outro is four bars, half of what section() appends, so groove() takes the count and the
    // other three builders are advanced by hand.
    groove(kick, snare, hats, 4);
    open.rest(4);
    claps.rest(4);
    crash.add("C6:4", 1).rest(3);

    song.tracks.push_back(instruments::line(instruments::kick(), kick.notes()));
    song.tracks.push_back(instruments::line(instruments::snare(), snare.notes()));
    song.tracks.push_back(instruments::line(instruments::closedHat(), hats.notes()));
    song.tracks.push_back(instruments::line(instruments::openHat(), open.notes()));
    song.tracks.push_back(instruments::line(instruments::clap(), claps.notes()));
    song.tracks.push_back(instruments::line(instruments::crash(), crash.notes()));
    return song;
}

} // namespace art
