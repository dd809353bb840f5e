/*
 * Exercises LocalStore against real files in a temporary folder: values are set in memory, written
 * by flush, and read back by a new store on the same folder and name. Much of it stages trouble on
 * disk, such as an interrupted write, damaged or unreadable records, leftover temporary files and
 * a second store on a held record, then checks what remains. A store holds its record while it
 * lives, so the tests end one store before opening another that has to write. Messages are checked
 * by capturing stderr around the call that should print them.
 */
#include "platform/system/LocalStore.h"

#include "platform/system/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a new folder of its own, so records, set-aside copies and temporary files of one
// test can't be seen by another.
struct LocalStoreTest : ::testing::Test {
    fs::path folder;
    const std::string NAME = "Guzzlewump_0.9915";

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "localstore-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why the pattern is a writable
        // string and is read back afterwards as the folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path file() const { return folder / (NAME + ".json"); }
    void writeFile(const fs::path& path, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next line opens a store. Binary mode keeps the bytes as given.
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
        // The inner block ends this store before the next one opens the record, so the values
        // checked below come from disk and the second store does not find the record held.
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
    // An empty optional keeps a missing or mismatched value apart from a stored 0 or an empty
    // list.
    EXPECT_EQ(again.numberList("timerCount"), std::nullopt);
    EXPECT_EQ(again.number("missing"), std::nullopt);
}

TEST_F(LocalStoreTest, RefusesNonFiniteNumbersAndKeepsTheOldValue) {
    sys::LocalStore store(folder, NAME);
    store.setNumber("n", 5);
    store.setNumberList("l", {1});
    // JSON has no way to write NaN or infinity, so such values are turned away when set, before
    // they can reach the record.
    EXPECT_THROW(store.setNumber("n", std::nan("")), std::invalid_argument);
    EXPECT_THROW(store.setNumber("n", INFINITY), std::invalid_argument);
    // The first entry is valid and only the second is not: the whole list has to be checked before
    // the old one is replaced, or the stored list would be lost or half changed.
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
        // The third argument is called with the temporary file's path once the new record has been
        // written there and before it is renamed over the old one. Throwing from it imitates a
        // crash between those two steps.
        sys::LocalStore store(folder, NAME, [&](const fs::path& temporary) {
            seenTemporary = temporary;
            EXPECT_NE(readFile(temporary).find("99"), std::string::npos) << "the new record is complete";
            throw std::runtime_error("power cut");
        });
        store.setNumber("feedCount", 99);
        ::testing::internal::CaptureStderr();
        // The exception from the hook does not leave flush; it comes back as false, with its text
        // on stderr.
        EXPECT_FALSE(store.flush());
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("power cut"), std::string::npos);
        EXPECT_EQ(store.number("feedCount"), 99) << "the value stays in memory for a later try";
        EXPECT_FALSE(seenTemporary.empty());
    }
    EXPECT_EQ(readFile(file()), before);
    // This unnamed store is gone at the end of the statement, so the record is free again for the
    // store opened further down.
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("feedCount"), 7);

    // Temporary files left by a crash are ignored and cleared away; the next write replaces the record.
    writeFile(folder / (NAME + ".json.tmp"), "{ half writ");
    // Two shapes of leftover name are planted, the plain one and one with a numbered suffix, since
    // both have to be recognised as temporary files.
    writeFile(folder / (NAME + ".json.tmp-123-0"), "{ half writ");
    sys::LocalStore store(folder, NAME);
    EXPECT_EQ(store.number("feedCount"), 7);
    // Checked before the next flush, so the clearing is shown to be part of opening the store and
    // not a side effect of writing.
    EXPECT_FALSE(fs::exists(folder / (NAME + ".json.tmp")));
    EXPECT_FALSE(fs::exists(folder / (NAME + ".json.tmp-123-0")));
    store.setNumber("feedCount", 8);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("feedCount"), 8);
}

