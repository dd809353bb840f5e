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
}

TEST(Options, Errors) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--png-at", "1,,2"}, {"--png-every", "0"},
             {"--bogus"}, {"--out", ""}}) {
        EXPECT_NE(app::parseOptions(args).error, "") << args[0];
    }
}
