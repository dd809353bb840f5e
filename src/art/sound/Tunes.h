#pragma once

#include "platform/audio/Song.h"

namespace art {

// The three music tracks, each a seamless loop of a little over a minute and a half.
audio::Song soundTrack1(); // bright and bouncy, for the menus first
audio::Song soundTrack2(); // mallets, flute and a plucked bass: thinking music
audio::Song soundTrack3(); // quick chip-tune pulses and bubbles

} // namespace art
