#include "art/Library.h"
#include "art/Palette.h"
#include "art/objects/ArtProbe.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

const art::Library& lib() {
    return art::Library::instance();
}

int framesOf(const std::shared_ptr<display::DisplayObject>& o) {
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(o);
    return clip ? clip->totalFrames() : 0;
}

TEST(ScreenArtTest, TheLoaderArtHoldsWhatTheLoaderDrives) {
    auto art = lib().createClip("PreloaderSprite");
    EXPECT_EQ(framesOf(art->getChildByName("bar")), 100);
    auto monster = art->getChildByName<display::MovieClip>("monster");
    ASSERT_TRUE(monster && monster->numChildren() > 0);
    EXPECT_EQ(framesOf(monster->getChildAt(0)), 100);
    EXPECT_TRUE(art->getChildByName<display::SimpleButton>("continue_button"));
    for (const char* name : {"loading", "cache_art", "brand"})
        EXPECT_TRUE(art->getChildByName(name)) << name;
}

TEST(ScreenArtTest, ScreensHaveTheFramesTheirCodeCountsOn) {
    auto splash = lib().createClip("ZentoraSplashSprite");
    EXPECT_GE(framesOf(splash->getChildByName("sprite")), 135);
    EXPECT_EQ(lib().createClip("CursorFistSprite")->totalFrames(), 11);
    auto intro = lib().createClip("IntroScreen");
    EXPECT_EQ(framesOf(intro->getChildByName("text")), 4);
    for (const char* b : {"back", "next", "skip"})
        EXPECT_TRUE(intro->getChildByName<display::SimpleButton>(b)) << b;
    auto menu = lib().createClip("MainMenuBack");
    for (const char* b : {"newgame", "achievement_menu", "credits", "editor", "more"})
        EXPECT_TRUE(menu->getChildByName<display::SimpleButton>(b)) << b;
    for (const char* c : {"play_text", "credits_text", "ach_text", "more_text"})
        EXPECT_EQ(framesOf(menu->getChildByName(c)), 5) << c;
}

// Every caption drawn once per interface language (a clip of five frames of text) shows each of its
// texts whole in its box: every line within the box and no word cut across two lines.
TEST(ScreenArtTest, EveryCaptionFitsItsBoxInEveryLanguage) {
    int captions = 0;
    for (const std::string& name : lib().names(art::SymbolKind::Clip)) {
        const art::SymbolDefinition& d = lib().get(name);
        const bool text = !d.layers.empty() && std::all_of(d.layers.begin(), d.layers.end(),
                                                            [](const art::Layer& l) { return bool(l.factory); });
        if (d.frames != 5 || !text) continue;
        ++captions;
        auto clip = lib().createClip(name);
        for (int language = 1; language <= 5; ++language) {
            clip->gotoAndStop(language);
            for (int i = 0; i < clip->numChildren(); ++i) {
                auto field = std::dynamic_pointer_cast<display::TextField>(clip->getChildAt(i));
                ASSERT_TRUE(field) << name;
                const std::string where = name + " in language " + std::to_string(language) + ": " + field->text();
                EXPECT_EQ(field->maxScrollV(), 1) << where;
                EXPECT_LE(field->textWidth(), field->fieldWidth() - 4) << where;
                std::istringstream words(field->text());
                std::string word;
                while (words >> word) {
                    display::TextField alone;
                    alone.setDefaultFormat(field->defaultFormat());
                    alone.setText(word);
                    EXPECT_LE(alone.textWidth(), field->fieldWidth() - 4) << where << " (" << word << ")";
                }
            }
        }
    }
    // The menus' captions, the stories' lines and the titles are all among them.
    EXPECT_GE(captions, 20);
}

double luminance(std::uint32_t rgb) {
    auto lin = [](std::uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((rgb >> 16) & 0xFF) + 0.7152 * lin((rgb >> 8) & 0xFF) + 0.0722 * lin(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The language flags are cut to their rounded frames: nothing reaches past the frame's outline, and
// in the corners, where the rounded outline leaves the flag's box, only the outline shows.
TEST(ScreenArtTest, FlagsStayInsideTheirRoundedFrames) {
    for (const char* name : {"FlagUs", "FlagUk", "FlagGer", "FlagFr", "FlagSp", "FlagRu"}) {
        auto flag = lib().create(name);
        const display::Rectangle r = flag->getRect(flag.get());
        EXPECT_EQ(flag->getBounds(flag.get()), r.inflated(1, 1)) << name;
        const int w = int(std::ceil(r.width)), h = int(std::ceil(r.height));
        const auto px = artprobe::snapshot(*flag, std::floor(r.x), std::floor(r.y), w, h);
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
            const std::uint32_t p = px[std::size_t(y) * w + x];
            const double a = (p >> 24) / 255.0;
            for (int shift : {0, 8, 16})
                EXPECT_LT(a > 0 ? ((p >> shift) & 0xFF) / a : 0, 80) << name << " corner " << x << "," << y;
        }
    }
}

// The sponsor's lettering reads at 4.5 : 1 or better wherever the logo stands, from the night sky
// of the loader to the light green hills of the menus.
TEST(ScreenArtTest, SponsorLockupReadsOnAnyBackdrop) {
    for (const char* name : {"PreloaderBrand", "IntroBrand", "MainMenuBrand"}) {
        auto logo = lib().create(name);
        const display::Rectangle r = logo->getRect(logo.get());
        for (std::uint32_t backdrop : {0xFFFFFFu, 0x6CC24Au, 0x1F2A4Au}) {
            // The plate beside the lettering, right of the text's end.
            const auto px = artprobe::snapshotOver(*logo, backdrop, r.right() - 6, r.y + r.height / 2, 1, 1);
            const std::uint32_t plate = px[0] & 0xFFFFFF;
            for (std::uint32_t letters : {art::palette::FIRE_YELLOW, art::palette::HIGHLIGHT})
                EXPECT_GE(contrast(plate, letters), 4.5) << name << " on " << std::hex << backdrop;
        }
    }
}

} // namespace
