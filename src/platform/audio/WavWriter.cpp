/*
 * Builds the complete file in memory, a 44-byte header followed by the samples, and writes it in
 * one go; errors come back as text instead of exceptions from the file calls.
 */
#include "platform/audio/WavWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace audio {

namespace {

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::string WavWriter::write(const Sound& sound, const std::string& path) {
    const uint64_t dataBytes = static_cast<uint64_t>(sound.samples().size()) * 2;
    // The RIFF size field below holds 36 + dataBytes in 32 bits, so a larger sum would wrap
    // around.
    if (dataBytes > std::numeric_limits<uint32_t>::max() - 36) return "sound too long for a WAV file";

    // Little-endian whatever the machine, as the format requires.
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    put32(bytes, static_cast<uint32_t>(36 + dataBytes));
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, Sound::CHANNELS);
    put32(bytes, Sound::SAMPLE_RATE);
    // Bytes per second: 44100 frames of 2 channels at 2 bytes each make 176400.
    put32(bytes, Sound::SAMPLE_RATE * Sound::CHANNELS * 2);
    put16(bytes, Sound::CHANNELS * 2);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, static_cast<uint32_t>(dataBytes));
    for (int16_t s : sound.samples())
        put16(bytes, static_cast<uint16_t>(s));

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "cannot open " + path + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Saved at once, because fclose may change errno. fclose also flushes buffered data, so its
    // failure counts as a failed write.
    const int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) return "cannot write " + path + ": " + std::strerror(written ? errno : err);
    return {};
}

} // namespace audio
