/*
 * Renders songs and effects to 16-bit stereo sounds. Both render methods validate the description,
 * fix the length in frames, append mono voices to voices_ and let place record where each one
 * sounds and how loud it is on each side. mixdown then sorts those placements, mixes them in
 * chunks and scales the result to the wanted peak. The scratch members carry this state from one
 * step to the next, so an object can work on only one sound at a time.
 */
#include "platform/audio/Synth.h"

#include "platform/audio/SampleMath.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

constexpr double RATE = Sound::SAMPLE_RATE;
constexpr double BEAT_EPSILON = 1e-9; // sums of note lengths such as thirds are not exact

[[noreturn]] void fail(const std::string& where, const char* field, double value, const char* range) {
    throw std::invalid_argument("synth: " + where + ": " + field + " is " + std::to_string(value) +
                                " (must be " + range + ")");
}

// Both limits are allowed. The finite test is needed for NaN, which would pass both comparisons.
void check(const std::string& where, const char* field, double value, double lo, double hi) {
    if (!std::isfinite(value) || value < lo || value > hi) {
        const std::string range = "a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        fail(where, field, value, range.c_str());
    }
}

void checkInstrument(const std::string& where, const Instrument& in) {
    const Envelope& e = in.envelope;
    check(where, "attack", e.attack, 0, 60);
    check(where, "decay", e.decay, 0, 60);
    check(where, "sustain", e.sustain, 0, 1);
    check(where, "release", e.release, 0, 60);
    check(where, "gain", in.gain, 0, 16);
    check(where, "pan", in.pan, -1, 1);
    check(where, "noise", in.noise, 0, 1);
    check(where, "duty", in.duty, 0.01, 0.99);
    check(where, "sweep", in.sweep, -96, 96);
    check(where, "sweepTime", in.sweepTime, 0, 60);
    check(where, "vibratoRate", in.vibratoRate, 0, 100);
    check(where, "vibratoDepth", in.vibratoDepth, -24, 24);
    check(where, "tremoloRate", in.tremoloRate, 0, 100);
    check(where, "tremoloDepth", in.tremoloDepth, 0, 1);
    check(where, "detune", in.detune, 0, 1200);
    // With no filter its fields are not checked, so they may hold anything.
    if (in.filter.kind != Filter::Kind::NONE) {
        check(where, "filter cutoff", in.filter.cutoff, 1, 22050);
        check(where, "filter cutoffEnd", in.filter.cutoffEnd, 0, 22050);
        check(where, "filter resonance", in.filter.resonance, 0, 1);
    }
}

void checkLength(double seconds) {
    if (seconds > Synth::MAX_SECONDS) fail("sound", "length in seconds", seconds, "at most 600");
}

// Mixes indices into a well-spread noise seed.
uint32_t seedFor(uint32_t base, std::size_t a, std::size_t b, std::size_t c) {
    // Adding 1 to each index lets index 0 contribute too; otherwise its product would vanish.
    uint64_t x = base * 0x9E3779B97F4A7C15ull ^ (a + 1) * 0xBF58476D1CE4E5B9ull ^
                 (b + 1) * 0x94D049BB133111EBull ^ (c + 1) * 0x2545F4914F6CDD1Dull;
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    // Setting the lowest bit means the seed is never 0.
    return static_cast<uint32_t>(x) | 1u;
}

void panGains(const Instrument& in, float velocity, float& left, float& right) {
    const float g = in.gain * velocity;
    // Panning only lowers the far side: pan 0.5 gives left g * 0.5 and right g, while the centre
    // gives g on both sides. With pan from -1 to 1 neither gain goes negative.
    left = g * std::min(1.0f, 1.0f - in.pan);
    right = g * std::min(1.0f, 1.0f + in.pan);
}

std::size_t frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * RATE));
}

// Where a track's non-repeating notes end, in beats.
double trackEnd(const Track& t) {
    double beats = t.startBeat;
    for (const Note& n : t.notes)
        beats += n.beats;
    return beats;
}

