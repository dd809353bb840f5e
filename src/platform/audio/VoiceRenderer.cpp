/*
 * Turns one note into mono samples: length() settles how many frames the voice takes and how many
 * of them are held, then render() fills that many in voice_, 32 at a time. Each block passes
 * through the oscillator, a second detuned one if asked for, the filter and the tremolo, with
 * pitch and cutoff worked out once per block. Phase, noise state and filter memory carry over from
 * block to block, so the waveform runs on across the joins. The envelope is multiplied in last,
 * over the finished voice.
 */
#include "platform/audio/VoiceRenderer.h"

#include "platform/audio/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr float RATE = static_cast<float>(Sound::SAMPLE_RATE);
constexpr int BLOCK = 32; // frames between updates of pitch, cutoff and tremolo
// At 44.1 kHz this is 44 frames, about a millisecond: even an instrument with a release of 0 fades
// briefly instead of stopping with a click.
constexpr std::size_t MIN_RELEASE_FRAMES = Sound::SAMPLE_RATE / 1000;

// sin(2 pi x) for x in [0, 1), by table and linear interpolation (error below 1e-6).
class SineTable {
  public:
    static constexpr int SIZE = 4096;
    SineTable() {
        for (int i = 0; i <= SIZE; ++i)
            values_[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SIZE));
    }
    // The phase must be in [0, 1). The table's one extra entry lets the last interval read
    // values_[i + 1]; a phase of 0.25 gives x = 1024 and f = 0, so exactly entry 1024.
    float operator()(float phase) const {
        const float x = phase * SIZE;
        const int i = static_cast<int>(x);
        const float f = x - static_cast<float>(i);
        return values_[i] + (values_[i + 1] - values_[i]) * f;
    }

  private:
    std::array<float, SIZE + 1> values_{};
};

const SineTable SINE;

// xorshift32: fast, and the same numbers on every machine.
inline float white(uint32_t& s) {
    // A state of 0 would stay 0 for good, so the seed must not be 0; render sets its lowest bit
    // for that.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(static_cast<int32_t>(s)) * (1.0f / 2147483648.0f);
}

