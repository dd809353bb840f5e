/*
 * Passes argument lists to app::parseOptions and checks the options or the error that come back.
 * The error string is the sign of failure, so the valid forms first assert that it is empty before
 * they read the options.
 */
#include "platform/app/Options.h"

#include <gtest/gtest.h>

TEST(Options, HeadlessForm) {
    auto r = app::parseOptions({"--headless", "--demo", "--frames", "60", "--png-at", "0,59", "--png-every", "10",
                                "--out", "shots", "--script", "s.txt"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.pngAt, (std::vector<int>{0, 59}));
    EXPECT_EQ(o.pngEvery, 10);
    EXPECT_EQ(o.outDir, "shots");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.benchFrames, 0);
    EXPECT_EQ(app::parseOptions({"--bench-frames", "300"}).options.benchFrames, 300);
}

TEST(Options, APlayedLevel) {
    auto r = app::parseOptions({"--headless", "--level-file", "levels.xml", "--level", "12", "--seed",
                                "18446744073709551615"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.levelFile, "levels.xml");
    EXPECT_EQ(r.options.levelIndex, 12);
    // The largest 64-bit unsigned value has to survive exactly; one more is refused in the error
    // cases.
    EXPECT_EQ(r.options.seed, 18446744073709551615ULL);
    auto plain = app::parseOptions({"--level-file", "one.xml"});
    ASSERT_EQ(plain.error, "");
    EXPECT_FALSE(plain.options.levelIndex);
    EXPECT_FALSE(plain.options.seed);
}

TEST(Options, Errors) {
    // Besides missing and malformed values, this covers numbers out of range, such as 0 for
    // --png-every or --bench-frames, and --level given without the --level-file it depends on.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--png-at", "1,,2"}, {"--png-every", "0"},
             {"--bogus"}, {"--out", ""}, {"--level-file"}, {"--level-file", "a.xml", "--level", "-1"},
             {"--level", "3"}, {"--level-file", "a.xml", "--seed", "-4"},
             {"--level-file", "a.xml", "--seed", "18446744073709551616"}, {"--level-file", "a.xml", "--seed", ""},
             {"--bench-frames"}, {"--bench-frames", "0"}}) {
        EXPECT_NE(app::parseOptions(args).error, "") << args[0];
    }
}