// Runs before render does any arithmetic with the song, because the conversions to frame counts
// there rely on finite values that are not negative.
void checkSong(const Song& song) {
    check("song", "bpm", song.bpm, 1, 1000);
    check("song", "lengthBeats", song.lengthBeats, 0, 100000);
    check("song", "peak", song.peak, 0, 1);
    if (song.loop && song.lengthBeats <= 0)
        throw std::invalid_argument("synth: song: a looping song needs its lengthBeats");
    for (std::size_t ti = 0; ti < song.tracks.size(); ++ti) {
        const Track& t = song.tracks[ti];
        const std::string where = "track " + std::to_string(ti);
        checkInstrument(where, t.instrument);
        check(where, "gate", t.gate, 0, 1);
        check(where, "transpose", t.transpose, -48, 48);
        check(where, "startBeat", t.startBeat, 0, 100000);
        double total = 0;
        for (std::size_t ni = 0; ni < t.notes.size(); ++ni) {
            const Note& n = t.notes[ni];
            // A lambda, so that the text is built only for a note that fails.
            const auto noteWhere = [&] { return where + ", note " + std::to_string(ni); };
            if (!std::isfinite(n.beats) || n.beats < 0 || n.beats > 100000)
                fail(noteWhere(), "beats", n.beats, "from 0 to 100000");
            if (!std::isfinite(n.velocity) || n.velocity < 0 || n.velocity > 4)
                fail(noteWhere(), "velocity", n.velocity, "from 0 to 4");
            if (n.count < 0 || n.count > Note::MAX_CHORD) fail(noteWhere(), "count", n.count, "from 0 to 4");
            for (int p = 0; p < n.count; ++p) {
                const double pitch = n.pitches[p] + t.transpose;
                if (!std::isfinite(pitch) || pitch < 0 || pitch > 135)
                    fail(noteWhere(), "pitch (after transposing)", pitch, "from 0 to 135");
            }
            total += n.beats;
        }
        // With a total of 0 the loop in render would never move past its beat, and an empty note
        // list would be read at index 0.
        if (t.repeat && total <= 0)
            throw std::invalid_argument("synth: " + where + ": a repeating track needs notes that take time");
    }
}

} // namespace

// Twelve semitones double the frequency: pitch 69 gives 440 Hz and 81 gives 880 Hz.
double Synth::frequency(double pitch) {
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

// Records a voice as one or more placements that each lie within the sound, and returns true if
// part of it had to be dropped. With length 100, a voice of 30 frames at 90 gets 10 frames at 90;
// when wrapping, the other 20 go to frame 0, otherwise they are cut. A voice longer than the loop
// goes round as often as it needs.
bool Synth::place(std::size_t voice, std::size_t frames, std::size_t start, float left, float right,
                  std::size_t length, bool wrap) {
    while (frames > 0) {
        if (start >= length) {
            if (!wrap || length == 0) return true;
            start %= length;
        }
        const std::size_t n = std::min(frames, length - start);
        placements_.push_back({start, voice, n, left, right});
        voice += n;
        frames -= n;
        start += n;
    }
    return false;
}

namespace {

// out[2k] += v[k] l, out[2k + 1] += v[k] r: a voice added into interleaved stereo.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void addVoice(float* __restrict out, const float* __restrict v, std::size_t n, float l, float r) {
    for (std::size_t k = 0; k < n; ++k) {
        out[2 * k] += v[k] * l;
        out[2 * k + 1] += v[k] * r;
    }
}

} // namespace

// Mixes frames c0 to c1 into out. It relies on placements_ being sorted by start and on chunks
// being asked for in order from 0, with next at 0 and active_ empty at first: next moves only
// forward, and active_ carries the voices that run on from earlier chunks.
void Synth::mixChunk(std::size_t c0, std::size_t c1, std::size_t& next, float* out) {
    std::fill(out, out + 2 * (c1 - c0), 0.0f);
    while (next < placements_.size() && placements_[next].start < c1)
        active_.push_back(next++);
    std::size_t kept = 0;
    for (std::size_t i : active_) {
        const Placement& p = placements_[i];
        // For the chunk 512 to 1024, a placement of 100 frames at 500 gives from 512 and to 600:
        // 88 frames, read 12 frames into the voice and written at the chunk's start.
        const std::size_t from = std::max(p.start, c0);
        const std::size_t to = std::min(p.start + p.frames, c1);
        addVoice(out + 2 * (from - c0), voices_.data() + p.voice + (from - p.start), to - from, p.left, p.right);
        // Survivors are packed to the front of the list being read. This works because kept never
        // passes the current position.
        if (p.start + p.frames > c1) active_[kept++] = i;
    }
    active_.resize(kept);
}

