// Machines: the electric arc (looped), a running propeller (looped), a switched-on magnet (looped),
// the jump pad's push and the portal's teleport.
#include "art/sound/EffectKit.h"
#include "art/sound/SoundRecipe.h"

namespace art {

namespace {

using audio::Effect;
using audio::Filter;
using audio::Instrument;
using audio::Waveform;

// An electric arc, one and a half seconds looped: a 100 Hz buzz that flutters, and crackling sparks.
// Every rate makes whole cycles in the loop.
Effect electro() {
    Effect e;
    // In 1.5 s the tremolos of 8, 12 and 40 Hz make 12, 18 and 60 cycles, and the 100 and 200 Hz
    // tones 150 and 300. A new length or rate has to keep these whole, or the loop's seam will be
    // heard.
    e.length = 1.5;
    e.loop = true;
    e.peak = 0.4f;
    e.seed = 19;
    kit::addDrone(e,
                  {
                      .wave = Waveform::SAW,
                      .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 1200, .resonance = 0.3f},
                      .gain = 0.5f,
                      .tremoloRate = 8,
                      .tremoloDepth = 0.35f,
                  },
                  100, 0.1);
    // An octave above the saw. Its 12 Hz flutter against the saw's 8 Hz lines up again every
    // quarter second, after three cycles and two, which gives an uneven but repeating buzz.
    kit::addDrone(e,
                  {.wave = Waveform::SQUARE,
                   .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 500},
                   .gain = 0.3f,
                   .tremoloRate = 12,
                   .tremoloDepth = 0.5f},
                  200, 0.1);
    // Six grains over 1.5 s start 0.25 s apart, which is ten whole cycles of the 40 Hz tremolo, so
    // overlapping grains flutter together.
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 4000},
                    .gain = 0.08f,
                    .tremoloRate = 40,
                    .tremoloDepth = 0.9f},
                   6, 0.5, 440, 0.5f, 23);
    kit::Dice dice(61);
    // The sparks are scattered at random over the whole loop, so they may overlap or leave gaps.
    for (int i = 0; i < 26; ++i) {
        // Between 4 and 20 ms. The hold below adds 1 ms, more than the 0.5 ms attack, so each
        // spark has died away before its release.
        const auto decay = static_cast<float>(dice.between(0.004, 0.02));
        // The remaining draws follow in written order: cutoff, pan, start and velocity. Reordering
        // these fields would give a different crackle.
        e.layers.push_back(
            {.instrument =
                 {.wave = Waveform::NOISE,
                  .envelope = {.attack = 0.0005f, .decay = decay, .sustain = 0.0f, .release = 0.004f},
                  .filter = {.kind = Filter::Kind::HIGH_PASS,
                             .cutoff = static_cast<float>(dice.between(2000, 6000))},
                  .gain = 0.7f,
                  .pan = static_cast<float>(dice.between(-0.4, 0.4))},
             .start = dice.between(0.0, e.length),
             .hold = decay + 0.001,
             .velocity = static_cast<float>(dice.between(0.3, 1.0))});
    }
    return e;
}

// A running propeller, one second looped: air chopped 24 times a second over a low motor hum.
Effect propeller() {
    Effect e;
    // Over one second, four grains start 0.25 s apart, six chops of the 24 Hz tremolo. Five grains
    // would start 4.8 chops apart and blur the beat.
    e.length = 1.0;
    e.loop = true;
    e.peak = 0.6f;
    e.seed = 43;
    // Grains start a whole number of chops apart (6/24 s), so their choppings stay in step.
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 750, .resonance = 0.5f},
                    .gain = 1.0f,
                    .tremoloRate = 24,
                    .tremoloDepth = 0.8f},
                   4, 0.75, 440, 0.25f, 47);
    // The hum is chopped at the same 24 Hz as the air, and 72 Hz puts exactly three of its cycles
    // in each chop. Both rates are whole numbers, so they close in a loop of one second.
    kit::addDrone(e,
                  {.wave = Waveform::SAW,
                   .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 300},
                   .gain = 0.3f,
                   .tremoloRate = 24,
                   .tremoloDepth = 0.5f},
                  72, 0.1);
    return e;
}