// Band-limits the step of a saw or square wave at phase 0 (polyBLEP), against aliasing.
inline float blep(float t, float dt) {
    // t is the phase and dt its advance per sample. The correction rises from 0 to 1 in the last
    // sample before the wrap and from -1 to 0 in the first one after it: with dt = 0.1, t = 0.95
    // gives 0.25 and t = 0 gives -1. The two ranges stay apart only while dt is below 0.5.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

struct Oscillator {
    float phase = 0.0f;
    uint32_t rng = 1;
};

// Phases at which each shape crosses zero going its way, so every note starts from silence.
float startPhase(Waveform wave) {
    // The saw 2p - 1 is 0 at p = 0.5 and the triangle 4|p - 0.5| - 1 is 0 at p = 0.25. The square
    // can start at 0 because blep's -1 cancels its +1 there.
    switch (wave) {
    case Waveform::SAW:
        return 0.5f;
    case Waveform::TRIANGLE:
        return 0.25f;
    default:
        return 0.0f;
    }
}

// The shape is a template argument, so the sample loop holds no switch. Phase and generator state
// are worked on in locals and must be stored back at the end for the next block to continue from
// them.
template <Waveform W> void oscillate(Oscillator& osc, float inc, float duty, float noise, float* out, int n) {
    float p = osc.phase;
    uint32_t rng = osc.rng;
    for (int i = 0; i < n; ++i) {
        float s;
        if constexpr (W == Waveform::SINE) {
            s = SINE(p);
        } else if constexpr (W == Waveform::SQUARE) {
            // q is the phase counted from the falling edge at duty, wrapped into [0, 1), so the
            // same blep can smooth both edges: with duty 0.25, p = 0.1 gives q = 0.85.
            float q = p - duty;
            if (q < 0.0f) q += 1.0f;
            s = (p < duty ? 1.0f : -1.0f) + blep(p, inc) - blep(q, inc);
        } else if constexpr (W == Waveform::SAW) {
            // The saw drops from 1 to -1 at the wrap, hence the minus: both sides of the step are
            // pulled to 0.
            s = 2.0f * p - 1.0f - blep(p, inc);
        } else if constexpr (W == Waveform::TRIANGLE) {
            s = 4.0f * std::fabs(p - 0.5f) - 1.0f;
        } else {
            s = white(rng);
        }
        if constexpr (W != Waveform::NOISE) {
            // Crossfades towards noise: 0 leaves the shape alone, 1 replaces it wholly.
            if (noise > 0.0f) s += (white(rng) - s) * noise;
        }
        out[i] = s;
        p += inc;
        // One subtraction is enough because render keeps inc below 0.5 for the tonal shapes.
        if (p >= 1.0f) p -= 1.0f;
    }
    osc.phase = p;
    osc.rng = rng;
}

void oscillate(Waveform wave, Oscillator& osc, float inc, float duty, float noise, float* out, int n) {
    switch (wave) {
    case Waveform::SINE:
        oscillate<Waveform::SINE>(osc, inc, duty, noise, out, n);
        break;
    case Waveform::SQUARE:
        oscillate<Waveform::SQUARE>(osc, inc, duty, noise, out, n);
        break;
    case Waveform::SAW:
        oscillate<Waveform::SAW>(osc, inc, duty, noise, out, n);
        break;
    case Waveform::TRIANGLE:
        oscillate<Waveform::TRIANGLE>(osc, inc, duty, noise, out, n);
        break;
    case Waveform::NOISE:
        oscillate<Waveform::NOISE>(osc, inc, duty, noise, out, n);
        break;
    }
}

// One-pole low and high pass, and a state-variable filter (the trapezoidal form, stable up to Nyquist).
struct FilterState {
    float low = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

void filterBlock(const Filter& filter, float cutoff, FilterState& st, float* buf, int n) {
    // The upper limit, 19845 Hz, keeps the tangent below away from its pole at half the sample
    // rate.
    cutoff = std::clamp(cutoff, 10.0f, 0.45f * RATE);
    switch (filter.kind) {
    case Filter::Kind::NONE:
        return;
    case Filter::Kind::LOW_PASS:
    case Filter::Kind::HIGH_PASS: {
        // The share of the remaining distance that y covers per sample: about 0.133 for a cutoff
        // of 1000 Hz.
        const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / RATE);
        float y = st.low;
        if (filter.kind == Filter::Kind::LOW_PASS) {
            for (int i = 0; i < n; ++i)
                buf[i] = y += a * (buf[i] - y);
        } else {
            for (int i = 0; i < n; ++i) {
                y += a * (buf[i] - y);
                // What the low pass keeps is taken away, which leaves the highs.
                buf[i] -= y;
            }
        }
        st.low = y;
        return;
    }
    case Filter::Kind::RESONANT_LOW_PASS:
    case Filter::Kind::BAND_PASS: {
        const float g = std::tan(std::numbers::pi_v<float> * cutoff / RATE);
        // Damping runs from 2 without resonance down to 0.04 at the limit of 0.98. At 0 the filter
        // would ring without dying away.
        const float k = 2.0f - 2.0f * std::clamp(filter.resonance, 0.0f, 0.98f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        float ic1 = st.ic1, ic2 = st.ic2;
        const bool low = filter.kind == Filter::Kind::RESONANT_LOW_PASS;
        for (int i = 0; i < n; ++i) {
            const float v3 = buf[i] - ic2;
            const float v1 = a1 * ic1 + a2 * v3;
            const float v2 = ic2 + a2 * ic1 + a3 * v3;
            // ic1 and ic2 are the memories of the two integrators; v1 is the band-pass output and
            // v2 the low-pass one.
            ic1 = 2.0f * v1 - ic1;
            ic2 = 2.0f * v2 - ic2;
            buf[i] = low ? v2 : v1;
        }
        st.ic1 = ic1;
        st.ic2 = ic2;
        return;
    }
    }
}

std::size_t toFrames(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * RATE));
}

// Multiplies the voice by its envelope: attack, decay, sustain until `hold`, then release to 0.
void applyEnvelope(const Envelope& e, std::size_t hold, std::size_t total, float* buf) {
    // buf holds total frames, of which the first hold come before the release. A note let go
    // during its attack releases from the level it reached: with an attack of 100 frames and a
    // hold of 50, the release starts at 0.49.
    const std::size_t attack = toFrames(e.attack);
    const std::size_t decay = toFrames(e.decay);
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    float level = 1.0f;
    std::size_t i = 0;
    if (attack > 0) {
        const float step = 1.0f / static_cast<float>(attack);
        for (const std::size_t end = std::min(attack, hold); i < end; ++i)
            buf[i] *= level = static_cast<float>(i) * step;
        if (i == attack) level = 1.0f;
    }
    if (i == attack && i < hold) {
        // Exponential fall that closes 99.99 % of the distance to the sustain level within the decay.
        const float k = decay > 0 ? std::exp(-9.2f / static_cast<float>(decay)) : 0.0f;
        float distance = 1.0f - sustain;
        for (const std::size_t end = std::min(attack + decay, hold); i < end; ++i) {
            distance *= k;
            buf[i] *= level = sustain + distance;
        }
        // Drops the last 0.01 % left by the exponential. With a decay of 0 the loop above doesn't
        // run, and this line alone brings the level to sustain.
        if (i == attack + decay) level = sustain;
        for (; i < hold; ++i)
            buf[i] *= level;
    }
    const std::size_t release = total - hold;
    // Happens for percussive voices, which length() ends together with their decay.
    if (release == 0) return;
    const float step = 1.0f / static_cast<float>(release);
    for (std::size_t j = 0; j < release; ++j, ++i) {
        // A squared ramp: a release of 4 frames gives 0.5625, 0.25, 0.0625 and 0 times the level.
        const float u = 1.0f - static_cast<float>(j + 1) * step;
        buf[i] *= level * u * u;
    }
}

} // namespace