// Consumes the voices_ and placements_ that render filled. A peak of 0 leaves the level unscaled.
Sound Synth::mixdown(std::size_t length, float peak, bool fadeTail) {
    // Time order and short chunks: every voice sounding in a chunk is added while the chunk is in the
    // cache, instead of each track sweeping the whole (many megabytes) sound. The mix is made twice,
    // chunk by chunk: once for its peak, once for the samples, so no float copy of the whole sound is
    // held (a music track's would be 32 MB, and tracks are made side by side on worker threads).
    std::stable_sort(placements_.begin(), placements_.end(),
                     [](const Placement& a, const Placement& b) { return a.start < b.start; });
    chunk_.resize(2 * CHUNK);
    float loudest = 0.0f;
    std::size_t next = 0;
    // Both passes must start from this state, or the second would find no placements left to add.
    active_.clear();
    for (std::size_t c0 = 0; c0 < length; c0 += CHUNK) {
        const std::size_t c1 = std::min(length, c0 + CHUNK);
        mixChunk(c0, c1, next, chunk_.data());
        loudest = std::max(loudest, peakOf(chunk_.data(), 2 * (c1 - c0)));
    }
    float gain = 1.0f;
    // A silent mix keeps gain 1, avoiding a division by zero. A loudest sample of 1.8 with peak
    // 0.9 gives 0.5.
    if (peak > 0.0f && loudest > 0.0f) gain = peak / loudest;
    // The last 2 ms of a sound whose voices were cut at its end fade out, so it does not stop on a
    // step; fading only lowers samples, so the peak found above stands.
    const std::size_t fade = fadeTail ? std::min<std::size_t>(length, Sound::SAMPLE_RATE / 500) : 0;
    std::vector<int16_t> pcm(2 * length);
    next = 0;
    active_.clear();
    for (std::size_t c0 = 0; c0 < length; c0 += CHUNK) {
        const std::size_t c1 = std::min(length, c0 + CHUNK);
        mixChunk(c0, c1, next, chunk_.data());
        // Counts back from the last frame, which gets factor 0; with the full 88 frames the first
        // faded one gets 87/88. The fade may straddle two chunks, so frames outside the current
        // one are skipped.
        for (std::size_t k = 0; k < fade; ++k) {
            const std::size_t f = length - 1 - k;
            if (f < c0 || f >= c1) continue;
            const float g = static_cast<float>(k) / static_cast<float>(fade);
            chunk_[2 * (f - c0)] *= g;
            chunk_[2 * (f - c0) + 1] *= g;
        }
        // Chunks hold whole groups of 8 samples, so the quantiser treats each sample as it would in
        // one pass over the whole sound.
        quantise(chunk_.data(), pcm.data() + 2 * c0, 2 * (c1 - c0), gain);
    }
    releaseScratch();
    return Sound(std::move(pcm));
}

void Synth::releaseScratch() {
    // A track's voices take megabytes: nothing is kept from one sound to the next. (Assigning a
    // fresh vector gives the memory back; clearing, or assigning {}, would keep it.)
    voices_ = std::vector<float>();
    placements_ = std::vector<Placement>();
    active_ = std::vector<std::size_t>();
    chunk_ = std::vector<float>();
    voice_ = VoiceRenderer();
}

Sound Synth::render(const Song& song) {
    checkSong(song);
    // At 120 bpm a beat is 22050 frames.
    const double framesPerBeat = RATE * 60.0 / song.bpm;
    double lengthBeats = song.lengthBeats;
    // Repeating tracks have no end of their own, so they fill the length set by the others and
    // cannot define it.
    if (lengthBeats <= 0) {
        for (const Track& t : song.tracks)
            if (!t.repeat) lengthBeats = std::max(lengthBeats, trackEnd(t));
        if (lengthBeats <= 0 &&
            std::any_of(song.tracks.begin(), song.tracks.end(), [](const Track& t) { return t.repeat; }))
            throw std::invalid_argument("synth: song: repeating tracks need the song's lengthBeats");
    }
    std::size_t tail = 0;
    for (const Track& t : song.tracks)
        tail = std::max(tail, VoiceRenderer::releaseFrames(t.instrument));
    const auto length = static_cast<std::size_t>(std::llround(lengthBeats * framesPerBeat));
    // A loop gets no room for release tails, since place folds them back to the start. Otherwise
    // the longest release of any track is added.
    const std::size_t buffer = song.loop ? length : length + tail;
    // Done before any voice is rendered, so an overlong song fails without taking the memory.
    checkLength(static_cast<double>(buffer) / RATE);
    voices_.clear();
    placements_.clear();

    bool cut = false;
    struct Cached {
        std::size_t offset, frames;
    };
    // Voices of the current track by untransposed pitch and held frames. It is emptied for each
    // track because the instrument and transposition are not in the key. Velocity need not be, as
    // it enters only through the gains given to place.
    std::map<std::pair<float, std::size_t>, Cached> cache;
    for (std::size_t ti = 0; ti < song.tracks.size(); ++ti) {
        const Track& t = song.tracks[ti];
        cache.clear();
        double beat = t.startBeat;
        std::size_t index = 0;
        // Three lengths of 1/3 may add up to just under 1. Without the epsilon, another note would
        // start at the very end of the sound.
        while (beat < lengthBeats - BEAT_EPSILON) {
            if (index == t.notes.size()) {
                if (!t.repeat) break;
                index = 0;
            }
            const Note& note = t.notes[index++];
            // Rests and notes of velocity 0 take time but make no voice.
            if (note.count > 0 && note.velocity > 0.0f) {
                // Start and end are each rounded from the position in beats, so rounding errors do
                // not build up over a long track. At 120 bpm, a one-beat note with gate 0.9 is
                // held for about 19845 frames.
                const auto start = static_cast<std::size_t>(std::llround(beat * framesPerBeat));
                const auto end =
                    static_cast<std::size_t>(std::llround((beat + note.beats * t.gate) * framesPerBeat));
                // A note held past the end of the sound (or longer than a loop) stops there: rendering
                // it whole could take any amount of memory.
                const std::size_t hold =
                    std::min(end - start, song.loop ? buffer : buffer - std::min(start, buffer));
                float left, right;
                panGains(t.instrument, note.velocity, left, right);
                for (int p = 0; p < note.count; ++p) {
                    const auto key = std::make_pair(note.pitches[p], hold);
                    auto found = cache.find(key);
                    if (found == cache.end()) {
                        // Transposition is applied here only; the cache key keeps the written
                        // pitch. The cache size is part of the seed, so each new voice of a track
                        // gets its own input while repeats share one rendering.
                        const double hz = frequency(note.pitches[p] + t.transpose);
                        const std::size_t n =
                            voice_.render(t.instrument, hz, hold, seedFor(song.seed, ti, cache.size(), 0));
                        // An offset rather than a pointer, because voices_ may move when it grows.
                        const std::size_t offset = voices_.size();
                        voices_.insert(voices_.end(), voice_.data(), voice_.data() + n);
                        found = cache.emplace(key, Cached{offset, n}).first;
                    }
                    // The |= calls place every time; a short-circuiting || would stop placing
                    // notes after the first cut.
                    cut |= place(found->second.offset, found->second.frames, start, left, right, buffer,
                                 song.loop);
                }
            }
            beat += note.beats;
        }
    }
    return mixdown(buffer, song.peak, cut);
}

