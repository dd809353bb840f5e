#include "platform/system/LocalStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct LocalStoreTest : ::testing::Test {
    fs::path folder;
    const std::string NAME = "Guzzlewump_0.9915";

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "localstore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path file() const { return folder / (NAME + ".json"); }
    void writeFile(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LocalStoreTest, RoundTripsNumbersAndListsAcrossRuns) {
    {
        sys::LocalStore store(folder, NAME);
        EXPECT_FALSE(store.has("scores"));
        store.setNumberList("scores", {3, 0, 2.5, -1});
        store.setNumber("timerCount", 12);
        store.setNumber("fraction", 0.1);
        store.setNumber("gone", 1);
        store.remove("gone");
        EXPECT_FALSE(fs::exists(file())) << "nothing is written before flush";
        ASSERT_TRUE(store.flush());
    }
    sys::LocalStore again(folder, NAME);
    EXPECT_EQ(again.numberList("scores"), (std::vector<double>{3, 0, 2.5, -1}));
    EXPECT_EQ(again.number("timerCount"), 12);
    EXPECT_EQ(again.number("fraction"), 0.1);
    EXPECT_FALSE(again.has("gone"));
    // Values of the wrong kind read as nothing rather than as a made-up value.
    EXPECT_EQ(again.number("scores"), std::nullopt);
    EXPECT_EQ(again.numberList("timerCount"), std::nullopt);
    EXPECT_EQ(again.number("missing"), std::nullopt);
}

TEST_F(LocalStoreTest, RefusesNonFiniteNumbersAndKeepsTheOldValue) {
    sys::LocalStore store(folder, NAME);
    store.setNumber("n", 5);
    store.setNumberList("l", {1});
    EXPECT_THROW(store.setNumber("n", std::nan("")), std::invalid_argument);
    EXPECT_THROW(store.setNumber("n", INFINITY), std::invalid_argument);
    EXPECT_THROW(store.setNumberList("l", {1, -INFINITY}), std::invalid_argument);
    EXPECT_EQ(store.number("n"), 5);
    EXPECT_EQ(store.numberList("l"), std::vector<double>{1});
}

TEST_F(LocalStoreTest, WriteInterruptedBeforeTheRenameKeepsTheOldRecord) {
    {
        sys::LocalStore store(folder, NAME);
        store.setNumber("feedCount", 7);
        ASSERT_TRUE(store.flush());
    }
    const std::string before = readFile(file());
    {
        fs::path seenTemporary;
        sys::LocalStore store(folder, NAME, [&](const fs::path& temporary) {
            seenTemporary = temporary;
            EXPECT_NE(readFile(temporary).find("99"), std::string::npos) << "the new record is complete";
            throw std::runtime_error("power cut");
        });
        store.setNumber("feedCount", 99);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(store.flush());
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("power cut"), std::string::npos);
        EXPECT_EQ(store.number("feedCount"), 99) << "the value stays in memory for a later try";
        EXPECT_FALSE(seenTemporary.empty());
    }
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("feedCount"), 7);

    // A temporary file left by a crash is ignored and replaced by the next write.
    writeFile(folder / (NAME + ".json.tmp"), "{ half writ");
    sys::LocalStore store(folder, NAME);
    EXPECT_EQ(store.number("feedCount"), 7);
    store.setNumber("feedCount", 8);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("feedCount"), 8);
}

TEST_F(LocalStoreTest, DamagedFilesAreSetAsideReportedOnceAndTheRecordStartsEmpty) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"truncated JSON", "{\"scores\": [1, 2"}, {"not an object", "[1, 2, 3]"}, {"empty", ""}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        writeFile(file(), c.content);
        ::testing::internal::CaptureStderr();
        sys::LocalStore store(folder, NAME);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("damaged"), std::string::npos);
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one report: " << err;
        EXPECT_FALSE(store.has("scores"));
        EXPECT_FALSE(fs::exists(file()));
        fs::path aside = file();
        aside += ".damaged-" + std::to_string(n);
        EXPECT_EQ(readFile(aside), c.content) << "the damaged file is kept as it was";
    }

    // A directory where the file should be is damaged too; the next write still succeeds.
    fs::create_directory(file());
    ::testing::internal::CaptureStderr();
    sys::LocalStore store(folder, NAME);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("damaged-4"), std::string::npos);
    store.setNumber("x", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("x"), 1);
}

TEST_F(LocalStoreTest, KeepsValuesOfOtherKindsItDoesNotRead) {
    writeFile(file(), R"({"note": "hello", "nested": {"a": 1}, "mixed": [1, "x"], "n": 2})");
    sys::LocalStore store(folder, NAME);
    EXPECT_EQ(store.numberList("mixed"), std::nullopt);
    EXPECT_TRUE(store.has("note"));
    store.setNumber("n", 3);
    ASSERT_TRUE(store.flush());
    auto json = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(json["note"], "hello");
    EXPECT_EQ(json["nested"]["a"], 1);
    EXPECT_EQ(json["n"], 3);
}

TEST_F(LocalStoreTest, WriteFailureIsReportedAndNamesMustBeSafe) {
    fs::path blocked = folder / "blocked";
    writeFile(blocked, "a file where the folder should be");
    sys::LocalStore store(blocked, NAME);
    store.setNumber("x", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not write"), std::string::npos);

    for (const char* bad : {"", "../escape", "a/b", ".hidden", "sp ace", "tab\t"})
        EXPECT_THROW(sys::LocalStore(folder, bad), std::invalid_argument) << bad;
}

} // namespace
