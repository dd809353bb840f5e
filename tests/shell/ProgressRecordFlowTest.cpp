/*
 * Follows the progress record from the JSON file through Main's start-up into the scores and the
 * static counters, and back to the file through saveData. Tests place a file with writeRecord
 * before startGame, since that is when the record is read, and inspect the result with readRecord.
 * They cover an absent, short, damaged, unparsable and interrupted record.
 */
#include "shell/ShellHarness.h"

#include "engine/achievement/AchievementManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Throws on malformed text, so a broken saved file fails the test that reads it.
nlohmann::json parse(const std::string& text) {
    return nlohmann::json::parse(text);
}

TEST(ProgressRecordFlowTest, AFirstRunStartsFromNothing) {
    ShellHarness h;
    GameConst::boxesDestroyed = 9; // left over from an earlier run of Main in this process
    h.startGame();
    EXPECT_EQ(h.main->scoreArray, std::vector<double>(35, 0.0));
    EXPECT_EQ(Main::numberOfCompletedLevels, 0);
    EXPECT_EQ(h.main->totalStars(), 0);
    EXPECT_EQ(GameConst::boxesDestroyed, 0);
    // Nothing is written until there is something to keep.
    EXPECT_TRUE(h.readRecord().empty());
}

TEST(ProgressRecordFlowTest, AShortListIsPaddedAndSavedWhole) {
    ShellHarness h;
    // Twenty entries, four of them above zero: 3, 1, 2 and 1. That makes 4 completed levels and 7
    // stars, and entries 20 to 34 have to be filled with zeros.
    h.writeRecord(R"({"scores":[3,0,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1],"feedCount":41,"timerCount":5})");
    h.startGame();
    ASSERT_EQ(h.main->scoreArray.size(), 35u);
    EXPECT_EQ(h.main->scoreArray[19], 1);
    EXPECT_EQ(h.main->scoreArray[20], 0);
    EXPECT_EQ(Main::numberOfCompletedLevels, 4);
    EXPECT_EQ(h.main->totalStars(), 7);
    EXPECT_EQ(AchievementManager::feedCount, 41);
    EXPECT_EQ(GameConst::timerCount, 5);
    h.main->scoreArray[34] = 3;
    h.main->saveData();
    nlohmann::json saved = parse(h.readRecord());
    ASSERT_EQ(saved["scores"].size(), 35u);
    EXPECT_EQ(saved["scores"][34], 3);
    EXPECT_EQ(saved["feedCount"], 41);
    // The file held three fields, but a save writes the full set of 14.
    EXPECT_EQ(saved.size(), 14u);
}

TEST(ProgressRecordFlowTest, CompletedLevelsCountTheCatalogueOnlyButStarsCountEveryEntry) {
    ShellHarness h;
    h.startGame();
    // Two entries more than the 35 levels. Index 36 lies past the catalogue, so it adds its 3
    // stars (2 + 1 + 3 = 6) but no completed level.
    h.main->scoreArray = std::vector<double>(37, 0.0);
    h.main->scoreArray[0] = 2;
    h.main->scoreArray[34] = 1;
    h.main->scoreArray[36] = 3;
    h.main->updateNumberOfCompletedLevels();
    EXPECT_EQ(Main::numberOfCompletedLevels, 2);
    EXPECT_EQ(h.main->totalStars(), 6);
}

TEST(ProgressRecordFlowTest, ADamagedRecordIsReadAsDefaultsAndWrittenBackSound) {
    ShellHarness h;
    // Each value is judged by itself: 5, -1 and 1.5 are not whole scores from 0 to 3 and become 0,
    // as do the text and the negative count, while 2, 3 and 17 survive.
    h.writeRecord(R"({"scores":[2,5,-1,1.5,3],"clickCount":"x","dieCount":-2,"waterBurned":17})");
    h.startGame();
    EXPECT_EQ(std::vector<double>(h.main->scoreArray.begin(), h.main->scoreArray.begin() + 6),
              (std::vector<double>{2, 0, 0, 0, 3, 0}));
    EXPECT_EQ(AchievementManager::clickCount, 0);
    EXPECT_EQ(AchievementManager::dieCount, 0);
    EXPECT_EQ(AchievementManager::waterBurned, 17);
    h.main->saveData();
    nlohmann::json saved = parse(h.readRecord());
    for (const auto& s : saved["scores"]) {
        ASSERT_TRUE(s.is_number());
        EXPECT_GE(s.get<double>(), 0);
        EXPECT_LE(s.get<double>(), 3);
    }
    EXPECT_EQ(saved["clickCount"], 0);
    EXPECT_EQ(saved["waterBurned"], 17);
}

TEST(ProgressRecordFlowTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    ShellHarness h;
    h.writeRecord("{\"scores\": [1, 2,");
    ::testing::internal::CaptureStderr();
    h.startGame();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.main->scoreArray, std::vector<double>(35, 0.0));
    h.main->saveData();
    bool setAside = false;
    // The folder is searched because only the ".damaged-" part of the new name is relied on; the
    // content must match the original text exactly.
    for (const auto& e : std::filesystem::directory_iterator(h.dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) {
            std::ifstream in(e.path());
            setAside = std::string(std::istreambuf_iterator<char>(in), {}) == "{\"scores\": [1, 2,";
        }
    EXPECT_TRUE(setAside);
}

TEST(ProgressRecordFlowTest, NothingIsWrittenBeforeTheRecordIsRead) {
    ShellHarness h;
    const std::string stored = R"({"scores":[3,3,3]})";
    h.writeRecord(stored);
    h.makeMain();
    // Ten frames outlast the seven of the pre-render, but continue is not clicked, so the game has
    // not started and saveData must leave the file alone.
    for (int i = 0; i < 10; ++i)
        h.frame();
    h.main->saveData();
    EXPECT_EQ(h.readRecord(), stored);
}

TEST(ProgressRecordFlowTest, AnInterruptedWriteLeavesThePreviousRecord) {
    ShellHarness h;
    bool interrupt = false;
    // Set before startGame, because the store receives the hook when the record is opened. The
    // flag is captured by reference, so later saves can be made to fail or succeed.
    h.beforeRename = [&](const std::filesystem::path&) {
        if (interrupt) throw std::runtime_error("power cut");
    };
    h.startGame();
    h.main->scoreArray[0] = 1;
    h.main->saveData();
    const std::string first = h.readRecord();
    ASSERT_EQ(parse(first)["scores"][0], 1);
    interrupt = true;
    h.main->scoreArray[0] = 3;
    ::testing::internal::CaptureStderr();
    h.main->saveData();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.readRecord(), first);
    interrupt = false;
    // The failed save must not block the next one; the 3 is still in scoreArray and now reaches
    // the file.
    h.main->saveData();
    EXPECT_EQ(parse(h.readRecord())["scores"][0], 3);
}

} // namespace