// A magnet, two seconds looped: a deep electric hum that slowly swells and fades, and a faint whine.
Effect magnet() {
    Effect e;
    // The tremolos of 1, 2, 3 and 0.5 Hz make 2, 4, 6 and 1 cycles in two seconds. Halving the
    // length would cut the slowest one in the middle of its swell.
    e.length = 2.0;
    e.loop = true;
    e.peak = 0.2f;
    // The base of a harmonic stack: the layers below sit at 2, 3 and 16 times 110 Hz, so they fuse
    // into one hum instead of a chord.
    kit::addDrone(e, {.wave = Waveform::SINE, .gain = 0.6f, .tremoloRate = 1, .tremoloDepth = 0.3f}, 110,
                  0.15);
    kit::addDrone(e,
                  {.wave = Waveform::TRIANGLE,
                   .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 700},
                   .gain = 0.35f,
                   .tremoloRate = 2,
                   .tremoloDepth = 0.5f},
                  220, 0.15);
    // The band is centred on 660 Hz, the saw's second harmonic, so that overtone stands out more
    // than the 330 Hz fundamental.
    kit::addDrone(e,
                  {.wave = Waveform::SAW,
                   .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 660, .resonance = 0.5f},
                   .gain = 0.12f,
                   .tremoloRate = 3,
                   .tremoloDepth = 0.6f},
                  330, 0.15);
    // The whine is kept at a very small gain because a pure tone this high stands out easily over
    // the hum.
    kit::addDrone(e, {.wave = Waveform::SINE, .gain = 0.04f, .tremoloRate = 0.5f, .tremoloDepth = 0.7f}, 1760,
                  0.15);
    return e;
}

// A jump pad firing: a thump, a springy "boing" that wobbles up, and a rush of air.
Effect pusher() {
    Effect e;
    e.peak = 0.75f;
    e.seed = 53;
    // The thump drops ten semitones, to about 0.56 of its starting pitch, in 0.1 s. That is
    // shorter than the 0.12 s fade, so the fall is complete while the tone can still be heard.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.0f, .release = 0.02f},
                        .gain = 0.9f,
                        .sweep = -10,
                        .sweepTime = 0.1f},
         .frequency = 110,
         .hold = 0.12});
    // Starts 10 ms late, leaving the thump's onset to itself. At 15 Hz the vibrato makes about
    // five wobbles during the 0.35 s rise, then goes on through the rest of the fade.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::TRIANGLE,
                        .envelope = {.attack = 0.004f, .decay = 0.45f, .sustain = 0.0f, .release = 0.06f},
                        .gain = 0.6f,
                        .sweep = 9,
                        .sweepTime = 0.35f,
                        .vibratoRate = 15,
                        .vibratoDepth = 1.4f},
         .frequency = 200,
         .start = 0.01,
         .hold = 0.45});
    // Starts with the thump but takes 30 ms to reach full level against the thump's 1 ms, so the
    // air seems to follow the hit. The climbing cutoff brightens the noise as it fades.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.03f, .decay = 0.22f, .sustain = 0.0f, .release = 0.05f},
                        .filter = {.kind = Filter::Kind::BAND_PASS,
                                   .cutoff = 600,
                                   .cutoffEnd = 2500,
                                   .resonance = 0.4f},
                        .gain = 0.5f},
         .hold = 0.25});
    return e;
}

// An object passing a portal: a warbling rise, echoed, with a glassy shimmer.
Effect teleport() {
    Effect e;
    e.peak = 0.6f;
    // The shared shape of the three echoes. A sweep of 24 semitones is two octaves, and the high
    // sustain keeps the rise audible to its end.
    const Instrument rise = {.wave = Waveform::TRIANGLE,
                             .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.15f},
                             .gain = 0.8f,
                             .sweep = 24,
                             .vibratoRate = 14,
                             .vibratoDepth = 0.6f};
    const float echoes[] = {1.0f, 0.45f, 0.2f};
    // The echoes start at 0, 0.09 and 0.18 s, with pans of 0, 0.3 and -0.6, so the repeats
    // alternate sides and move outwards as they get quieter. Each is held for 0.42 s, so they
    // overlap. The count must match the table of velocities.
    for (int echo = 0; echo < 3; ++echo) {
        Instrument in = rise;
        in.pan = 0.3f * static_cast<float>(echo % 2 == 0 ? -echo : echo);
        e.layers.push_back({.instrument = in,
                            .frequency = 330,
                            .start = 0.09 * echo,
                            .hold = 0.42,
                            .velocity = echoes[echo]});
    }
    // Enters at 0.15 s and swells slowly over the echoes. Attack and decay fill its 0.4 s hold, so
    // it has faded by 0.55 s, just before the last echo's hold ends at 0.6 s.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.0f, .release = 0.15f},
                        .gain = 0.2f,
                        .sweep = 12,
                        .tremoloRate = 22,
                        .tremoloDepth = 0.9f},
         .frequency = 1760,
         .start = 0.15,
         .hold = 0.4});
    return e;
}

} // namespace

// The names are what the sounds are looked up by and need not match the functions here, as with
// the magnet; renaming a function leaves them unchanged.
std::vector<SoundRecipe> machineSounds() {
    return {
        {"ElectroOnSound", [](audio::Synth& s) { return s.render(electro()); }},
        {"PropellerSound", [](audio::Synth& s) { return s.render(propeller()); }},
        {"MagnetLoop2Sound", [](audio::Synth& s) { return s.render(magnet()); }},
        {"PusherSound", [](audio::Synth& s) { return s.render(pusher()); }},
        {"TeleportSound", [](audio::Synth& s) { return s.render(teleport()); }},
    };
}

} // namespace art
