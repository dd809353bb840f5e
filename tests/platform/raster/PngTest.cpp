/*
 * Checks PNG encoding and decoding in memory and through files, mostly by round trips. Two helpers
 * work on the raw bytes: chunkTypes walks the chunks to show what the encoder wrote, and
 * putBigEndian patches a header to make a file the encoder would not produce. Failures are
 * expected as RasterError.
 */
#include "platform/raster/Png.h"

#include "platform/raster/RasterError.h"
#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

using namespace raster;

namespace {

std::vector<std::string> chunkTypes(const std::vector<std::uint8_t>& png) {
    std::vector<std::string> types;
    // Starts after the 8-byte signature. Each chunk has 4 bytes of length, 4 of type, its data and
    // 4 of CRC, so the step is 12 plus the length.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length =
            std::uint32_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        types.emplace_back(reinterpret_cast<const char*>(&png[at + 4]), 4);
        at += 12 + length;
    }
    return types;
}

// Overwrites four existing bytes, most significant first; the caller must make sure that at + 3 is
// inside the vector.
void putBigEndian(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

} // namespace

TEST(Png, RoundTripsStraightAlphaAndOpaquePictures) {
    const Bitmap src = test::pattern(13, 7, 2);
    const Bitmap back = png::decode(png::encode(src));
    EXPECT_TRUE(back.transparent());
    EXPECT_EQ(test::maxDifference(back, src), 0); // colours of transparent pixels included

    const Bitmap opaque(5, 3, false, 0xFF123456);
    const std::vector<std::uint8_t> bytes = png::encode(opaque);
    const Bitmap again = png::decode(bytes);
    EXPECT_FALSE(again.transparent());
    EXPECT_EQ(again.getPixel32(4, 2), 0xFF123456u);
}

TEST(Png, WritesTheSameBytesEveryTimeWithoutATimeChunk) {
    const Bitmap src = test::pattern(20, 20, 8);
    const std::vector<std::uint8_t> a = png::encode(src), b = png::encode(src);
    EXPECT_EQ(a, b);
    EXPECT_EQ(chunkTypes(a), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(Png, FilesRoundTripAndBadInputIsAnError) {
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("raster-png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png"))
            .string();
    const Bitmap src = test::pattern(4, 4, 3);
    png::write(src, path);
    EXPECT_EQ(test::maxDifference(png::read(path), src), 0);
    // Removing the file also sets up the next check, where reading the same path must fail.
    std::filesystem::remove(path);

    EXPECT_THROW(png::read(path), RasterError);
    EXPECT_THROW(png::write(src, "/nonexistent-folder/x.png"), RasterError);
    EXPECT_THROW(png::encode(Bitmap{}), RasterError);
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_THROW(png::decode(garbage), RasterError);
    std::vector<std::uint8_t> cut = png::encode(src);
    // Takes off the 12-byte IEND chunk and the last 8 bytes of IDAT: its CRC and the end of its
    // data.
    cut.resize(cut.size() - 20);
    EXPECT_THROW(png::decode(cut), RasterError);
}

TEST(Png, RefusesPicturesBeyondTheBitmapLimitsBeforeDecoding) {
    std::vector<std::uint8_t> bytes = png::encode(Bitmap(2, 2, true, 0));
    // IHDR data starts at byte 16: width, height; its CRC follows the 13 data bytes.
    putBigEndian(bytes, 16, Bitmap::MAX_SIDE + 1);
    // The CRC covers the 4 type bytes and the 13 data bytes from byte 12. It must be renewed after
    // the width changes, or the decoder could reject the checksum instead of the size.
    putBigEndian(bytes, 29, std::uint32_t(crc32(0, &bytes[12], 17)));
    try {
        png::decode(bytes);
        FAIL() << "decoded a picture wider than the limit";
    } catch (const RasterError& e) {
        // Other faults raise RasterError too, so the message is what shows that the size was
        // refused.
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}
