// Mixer and synthesiser throughput.
//   BM_Mix16Channels: one second of 44.1 kHz stereo from 16 channels, in device-sized blocks
//                     (target: at most 5 ms).
//   BM_SynthSampleSong: the one-minute sample tune.
//   BM_SynthStartupEstimate: three 96-second tunes like it plus twenty one-second effects, about what
//                     the game makes at start-up (target: at most 300 ms on one core).
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SampleSong.h"
#include "platform/audio/Synth.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace audio;

namespace {

// Both samples of a frame get the same value, so the tone sits equally in the left and right
// channel. The cast drops any part of a frame before the doubling, which keeps the sample count
// even.
std::shared_ptr<const Sound> toneSound(double hz, double seconds) {
    std::vector<int16_t> s(2 * static_cast<std::size_t>(seconds * Sound::SAMPLE_RATE));
    for (std::size_t f = 0; f < s.size() / 2; ++f)
        s[2 * f] = s[2 * f + 1] =
            static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * f / Sound::SAMPLE_RATE));
    return std::make_shared<const Sound>(std::move(s));
}

void BM_Mix16Channels(benchmark::State& state) {
    auto device = std::make_unique<NullAudioDevice>();
    // Taken before the move, because `device` is empty once the mixer has been given it. The loop
    // needs this pointer to pull audio out of the device.
    NullAudioDevice* d = device.get();
    Mixer mixer(std::move(device));
    std::vector<std::shared_ptr<Channel>> channels;
    for (int i = 0; i < 16; ++i) {
        // The sixteen tones run from 110 to 1760 Hz and last 2.0 to 3.5 s, so their loops wrap at
        // different moments. The last two arguments vary too, from 0.3 to 1.0 and from -0.8 to
        // 0.8.
        auto c = mixer.play(toneSound(110.0 * (i + 1), 2.0 + 0.1 * i), 0, 0.3 + 0.1 * (i % 8),
                            (i % 5) * 0.4 - 0.8);
        // Each iteration plays a whole second, so without looping the longest tone would end
        // within four iterations and the rest would time idle channels.
        c->setLooping(true);
        channels.push_back(c);
    }
    for (auto _ : state) {
        d->advanceFrames(Sound::SAMPLE_RATE);
        benchmark::DoNotOptimize(d->lastOutput().data());
    }
    state.counters["ms_per_second_of_audio"] = benchmark::Counter(
        1000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix16Channels)->Unit(benchmark::kMillisecond);

void BM_SynthSampleSong(benchmark::State& state) {
    // Built outside the loop, so only the rendering is timed.
    const Song song = sampleSong(120);
    Synth synth;
    for (auto _ : state) {
        Sound s = synth.render(song);
        benchmark::DoNotOptimize(s.samples().data());
    }
}
BENCHMARK(BM_SynthSampleSong)->Unit(benchmark::kMillisecond);

Effect sampleEffect(int i) {
    Effect e;
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.002f, .decay = 0.6f, .sustain = 0.0f, .release = 0.2f},
                        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                   .cutoff = 3000,
                                   .cutoffEnd = 200,
                                   .resonance = 0.4f}},
         .hold = 0.8});
    e.layers.push_back(
        {.instrument =
             {.wave = Waveform::SQUARE, .gain = 0.3f, .sweep = 12, .vibratoRate = 6, .vibratoDepth = 0.5f},
         .frequency = 220.0f + 20.0f * i,
         .start = 0.1,
         .hold = 0.6});
    return e;
}

void BM_SynthStartupEstimate(benchmark::State& state) {
    std::vector<Song> songs;
    for (int i = 0; i < 3; ++i) {
        songs.push_back(sampleSong(192)); // 96 s
        // The three songs share their length and differ in the seed: 10, 11 and 12.
        songs.back().seed = 10 + i;
    }
    std::vector<Effect> effects;
    for (int i = 0; i < 20; ++i)
        effects.push_back(sampleEffect(i));
    Synth synth;
    for (auto _ : state) {
        // One iteration renders everything in turn on one synthesiser: 288 s of music and then the
        // twenty effects.
        for (const Song& s : songs)
            benchmark::DoNotOptimize(synth.render(s).samples().data());
        for (const Effect& e : effects)
            benchmark::DoNotOptimize(synth.render(e).samples().data());
    }
}
BENCHMARK(BM_SynthStartupEstimate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
