/*
 * Reads and writes star scores and play counters in a JSON store and checks that an unsound value
 * turns into zero without harming its neighbours. Cases either put raw JSON on disk or go through
 * ProgressRecord::write and flush, then open a LocalStore and read it back. The 35 passed to read
 * is the length of the zero list given when the scores are not a list; a real list keeps its own
 * length.
 */
#include "engine/ProgressRecord.h"

#include "platform/system/LocalStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives a test an empty directory of its own. Stores are locals of the test body, so they are gone
// before the destructor removes the directory.
class ProgressRecordTest : public ::testing::Test {
  protected:
    ProgressRecordTest() {
        // The process id and test name keep runs that go on at the same time apart. Leftovers
        // under the same name are removed first, or they would be read as a record.
        dir = fs::temp_directory_path() / ("progress-record-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ProgressRecordTest() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the text is written out before a
    // store is opened on it.
    void writeFile(const std::string& json) { std::ofstream(dir / "Record.json") << json; }
    sys::LocalStore open() { return sys::LocalStore(dir, "Record"); }

    fs::path dir;
};

TEST(ProgressRecordValues, StarsAndCountersOutOfRangeReadAsZero) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        double value, stars, counter;
    };
    // Stars pass only as whole numbers from 0 to 3, so 4 and 2.5 give 0. A counter passes when
    // finite and not negative, so 2.5 and 1e9 stay as they are.
    const Case cases[] = {{0, 0, 0},  {1, 1, 1},   {3, 3, 3},   {4, 0, 4},    {2.5, 0, 2.5},
                          {-1, 0, 0}, {nan, 0, 0}, {inf, 0, 0}, {-inf, 0, 0}, {1e9, 0, 1e9}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressRecord::soundStars(c.value), c.stars) << c.value;
        EXPECT_EQ(ProgressRecord::soundCounter(c.value), c.counter) << c.value;
    }
}

TEST_F(ProgressRecordTest, NoRecordIsAFirstRun) {
    sys::LocalStore store = open();
    ProgressRecord::Values v = ProgressRecord::read(store, 35);
    // An absent list is told apart from a list of zeros.
    EXPECT_FALSE(v.scores.has_value());
    for (double c : v.counters)
        EXPECT_EQ(c, 0);
}

TEST_F(ProgressRecordTest, DamagedValuesReadAsTheirDefaults) {
    // Entries 1 to 4, 6 and 7 are damaged; the counters are missing, text, negative, too large for a
    // double or sound. One bad value never costs the others.
    writeFile(R"({"scores":[3,7,-1,2.5,1e308,2,1,"three",1e309],"torchFired":"many","firesShoted":-4,)"
              R"("boxesDestroyed":12,"explosionsCreated":1e309,"timerCount":[1,2],"clickCount":1.5e3})");
    sys::LocalStore store = open();
    ProgressRecord::Values v = ProgressRecord::read(store, 35);
    ASSERT_TRUE(v.scores.has_value());
    // Nine entries stay nine: a short list is not padded to 35.
    EXPECT_EQ(*v.scores, (std::vector<double>{3, 0, 0, 0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(v.counters[0], 0);     // torchFired: text
    EXPECT_EQ(v.counters[1], 0);     // firesShoted: negative
    EXPECT_EQ(v.counters[2], 12);    // boxesDestroyed
    EXPECT_EQ(v.counters[3], 0);     // explosionsCreated: beyond a double
    EXPECT_EQ(v.counters[4], 0);     // timerCount: a list
    EXPECT_EQ(v.counters[6], 0);     // burnedObjects: missing
    EXPECT_EQ(v.counters[11], 1500); // clickCount
}

TEST_F(ProgressRecordTest, ScoresInAnotherFormReadAsZerosAndALongListStaysWhole) {
    for (const char* json : {R"({"scores":"3,3,3"})", R"({"scores":{"0":3}})"}) {
        writeFile(json);
        sys::LocalStore store = open();
        ProgressRecord::Values v = ProgressRecord::read(store, 35);
        ASSERT_TRUE(v.scores.has_value());
        EXPECT_EQ(*v.scores, std::vector<double>(35, 0.0)) << json;
    }
    std::string long40 = R"({"scores":[)";
    for (int i = 0; i < 40; ++i) {
        if (i) long40 += ',';
        long40 += std::to_string(i % 4);
    }
    writeFile(long40 + "]}");
    sys::LocalStore store = open();
    ProgressRecord::Values v = ProgressRecord::read(store, 35);
    ASSERT_EQ(v.scores->size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ((*v.scores)[static_cast<size_t>(i)], i % 4) << i;
}

TEST_F(ProgressRecordTest, WritesOnlySoundValuesAndReadsThemBack) {
    std::vector<double> scores(40, 2.0);
    scores[3] = 9;
    scores[4] = std::nan("");
    scores[39] = 3;
    std::array<double, ProgressRecord::COUNTERS> counters{};
    // A different value at each index, so counters stored under each other's keys would show up.
    for (int i = 0; i < ProgressRecord::COUNTERS; ++i)
        counters[static_cast<size_t>(i)] = i * 10;
    counters[5] = -std::numeric_limits<double>::infinity();
    {
        // The block ends the first store before the second opens, so the values read back come
        // from the file.
        sys::LocalStore store = open();
        ProgressRecord::write(store, scores, counters);
        ASSERT_TRUE(store.flush());
    }
    sys::LocalStore store = open();
    ProgressRecord::Values v = ProgressRecord::read(store, 35);
    ASSERT_EQ(v.scores->size(), 40u) << "a list longer than the catalogue is written back whole";
    EXPECT_EQ((*v.scores)[39], 3);
    EXPECT_EQ((*v.scores)[2], 2);
    EXPECT_EQ((*v.scores)[3], 0);
    EXPECT_EQ((*v.scores)[4], 0);
    for (int i = 0; i < ProgressRecord::COUNTERS; ++i)
        EXPECT_EQ(v.counters[static_cast<size_t>(i)], i == 5 ? 0 : i * 10)
            << ProgressRecord::COUNTER_KEYS[static_cast<size_t>(i)];
}

} // namespace
