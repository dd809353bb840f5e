// Writes the synthesiser's sample tune and a few example effects as WAV files (16-bit PCM), and prints
// each one's length, peak and RMS level so they can be checked without listening.
//   audio_wav OUT_DIR
#include "platform/audio/NoteParser.h"
#include "platform/audio/SampleSong.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WavWriter.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace audio;

namespace {

// Describes four effects and a short tune as plain data, layers or tracks of instrument settings,
// and lets the synthesiser turn them and the sample song into sound. Everything is rendered first
// and kept in memory, then written and measured one file after another. An exception while
// building or rendering ends the run before anything is written; a failed write stops at that file
// and leaves the ones before it in place. Times in the effects are in seconds.
Effect explosion() {
    Effect e;
    // Rumbling noise whose filter closes, a falling thump under it, and a crack on top.
    e.layers.push_back({.instrument = {.wave = Waveform::NOISE,
                                       .envelope = {.attack = 0.002f, .decay = 1.2f, .sustain = 0.0f},
                                       .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                                  .cutoff = 2500,
                                                  .cutoffEnd = 120,
                                                  .resonance = 0.3f},
                                       .gain = 1.0f},
                        .hold = 1.2});
    // Unlike the noise layers this one has a pitch: it starts from 90, and the negative sweep
    // lowers it during the first 0.4 s of its 0.6 s. Hold matches the decay, so with sustain at 0
    // the layer fades out instead of being cut short.
    e.layers.push_back({.instrument = {.envelope = {.attack = 0.001f, .decay = 0.6f, .sustain = 0.0f},
                                       .gain = 0.8f,
                                       .sweep = -14,
                                       .sweepTime = 0.4f},
                        .frequency = 90,
                        .hold = 0.6});
    e.layers.push_back({.instrument = {.wave = Waveform::NOISE,
                                       .envelope = {.attack = 0.0f, .decay = 0.08f, .sustain = 0.0f},
                                       .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 3000},
                                       .gain = 0.5f},
                        .hold = 0.08});
    return e;
}

// Two short ticks, the second lower and softer. Attack and decay take 12.5 ms, so each tick has
// faded to its zero sustain before its 20 ms hold ends. The second starts at 35 ms, which leaves a
// gap that keeps them apart.
Effect switchClick() {
    Effect e;
    const Instrument click = {.wave = Waveform::SQUARE,
                              .envelope = {.attack = 0.0005f, .decay = 0.012f, .sustain = 0.0f},
                              .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 5000}};
    e.layers.push_back({.instrument = click, .frequency = 1800, .hold = 0.02});
    e.layers.push_back(
        {.instrument = click, .frequency = 1200, .start = 0.035, .hold = 0.02, .velocity = 0.8f});
    return e;
}

Effect teleport() {
    Effect e;
    // A warbling rise, echoed twice.
    const Instrument rise = {.wave = Waveform::TRIANGLE,
                             .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.15f},
                             .sweep = 24,
                             .vibratoRate = 14,
                             .vibratoDepth = 0.6f};
    // The copies start at 0, 0.09 and 0.18 s with velocities 1, 0.45 and about 0.2, and overlap
    // because each is held 0.45 s. float(echo) keeps std::pow in float; with an int exponent it
    // returns double, which a float field in a braced initialiser rejects.
    for (int echo = 0; echo < 3; ++echo)
        e.layers.push_back({.instrument = rise,
                            .frequency = 330,
                            .start = 0.09 * echo,
                            .hold = 0.45,
                            .velocity = std::pow(0.45f, float(echo))});
    return e;
}

Effect propellerLoop() {
    Effect e;
    // Length, hold and rate depend on one another: each layer is held for the full 1.0 s and its
    // release runs on to 1.08 s, over the 0.08 s attack at the start. A changed length needs the
    // same hold, and tremolo rates that still give whole cycles.
    e.length = 1.0;
    e.loop = true;
    // The hold ends at the loop's end and attack equals release: the wrapped tail crossfades the seam.
    // 24 Hz chopping makes whole cycles in the one-second loop.
    const Envelope seam = {.attack = 0.08f, .decay = 0.0f, .sustain = 1.0f, .release = 0.08f};
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = seam,
                        .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 700, .resonance = 0.5f},
                        .gain = 1.0f,
                        .tremoloRate = 24,
                        .tremoloDepth = 0.8f},
         .hold = 1.0});
    // The saw at 72 completes 72 whole cycles in the loop, three for each of the 24 chops, so its
    // wave also meets itself at the seam.
    e.layers.push_back({.instrument = {.wave = Waveform::SAW,
                                       .envelope = seam,
                                       .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 300},
                                       .gain = 0.3f,
                                       .tremoloRate = 24,
                                       .tremoloDepth = 0.5f},
                        .frequency = 72,
                        .hold = 1.0});
    return e;
}

Song fanfare() {
    Song s;
    s.bpm = 150;
    const Instrument lead = {.wave = Waveform::SQUARE,
                             .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.25f},
                             .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 5000},
                             .gain = 0.3f,
                             .duty = 0.25f,
                             .vibratoRate = 6,
                             .vibratoDepth = 0.2f};
    const Instrument bass = {.wave = Waveform::TRIANGLE,
                             .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f},
                             .gain = 0.5f};
    // No track is given a start time here, so rests and note lengths alone keep them together. At
    // 150 bpm a beat lasts 0.4 s, so r:2 brings the second voice in after 0.8 s.
    s.tracks.push_back({.instrument = lead, .notes = NoteParser::parse("G4:0.5 C5 E5 G5 | E5:0.5 G5:2.5")});
    s.tracks.push_back({.instrument = lead, .notes = NoteParser::parse("r:2 C5+E5:3"), .transpose = -12});
    s.tracks.push_back({.instrument = bass, .notes = NoteParser::parse("C3:1 G2 C3:3")});
    return s;
}

// Silence, or a sound without samples, is printed as -180.0 dBFS because of the 1e-9 floor. If all
// samples have magnitude 16384, the RMS is 0.5, shown as -6.0.
void report(const std::string& name, const Sound& sound) {
    double sum = 0;
    int peak = 0;
    std::size_t clipped = 0;
    for (int16_t v : sound.samples()) {
        peak = std::max(peak, std::abs(int(v)));
        sum += double(v) * v;
        clipped += std::abs(int(v)) >= 32767;
    }
    const double rms = std::sqrt(sum / std::max<std::size_t>(1, sound.samples().size())) / 32768.0;
    std::printf("%-22s %9zu frames %9.1f ms  peak %6.3f  rms %6.1f dBFS  clipped %zu\n", name.c_str(),
                sound.frameCount(), sound.lengthMs(), peak / 32768.0, 20 * std::log10(std::max(rms, 1e-9)),
                clipped);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    Synth synth;
    std::vector<std::pair<std::string, Sound>> sounds;
    try {
        sounds.emplace_back("sample-song.wav", synth.render(sampleSong()));
        sounds.emplace_back("explosion.wav", synth.render(explosion()));
        sounds.emplace_back("switch.wav", synth.render(switchClick()));
        sounds.emplace_back("teleport.wav", synth.render(teleport()));
        sounds.emplace_back("propeller-loop.wav", synth.render(propellerLoop()));
        sounds.emplace_back("fanfare.wav", synth.render(fanfare()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (const auto& [name, sound] : sounds) {
        const std::string path = dir + "/" + name;
        if (const std::string error = WavWriter::write(sound, path); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        report(name, sound);
    }
    return 0;
}
