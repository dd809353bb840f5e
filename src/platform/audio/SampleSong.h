#pragma once

#include "platform/audio/Song.h"

namespace audio {

// A one-minute looping tune with every kind of part the game's music uses (lead, arpeggio, chords,
// bass, kick, snare, hats). It measures the synthesiser and shows how descriptions read.
// `beats` sets its length (multiples of 16 keep the phrase whole).
Song sampleSong(double beats = 120.0);

} // namespace audio