Sound Synth::render(const Effect& effect) {
    // The range checks come before the calls to frames, which could not convert NaN or huge values
    // meaningfully.
    check("effect", "length", effect.length, 0, MAX_SECONDS);
    check("effect", "peak", effect.peak, 0, 1);
    std::size_t length = frames(effect.length);
    std::size_t holdsEnd = 0, tailsEnd = 0;
    for (std::size_t li = 0; li < effect.layers.size(); ++li) {
        const Layer& l = effect.layers[li];
        const std::string where = "layer " + std::to_string(li);
        checkInstrument(where, l.instrument);
        check(where, "frequency", l.frequency, 0, 22050);
        check(where, "start", l.start, 0, MAX_SECONDS);
        check(where, "hold", l.hold, 0, MAX_SECONDS);
        check(where, "velocity", l.velocity, 0, 4);
        std::size_t held = 0;
        // Gives the voice's full length without rendering it and stores the held part in held.
        const std::size_t voice = VoiceRenderer::length(l.instrument, frames(l.hold), &held);
        holdsEnd = std::max(holdsEnd, frames(l.start) + held);
        tailsEnd = std::max(tailsEnd, frames(l.start) + voice);
    }
    // With no length given, a loop ends with its last hold and the tails wrap to its start, while
    // a single sound lasts until the last tail has ended.
    if (length == 0) length = effect.loop ? holdsEnd : tailsEnd;
    checkLength(static_cast<double>(length) / RATE);
    voices_.clear();
    placements_.clear();

    bool cut = false;
    for (std::size_t li = 0; li < effect.layers.size(); ++li) {
        const Layer& l = effect.layers[li];
        const std::size_t start = frames(l.start);
        // A layer starting at or past the end is left out. Going on would also make length - start
        // wrap round to a huge unsigned number when start is greater.
        if (start >= length) {
            cut = true;
            continue;
        }
        float left, right;
        panGains(l.instrument, l.velocity, left, right);
        // Limits a hold to the room left, or to one turn of a loop, so that the voice's memory
        // stays bounded by the sound's length plus its release.
        const std::size_t hold = std::min(frames(l.hold), effect.loop ? length : length - start);
        // A layer gives its frequency in Hz directly, with no pitch conversion. The layer index in
        // the seed sets apart the noise of layers that are otherwise alike.
        const std::size_t n = voice_.render(l.instrument, l.frequency, hold, seedFor(effect.seed, li, 0, 0));
        const std::size_t offset = voices_.size();
        voices_.insert(voices_.end(), voice_.data(), voice_.data() + n);
        cut |= place(offset, n, start, left, right, length, effect.loop);
    }
    return mixdown(length, effect.peak, cut);
}

} // namespace audio
