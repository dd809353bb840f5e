#include "platform/audio/SampleSong.h"

#include "platform/audio/NoteParser.h"

namespace audio {

Song sampleSong(double beats) {
    Song song;
    song.bpm = 120;
    song.lengthBeats = beats;
    song.loop = true;

    auto track = [&](Instrument instrument, const char* notes, float gate = 0.9f) {
        song.tracks.push_back(
            {.instrument = instrument, .notes = NoteParser::parse(notes), .repeat = true, .gate = gate});
    };

    // Lead: a bright square with a little vibrato.
    track({.wave = Waveform::SQUARE,
           .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.6f, .release = 0.12f},
           .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 4000},
           .gain = 0.22f,
           .pan = 0.1f,
           .duty = 0.3f,
           .vibratoRate = 5.5f,
           .vibratoDepth = 0.15f},
          "E5:1 G5:0.5 E5:0.5 D5:1 C5:1 | D5:1 E5:0.5 D5:0.5 B4:2 | C5:1 E5:0.5 A5:0.5 G5:1 E5:1 | F5:1 "
          "E5:0.5 D5:0.5 C5:2 |"
          "E5:0.5 E5:0.5 G5:1 A5:1 G5:1 | F5:1 D5:1 B4:2 | A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 A4:1 | C5:3 r:1");
    // Arpeggio: plucked triangles, one per eighth.
    track({.wave = Waveform::TRIANGLE,
           .envelope = {.attack = 0.002f, .decay = 0.18f, .sustain = 0.0f, .release = 0.05f},
           .gain = 0.16f,
           .pan = -0.4f},
          "C5:0.5 E5 G5 E5 C5 E5 G5 E5 | B4 D5 G5 D5 B4 D5 G5 D5 | A4 C5 E5 C5 A4 C5 E5 C5 | A4 C5 F5 C5 A4 "
          "C5 F5 C5");
    // Chords: a soft detuned saw pad under a resonant filter.
    track({.wave = Waveform::SAW,
           .envelope = {.attack = 0.2f, .decay = 0.5f, .sustain = 0.7f, .release = 0.4f},
           .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS, .cutoff = 1400, .resonance = 0.3f},
           .gain = 0.07f,
           .detune = 12},
          "C4+E4+G4:4 | B3+D4+G4 | A3+C4+E4 | A3+C4+F4", 0.95f);
    // Bass: round triangle with a touch of saw brightness removed by a low pass.
    track({.wave = Waveform::SAW,
           .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f},
           .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 600},
           .gain = 0.35f},
          "C2:1 C3:0.5 C2:0.5 G2:1 C3:1 | G1:1 G2:0.5 G1:0.5 D2:1 G2:1 | A1:1 A2:0.5 A1:0.5 E2:1 A2:1 | F1:1 "
          "F2:0.5 F1:0.5 C2:1 F2:1",
          0.8f);
    // Kick: a sine that drops two octaves in 60 ms.
    track({.wave = Waveform::SINE,
           .envelope = {.attack = 0.001f, .decay = 0.25f, .sustain = 0.0f, .release = 0.02f},
           .gain = 0.9f,
           .sweep = -24,
           .sweepTime = 0.06f},
          "C4:1 r:1 C4:0.5 C4:0.5 r:1");
    // Snare: a pitched body with noise on the back beats.
    track({.wave = Waveform::TRIANGLE,
           .envelope = {.attack = 0.001f, .decay = 0.15f, .sustain = 0.0f, .release = 0.03f},
           .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 400},
           .gain = 0.45f,
           .noise = 0.75f,
           .sweep = -5,
           .sweepTime = 0.03f},
          "r:1 G3:1 r:1 G3:1");
    // Hats: short high-passed noise on the eighths, the off-beats softer.
    track({.wave = Waveform::NOISE,
           .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.02f},
           .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 7000},
           .gain = 0.2f,
           .pan = 0.3f},
          "C6:0.5 C6@0.5");
    return song;
}

} // namespace audio