TEST_F(LocalStoreTest, DamagedFilesAreSetAsideReportedOnceAndTheRecordStartsEmpty) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The enclosing object counts as a level too: nested(32) makes 33 levels, one more than a
    // limit of 32 allows.
    auto nested = [](int depth) {
        return "{\"x\": " + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + "}";
    };
    std::string oversized = "{\"scores\": [1]}";
    // Spaces after the value are valid JSON, so this record would parse. Its size, one byte over
    // the limit, is the only thing wrong with it.
    oversized.resize(sys::LocalStore::MAX_FILE_BYTES + 1, ' ');
    const Case cases[] = {{"truncated JSON", "{\"scores\": [1, 2"},
                          {"not an object", "[1, 2, 3]"},
                          {"empty", ""},
                          {"nested one deeper than the limit", nested(sys::JsonReader::MAX_DEPTH)},
                          {"nested 100 000 deep", nested(100'000)},
                          {"larger than the limit", oversized},
                          {"text that is not UTF-8", "{\"note\": \"\xC3\x28\"}"}};
    // All cases share one folder and the copies stay there, so the number in the expected name
    // grows with each case: .damaged-1 for the first, .damaged-7 for the seventh.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        writeFile(file(), c.content);
        ::testing::internal::CaptureStderr();
        sys::LocalStore store(folder, NAME);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("damaged"), std::string::npos);
        // The first line break is also the last character, so exactly one line was printed.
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
    // The directory is set aside under the next number in the same series, which frees the name
    // for the file that flush writes.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("damaged-" + std::to_string(n + 1)),
              std::string::npos);
    store.setNumber("x", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("x"), 1);
}

TEST_F(LocalStoreTest, NestingUpToTheLimitIsKeptAndWrittenBack) {
    // With a limit of 32 this gives 31 arrays, and the record object around them makes the 32nd
    // level.
    const int depth = sys::JsonReader::MAX_DEPTH - 1; // inside the record object
    const std::string deep = std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
    writeFile(file(), "{\"x\": " + deep + "}");
    sys::LocalStore store(folder, NAME);
    store.setNumber("n", 1);
    ASSERT_TRUE(store.flush());
    auto json = nlohmann::json::parse(readFile(file()));
    // dump writes no spaces, so its text can be compared directly with the brackets put in.
    EXPECT_EQ(json["x"].dump(), deep);
}

TEST_F(LocalStoreTest, DamagedCopiesAreNeverOverwritten) {
    // Takes the first 999 names, so the next free one is .damaged-1000. A search that gave up at
    // three digits or reused an old number would lose a copy.
    for (int n = 1; n <= 999; ++n)
        writeFile(fs::path(file().string() + ".damaged-" + std::to_string(n)), "copy " + std::to_string(n));
    writeFile(file(), "{ damaged");
    ::testing::internal::CaptureStderr();
    {
        sys::LocalStore store(folder, NAME);
        ::testing::internal::GetCapturedStderr();
        store.setNumber("x", 1);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(file().string() + ".damaged-1000"), "{ damaged");
    // The highest copy that already existed still has its own text.
    EXPECT_EQ(readFile(file().string() + ".damaged-999"), "copy 999");
}

TEST_F(LocalStoreTest, ANumberBeyondADoubleReadsAsMissingAndTheRestStays) {
    writeFile(file(),
              R"({"big": 1e309, "small": -1e400, "n": 2, "list": [1, -1e999, 3], "note": "\u00e9\n"})");
    ::testing::internal::CaptureStderr();
    sys::LocalStore store(folder, NAME);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the record is not damaged";
    EXPECT_EQ(store.number("big"), std::nullopt);
    EXPECT_EQ(store.number("small"), std::nullopt);
    EXPECT_EQ(store.number("n"), 2);
    // listEntries keeps the place of the number it can't represent: 1, nothing, 3. numberList
    // gives up the whole list instead, so a caller never receives a shortened list with shifted
    // positions.
    EXPECT_EQ(store.listEntries("list"), (std::vector<std::optional<double>>{1, std::nullopt, 3}));
    EXPECT_EQ(store.numberList("list"), std::nullopt);
    store.setNumber("n", 3);
    ASSERT_TRUE(store.flush());
    auto json = nlohmann::json::parse(readFile(file()));
    // Writing the record again after such numbers were read must not disturb its other entries.
    EXPECT_EQ(json["n"], 3);
    EXPECT_EQ(json["note"], "\xC3\xA9\n");
}

// While one store keeps the record, a second one on the same record (another running copy of the
// program) reads it but never writes, renames or removes anything.
TEST_F(LocalStoreTest, ASecondStoreOnAHeldRecordReadsButNeverWrites) {
    // Stays alive to the end of the test and so keeps hold of the record while the others are
    // opened.
    sys::LocalStore first(folder, NAME);
    first.setNumber("feedCount", 7);
    ASSERT_TRUE(first.flush());
    const std::string kept = readFile(file());
    {
        ::testing::internal::CaptureStderr();
        sys::LocalStore second(folder, NAME);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("another running program"), std::string::npos) << err;
        EXPECT_NE(err.find("will not be saved"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "said once: " << err;
        EXPECT_FALSE(second.writable());
        EXPECT_EQ(second.number("feedCount"), 7) << "it plays with the progress as it stands";
        second.setNumber("feedCount", 99);
        ::testing::internal::CaptureStderr();
        // Flushing twice shows that the refusal lasts. The user was told when the store was
        // opened, so neither call prints anything.
        EXPECT_FALSE(second.flush());
        EXPECT_FALSE(second.flush());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "not said again";
        EXPECT_EQ(readFile(file()), kept);
    }
    // The second store is gone by now, and its coming and going must not have cost the first one
    // its right to write.
    first.setNumber("feedCount", 8);
    EXPECT_TRUE(first.flush());
    // Opened while the first store still holds the record, so this one can only read, which is all
    // the check needs.
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("feedCount"), 8);
}

