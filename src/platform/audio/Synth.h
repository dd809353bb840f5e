#pragma once

#include "platform/audio/Effect.h"
#include "platform/audio/Song.h"
#include "platform/audio/Sound.h"
#include "platform/audio/VoiceRenderer.h"

#include <vector>

namespace audio {

// Turns descriptions of music and effects into sounds (44.1 kHz stereo). The result depends only on
// the description: the same description gives the same samples on every run.
// Within a track, notes of the same pitch and length sound identical (drum hits included), which
// lets a tune be made from one rendering of each distinct note.
// A Synth keeps nothing between sounds (a music track's voices take megabytes, which the rest of the
// run needs more); one Synth is for one thread at a time.
class Synth {
  public:
    static constexpr double MAX_SECONDS = 600.0;

    // Both throw std::invalid_argument naming the track, note, layer and field that is out of range.
    Sound render(const Song& song);
    Sound render(const Effect& effect);

    // Hz of a MIDI pitch (69 = A4 = 440 Hz).
    static double frequency(double pitch);

  private:
    // A stretch of a rendered voice added into the sound at `start`.
    struct Placement {
        std::size_t start;
        std::size_t voice; // offset into voices_
        std::size_t frames;
        float left, right;
    };

    // Places a voice at `start`; past the end of the sound it wraps to the start (looping sounds) or is
    // dropped. Returns whether anything was dropped.
    bool place(std::size_t voice, std::size_t frames, std::size_t start, float left, float right,
               std::size_t length, bool wrap);
    // Frames mixed at a time.
    static constexpr std::size_t CHUNK = 2048;
    // Mixes frames c0..c1 of every placement into out (interleaved stereo), `next` the first placement
    // not yet taken into active_.
    void mixChunk(std::size_t c0, std::size_t c1, std::size_t& next, float* out);
    // The sound of `frames` frames from the placements, scaled so its peak is `peak` (when above 0),
    // its last 2 ms faded out with fadeTail; the scratch is released afterwards.
    Sound mixdown(std::size_t frames, float peak, bool fadeTail);
    void releaseScratch();

    VoiceRenderer voice_;
    // The rendered voices of the sound being made. In a song each distinct note of a track (pitch and
    // length) is rendered once and placed wherever it recurs: tunes repeat their notes many times.
    std::vector<float> voices_;
    std::vector<Placement> placements_;
    std::vector<std::size_t> active_;
    std::vector<float> chunk_;
};

} // namespace audio
