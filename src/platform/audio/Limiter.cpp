#include "platform/audio/Limiter.h"

#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {
// Per-frame step towards unity gain: reaches about 63 % of the way back in RELEASE_MS.
const float RELEASE_COEF = 1.0f - std::exp(-1000.0f / (Limiter::RELEASE_MS * Sound::SAMPLE_RATE));
} // namespace

void Limiter::process(float* interleaved, std::size_t frames) {
    float g = gain_;
    for (std::size_t i = 0; i < frames; ++i) {
        float& l = interleaved[2 * i];
        float& r = interleaved[2 * i + 1];
        if (g < 1.0f) {
            g += (1.0f - g) * RELEASE_COEF;
            if (g > 0.99999f) g = 1.0f;
        }
        const float peak = std::max(std::fabs(l), std::fabs(r)) * g;
        if (peak > CEILING) g *= CEILING / peak;
        l *= g;
        r *= g;
        // Rounding in the division above can leave a sample a hair over the ceiling.
        l = std::clamp(l, -CEILING, CEILING);
        r = std::clamp(r, -CEILING, CEILING);
    }
    gain_ = g;
}

} // namespace audio
