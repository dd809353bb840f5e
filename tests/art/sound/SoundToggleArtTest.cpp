#include "art/sound/SoundToggleArt.h"
#include "art/Library.h"
#include "platform/display/DrawToBitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/raster/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> picture(display::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    const int side = static_cast<int>(art::SOUND_TOGGLE_SIZE) + 4;
    raster::Bitmap b(side, side, true, 0);
    display::drawToBitmap(b, clip);
    std::vector<std::uint32_t> px;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            px.push_back(b.getPixel32(x, y));
    return px;
}

// Each toggle shows its setting and the pointer over it in four looks that the player can tell
// apart, drawn right and below its top-left registration point, within the size the stage's
// corner has room for.
TEST(SoundToggleArtTest, FourDistinctLooksHangingFromTheTopLeftCorner) {
    for (const char* name : {"MusicButtonSprite", "SoundButtonSprite"}) {
        SCOPED_TRACE(name);
        auto clip = art::Library::instance().createClip(name);
        ASSERT_EQ(clip->totalFrames(), 4);
        EXPECT_FALSE(clip->isPlaying());
        std::vector<std::vector<std::uint32_t>> looks;
        for (int f = 1; f <= 4; ++f) {
            looks.push_back(picture(*clip, f));
            const display::Rectangle r = clip->getBounds();
            EXPECT_GE(r.x, 0) << "frame " << f;
            EXPECT_GE(r.y, 0) << "frame " << f;
            EXPECT_LE(r.x + r.width, art::SOUND_TOGGLE_SIZE + 0.5) << "frame " << f;
            EXPECT_LE(r.y + r.height, art::SOUND_TOGGLE_SIZE + 0.5) << "frame " << f;
            EXPECT_GT(r.width, art::SOUND_TOGGLE_SIZE * 0.8) << "frame " << f;
        }
        for (std::size_t a = 0; a < looks.size(); ++a)
            for (std::size_t b = a + 1; b < looks.size(); ++b)
                EXPECT_NE(looks[a], looks[b]) << "frames " << a + 1 << " and " << b + 1;
    }
}

} // namespace
