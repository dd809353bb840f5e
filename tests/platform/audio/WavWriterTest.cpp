/*
 * Writes a short sound to a temporary file, reads it back as raw bytes and checks the header
 * fields and samples at their fixed offsets. Failure is reported through the returned string,
 * which is empty on success and otherwise names the path.
 */
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

using namespace audio;

TEST(WavWriter, WritesA16BitStereoPcmFile) {
    // Three stereo frames. 258 is 0x0102, so swapped bytes would read back as 513.
    const Sound sound(std::vector<int16_t>{0, -1, 32767, -32768, 258, -258});
    const std::string path = testing::TempDir() + "/wav_writer_test.wav";
    ASSERT_EQ(WavWriter::write(sound, path), "");

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the size check, so a failure there leaves no file behind.
    std::remove(path.c_str());
    ASSERT_EQ(b.size(), 44u + 12u);
    auto u32 = [&](std::size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    };
    auto u16 = [&](std::size_t at) { return uint16_t(b[at] | b[at + 1] << 8); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 56 - 8 = 48.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1); // PCM
    EXPECT_EQ(u16(22), 2); // stereo
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(32), 4);  // bytes a frame
    EXPECT_EQ(u16(34), 16); // bits a sample
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(u32(40), 12u);
    const int16_t expected[] = {0, -1, 32767, -32768, 258, -258};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(int16_t(u16(44 + 2 * i)), expected[i]) << i;
}

TEST(WavWriter, ReportsAPathItCannotWrite) {
    const std::string error = WavWriter::write(Sound(std::vector<int16_t>{1, 2}), "/nonexistent-dir/x.wav");
    EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos) << error;
}
