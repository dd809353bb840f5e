/*
 * Checks how a level is picked out of XML, by read() from a path and by parse() from the text
 * itself. Either gives a Result with a file and an empty error, or an error that names its source.
 * A two-level fixture and short inline strings cover good and refused input.
 */
#include "LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const std::string FIXTURE = std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/two-levels.xml";

TEST(LevelFile, ALevelsDocumentGivesItsNthLevelAndASingleLevelIsPlayedAsTheIndexGiven) {
    LevelFile::Result r = LevelFile::read(FIXTURE, 1);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.file->index(), 1);
    EXPECT_EQ(r.file->level().text("star1"), "60");
    EXPECT_EQ(r.file->levelOf(0)->text("star1"), "45");
    EXPECT_EQ(r.file->levelOf(2), nullptr);
    // With no index asked for, a LEVELS document gives its first level.
    EXPECT_EQ(LevelFile::read(FIXTURE, std::nullopt).file->index(), 0);

    // A lone LEVEL has no position in a document, so the index passed in, 7, becomes its own.
    LevelFile::Result single = LevelFile::parse(R"(<LEVEL star3="10" star1="30"/>)", 7, "one.xml");
    ASSERT_EQ(single.error, "");
    EXPECT_EQ(single.file->index(), 7);
    EXPECT_EQ(single.file->level().text("star3"), "10");
    EXPECT_EQ(single.file->levelOf(0), nullptr) << "another index plays the catalogue's level";
}

TEST(LevelFile, WhatCannotBePlayedIsRefusedNamingTheFile) {
    struct Case {
        const char* text;
        int index;
        const char* says;
    };
    // Index 1 is one past a document with a single LEVEL; 35 and -1 lie just outside the range 0
    // to 34.
    const Case cases[] = {
        {"<LEVELS><LEVEL/></LEVELS>", 1, "holds 1 LEVEL"},
        {"<LEVEL/>", 35, "not one of the game's levels"},
        {"<LEVEL/>", -1, "not one of the game's levels"},
        {"<LEVELS><LEVEL/>", 0, "line 1"},
        {"", 0, "line 1"},
        {"<SCENE/>", 0, "not LEVELS or LEVEL"},
    };
    for (const Case& c : cases) {
        LevelFile::Result r = LevelFile::parse(c.text, c.index, "bad.xml");
        EXPECT_EQ(r.file, nullptr) << c.text;
        // An rfind limited to position 0 matches only at the start, so the name must lead the
        // message.
        EXPECT_EQ(r.error.rfind("bad.xml: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (const std::string& path : {folder.string(), std::string("/no/such/level.xml")})
        EXPECT_NE(LevelFile::read(path, 0).error.find(path + ": "), std::string::npos) << path;
}

} // namespace