TEST_F(LocalStoreTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    const fs::path victim = folder / "victim.txt";
    writeFile(victim, "precious");
    sys::LocalStore store(folder, NAME);
    // Planted after the store is opened, because opening clears leftover temporary files and would
    // remove the link before flush could meet it.
    fs::create_symlink(victim, folder / (NAME + ".json.tmp"));
    store.setNumber("x", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(victim), "precious");
    // Two mistakes are ruled out: writing through the link would change the victim, and renaming
    // the link itself would leave the record as a link.
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_EQ(sys::LocalStore(folder, NAME).number("x"), 1);
}

// Runs as an ordinary user for its lifetime, so that file permissions apply even to root; ok is false
// when the privileges cannot be dropped.
struct Unprivileged {
    // Has to be declared before ok, since members are initialised in order of declaration and ok
    // reads it.
    const uid_t was = ::geteuid();
    // For an ordinary user the first half is already true and no call is made. For root only the
    // effective user changes, which lets the destructor go back to 0.
    const bool ok = was != 0 || ::seteuid(65534) == 0;
    ~Unprivileged() {
        // Switches back only if the constructor really switched, so an ordinary user never asks
        // for root.
        if (was == 0 && ok) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
};

TEST_F(LocalStoreTest, ARecordThatCannotBeReadIsLeftAsItIsAndNeverReplaced) {
    const std::string stored = R"({"feedCount": 5})";
    writeFile(file(), stored);
    fs::permissions(file(), fs::perms::none);
    // The folder is opened to everyone, so the unprivileged user could rename or replace files in
    // it. That the record survives is then the store's doing and not that of the folder's
    // permissions.
    fs::permissions(folder, fs::perms::all);
    {
        // Declared before the store and therefore destroyed after it, so the store also closes
        // without root's rights.
        Unprivileged user;
        if (!user.ok) GTEST_SKIP() << "the test cannot give up root's privileges here";
        ::testing::internal::CaptureStderr();
        sys::LocalStore store(folder, NAME);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one report: " << err;
        EXPECT_FALSE(store.has("feedCount"));
        store.setNumber("feedCount", 1);
        EXPECT_FALSE(store.flush());
    }
    // The block has ended and the former user is back, which is needed to change the permissions
    // and read the file again.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(file()), stored);
    // An unreadable record is not a damaged one, so no set-aside copy may appear.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
}

TEST_F(LocalStoreTest, KeepsValuesOfOtherKindsItDoesNotRead) {
    writeFile(file(), R"({"note": "hello", "nested": {"a": 1}, "mixed": [1, "x"], "n": 2})");
    sys::LocalStore store(folder, NAME);
    // One entry that is not a number makes the whole list read as nothing, while has only asks
    // whether the key is there, whatever its kind.
    EXPECT_EQ(store.numberList("mixed"), std::nullopt);
    EXPECT_TRUE(store.has("note"));
    store.setNumber("n", 3);
    ASSERT_TRUE(store.flush());
    // Read with nlohmann's parser because the store has no getters in use here for text or
    // objects; the untouched values have to come through the rewrite.
    auto json = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(json["note"], "hello");
    EXPECT_EQ(json["nested"]["a"], 1);
    EXPECT_EQ(json["n"], 3);
}

TEST_F(LocalStoreTest, WriteFailureIsReportedAndNamesMustBeSafe) {
    fs::path blocked = folder / "blocked";
    writeFile(blocked, "a file where the folder should be");
    // Opening a store on an unusable folder does not throw; the trouble shows as a false from
    // flush and a message.
    sys::LocalStore store(blocked, NAME);
    store.setNumber("x", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not write"), std::string::npos);

    // The name becomes part of a file name, so separators, a leading dot, blanks and an empty name
    // are refused by the constructor, before any record is opened.
    for (const char* bad : {"", "../escape", "a/b", ".hidden", "sp ace", "tab\t"})
        EXPECT_THROW(sys::LocalStore(folder, bad), std::invalid_argument) << bad;
}

} // namespace
