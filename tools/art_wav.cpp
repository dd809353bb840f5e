// Writes every sound of the asset library as a WAV file (16-bit PCM, stereo, 44.1 kHz) into a folder,
// and prints each one's length, peak and RMS level, so that they can be checked without listening.
//   art_wav OUT_DIR [NAME...]      (only the named sounds when names are given)
#include "art/Library.h"
#include "platform/audio/Sound.h"
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Exports library sounds and tabulates their levels. The main loop takes one name at a time: it
// fetches the sound, writes the file, and only then measures the samples and prints a row. A sound
// that fails along the way is reported on stderr and counted while the rest still run, and a
// single failure makes the exit status 1.
struct Level {
    double peak = 0, rms = 0;
    std::size_t clipped = 0;
};

// Widening to int comes first because -32768 has no positive 16-bit counterpart; as an int its
// magnitude is 32768, a peak of exactly 1.0. Magnitudes 32767 and 32768 both count as clipped.
Level measure(const audio::Sound& sound) {
    Level level;
    double sum = 0;
    int peak = 0;
    for (int16_t v : sound.samples()) {
        const int a = std::abs(int(v));
        peak = std::max(peak, a);
        sum += double(v) * v;
        level.clipped += a >= 32767;
    }
    level.peak = peak / 32768.0;
    // An empty sound divides 0 by 1 instead of by 0, so its RMS is 0 and not NaN.
    level.rms = std::sqrt(sum / std::max<std::size_t>(1, sound.samples().size())) / 32768.0;
    return level;
}

// The floor keeps log10 away from zero: silence shows as -180 dB, and a level of 0.5 as about
// -6.0.
double dB(double x) {
    return 20 * std::log10(std::max(x, 1e-9));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    const art::Library& library = art::Library::instance();
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = library.names(art::SymbolKind::Sound);

    int failures = 0;
    std::printf("%-18s %10s %10s %8s %8s %8s %8s\n", "sound", "frames", "ms", "peak", "peak dB", "rms dB",
                "clipped");
    for (const std::string& name : names) {
        try {
            const auto sound = library.sound(name);
            const std::string path = (dir / (name + ".wav")).string();
            if (const std::string error = audio::WavWriter::write(*sound, path); !error.empty()) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                ++failures;
                continue;
            }
            const Level level = measure(*sound);
            std::printf("%-18s %10zu %10.1f %8.3f %8.1f %8.1f %8zu\n", name.c_str(), sound->frameCount(),
                        sound->lengthMs(), level.peak, dB(level.peak), dB(level.rms), level.clipped);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
