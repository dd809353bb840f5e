#pragma once

#include "platform/audio/Instrument.h"
#include "platform/audio/Track.h"

#include <vector>

namespace art::instruments {

// The drum kit shared by the music tracks. Noise voices ignore the pitch; tuned ones (kick, snare,
// toms, woodblock) take it from the note.
audio::Instrument kick();
audio::Instrument snare();
audio::Instrument clap();
audio::Instrument closedHat();
audio::Instrument openHat();
audio::Instrument shaker();
audio::Instrument crash();
audio::Instrument tom();
audio::Instrument woodblock();

// A track of a tune, not repeating: the line plays once from `startBeat`.
audio::Track line(const audio::Instrument& instrument, const std::vector<audio::Note>& notes,
                  float gate = 0.9f, double startBeat = 0.0);

} // namespace art::instruments