std::size_t VoiceRenderer::releaseFrames(const Instrument& instrument) {
    return std::max(MIN_RELEASE_FRAMES, toFrames(instrument.envelope.release));
}

std::size_t VoiceRenderer::length(const Instrument& in, std::size_t holdFrames, std::size_t* held) {
    if (holdFrames == 0) {
        if (held) *held = 0;
        return 0;
    }
    // A percussive envelope (no sustain) is silent once its decay is over, however long the note.
    const std::size_t attackDecay = toFrames(in.envelope.attack) + toFrames(in.envelope.decay);
    // With attack 0, decay 0.1 s and sustain 0, a hold of 22050 frames yields 4410 frames and no
    // release. A note let go before its decay is over still gets the release.
    if (in.envelope.sustain <= 0.0f && attackDecay < holdFrames) {
        if (held) *held = attackDecay;
        return attackDecay;
    }
    if (held) *held = holdFrames;
    return holdFrames + releaseFrames(in);
}

std::size_t VoiceRenderer::render(const Instrument& in, double frequency, std::size_t holdFrames,
                                  uint32_t seed) {
    // From here on holdFrames is the number of frames really held, which applyEnvelope needs to
    // find the start of the release.
    const std::size_t total = length(in, holdFrames, &holdFrames);
    if (total == 0) return 0;
    // The buffer only grows, so samples of an earlier, longer voice may remain behind the returned
    // length.
    if (voice_.size() < total) voice_.resize(total);
    const bool unison = in.detune > 0.0f;
    if (unison && second_.size() < BLOCK) second_.resize(BLOCK);

    Oscillator a, b;
    a.phase = b.phase = startPhase(in.wave);
    a.rng = seed | 1u;
    b.rng = (seed * 2654435761u) | 1u;
    FilterState filter;

    const bool noiseOnly = in.wave == Waveform::NOISE;
    // Below half a cycle per sample the pitch stays under Nyquist and blep's two ranges don't
    // meet.
    const float maxInc = noiseOnly ? 1.0f : 0.49f;
    const float baseInc = static_cast<float>(frequency) / RATE;
    // Each oscillator moves half the detune away from the pitch, one up and one down: 1200 would
    // put them an octave apart.
    const float spread = unison ? std::exp2(in.detune / 2400.0f) : 1.0f;
    const float sweepFrames = in.sweepTime > 0.0f ? in.sweepTime * RATE : static_cast<float>(total);
    const bool cutoffSweeps = in.filter.cutoffEnd > 0.0f && in.filter.kind != Filter::Kind::NONE;
    // The cutoff moves by equal ratios, not equal steps: from 4000 to 1000 Hz it passes 2000
    // halfway through the voice.
    const float cutoffRatio = cutoffSweeps ? in.filter.cutoffEnd / in.filter.cutoff : 1.0f;
    const float duty = std::clamp(in.duty, 0.05f, 0.95f);
    const float noise = std::clamp(in.noise, 0.0f, 1.0f);
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    const float tremoloDepth = std::clamp(in.tremoloDepth, 0.0f, 1.0f);
    auto tremolo = [&](std::size_t frame) {
        const float phase = in.tremoloRate * static_cast<float>(frame) / RATE;
        return 1.0f - tremoloDepth * (0.5f - 0.5f * std::cos(twoPi * phase));
    };

    for (std::size_t at = 0; at < total; at += BLOCK) {
        const int n = static_cast<int>(std::min<std::size_t>(BLOCK, total - at));
        float* out = voice_.data() + at;
        const float t = static_cast<float>(at);
        float semitones = in.sweep * std::min(1.0f, t / sweepFrames);
        if (in.vibratoDepth != 0.0f)
            semitones += in.vibratoDepth * std::sin(twoPi * in.vibratoRate * t / RATE);
        const float inc = semitones != 0.0f ? baseInc * std::exp2(semitones / 12.0f) : baseInc;
        oscillate(in.wave, a, std::min(inc * spread, maxInc), duty, noise, out, n);
        if (unison) {
            oscillate(in.wave, b, std::min(inc / spread, maxInc), duty, noise, second_.data(), n);
            for (int i = 0; i < n; ++i)
                out[i] = 0.5f * (out[i] + second_[i]);
        }
        if (in.filter.kind != Filter::Kind::NONE) {
            const float cutoff = cutoffSweeps
                                     ? in.filter.cutoff * std::pow(cutoffRatio, t / static_cast<float>(total))
                                     : in.filter.cutoff;
            filterBlock(in.filter, cutoff, filter, out, n);
        }
        if (tremoloDepth > 0.0f && in.tremoloRate > 0.0f) {
            // The gain is ramped to its value at the start of the next block, since a single gain
            // per block would be heard as steps.
            float g = tremolo(at);
            const float step = (tremolo(at + n) - g) / static_cast<float>(n);
            for (int i = 0; i < n; ++i, g += step)
                out[i] *= g;
        }
    }
    // Coming after the filter, the envelope also fades out whatever the filter still rings with.
    applyEnvelope(in.envelope, holdFrames, total, voice_.data());
    return total;
}

} // namespace audio
