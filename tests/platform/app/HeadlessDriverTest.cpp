/*
 * Runs programs through app::runHeadless and checks what a caller can observe: the exit status,
 * the log, standard error and the files written. The real DemoProgram serves to compare rendered
 * PNG bytes, while FakeProgram counts frames and shutdowns and can be told to throw or to fail its
 * save. Across the failure cases the program is still shut down exactly once, and an unusable
 * script is refused before the first frame.
 */
#include "platform/app/DemoProgram.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives no bytes rather
// than an error, so callers have to check the size.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the showcase headless with a script that hovers and clicks the button and types into the
// input field; returns the bytes of the PNG of the last frame.
std::string runOnce(const fs::path& dir) {
    fs::create_directories(dir);
    fs::path script = dir / "script.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(script) << "2 move 520 320\n4 click 520 320\n6 click 450 194\n7 type  and more\n"
                             "8 key shift+left\n9 key shift+left\n";
    app::Options options;
    options.headless = true;
    // Twelve frames are numbered 0 to 11, so the PNG at 11 shows the state after the whole script,
    // whose last event is at frame 9.
    options.frames = 12;
    options.pngAt = {11};
    options.outDir = (dir / "out").string();
    options.scriptPath = script.string();
    app::DemoProgram program;
    std::ostringstream log;
    EXPECT_EQ(app::runHeadless(program, options, log), 0) << log.str();
    EXPECT_NE(log.str().find("frame 11: wrote"), std::string::npos) << log.str();
    return readFile(dir / "out" / "frame-00011.png");
}

} // namespace

TEST(HeadlessDriver, SameScriptGivesTheSamePngBytes) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path base = fs::temp_directory_path() / ("guzzle-headless-" + std::to_string(::getpid()));
    std::string first = runOnce(base / "a");
    std::string second = runOnce(base / "b");
    fs::remove_all(base);
    // Two missing PNGs would compare equal, so the size is checked first. Comparing inside
    // EXPECT_TRUE keeps a failure from printing both binary strings.
    ASSERT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == second);
}

TEST(HeadlessDriver, ReportsABadScriptAndWritesNothing) {
    fs::path dir = fs::temp_directory_path() / ("guzzle-badscript-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "1 move 3\n";
    app::Options options;
    options.headless = true;
    options.scriptPath = (dir / "bad.txt").string();
    options.outDir = (dir / "out").string();
    // A PNG is requested for frame 0, so the missing output folder at the end shows that the run
    // stopped before it prepared any output.
    options.pngAt = {0};
    app::DemoProgram program;
    std::ostringstream log;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::runHeadless(program, options, log), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("bad.txt: line 1: move needs X and Y"), std::string::npos) << err;
    EXPECT_EQ(log.str(), "") << "errors go to standard error";
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

namespace {

// Counts its frames and quits; throws on every throwEvery-th frame, and its quit saves or not.
class FakeProgram : public app::Program {
  public:
    display::Stage& stage() override { return stage_; }
    void frame(double) override {
        // The count goes up before the throw, so failed frames are counted too. The third call is
        // frame 2 in the driver's numbering, which starts at 0.
        ++frames;
        // Zero turns throwing off, and testing it first also avoids a modulo by zero.
        if (throwEvery && frames % throwEvery == 0) throw std::runtime_error("flaky");
    }
    bool shutdown() override {
        ++shutdowns;
        return saves;
    }
    int throwEvery = 0;
    bool saves = true;
    int frames = 0;
    int shutdowns = 0;

  private:
    display::Stage stage_;
};

// A scratch folder that lives as long as the object. The path holds the process id and the running
// test's name, so create it inside a test body, where current_test_info() is not null, and only
// once per test, as a second one would empty the first.
struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("guzzle-driver-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        // Clears what an aborted earlier run with the same process id may have left.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

} // namespace

TEST(HeadlessDriver, AnErrorInAFrameIsReportedAndTheRunGoesOn) {
    FakeProgram program;
    program.throwEvery = 3;
    app::Options options;
    options.headless = true;
    options.frames = 9;
    std::ostringstream log;
    ::testing::internal::CaptureStderr();
    // With throwEvery 3, calls 3, 6 and 9 throw, which are frames 2, 5 and 8. All nine frames
    // still run, and the error count ends up in the summary line.
    EXPECT_EQ(app::runHeadless(program, options, log), 3);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("error in frame 2: flaky"), std::string::npos);
    EXPECT_EQ(program.frames, 9);
    EXPECT_EQ(program.shutdowns, 1);
    EXPECT_NE(log.str().find("9 frames, 0 PNG files, 3 frames with errors"), std::string::npos) << log.str();
}

TEST(HeadlessDriver, AQuitThatCannotSaveExitsNonZero) {
    struct Case {
        int throwEvery;
        int status;
    };
    // In the second case both things go wrong: frames throw and the save fails. The frame errors
    // then decide the exit status, but the log still mentions the lost progress.
    for (const Case c :
         {Case{0, app::HeadlessDriver::EXIT_NOT_SAVED}, Case{2, app::HeadlessDriver::EXIT_FRAME_ERRORS}}) {
        FakeProgram program;
        program.saves = false;
        program.throwEvery = c.throwEvery;
        app::Options options;
        options.frames = 4;
        std::ostringstream log;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::runHeadless(program, options, log), c.status);
        ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.str().find("progress not saved"), std::string::npos) << log.str();
    }
}

// A script that cannot be used is refused before the first frame; the program still quits normally.
TEST(HeadlessDriver, ScriptsThatAreNotSmallRegularFilesAreRefused) {
    TempDir dir;
    const fs::path folder = dir.path / "a-folder", pipe = dir.path / "a-pipe", big = dir.path / "big.txt";
    fs::create_directory(folder);
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a driver that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // One byte over the limit. The file also has far more lines than a script may have, so the
    // expected message requires the size to be checked before the content is parsed.
    std::ofstream(big) << std::string(app::InputScriptLimits::MAX_BYTES + 1, '\n');
    struct Case {
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},
        {folder.string(), "is not a regular file"},
        {pipe.string(), "is not a regular file"},
        {big.string(), "is larger than 4194304 bytes"},
        {(dir.path / "missing.txt").string(), "cannot open the input script: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FakeProgram program;
        app::Options options;
        options.scriptPath = c.path;
        std::ostringstream log;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::runHeadless(program, options, log), app::HeadlessDriver::EXIT_BAD_INPUT);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the path.
        EXPECT_EQ(err.rfind(c.path + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
        EXPECT_EQ(program.frames, 0);
        EXPECT_EQ(program.shutdowns, 1);
        EXPECT_EQ(log.str(), "");
    }
}

TEST(HeadlessDriver, AnOutputFailureStopsTheRunWithANormalQuit) {
    TempDir dir;
    const fs::path file = dir.path / "a-file";
    std::ofstream(file) << "x";
    const fs::path blocked = dir.path / "out";
    fs::create_directories(blocked / "frame-00002.png"); // a folder where the PNG should go
    struct Case {
        std::string outDir;
        int frames; // run before the stop
        const char* error;
    };
    // The first output folder would lie beneath a regular file, so it cannot be created and no
    // frame runs. In the second, frame 1 is written and frame 2 hits the blocking folder, so three
    // frames have run and the PNG for frame 5 is not reached.
    const Case cases[] = {{(file / "out").string(), 0, "cannot create"},
                          {blocked.string(), 3, "frame-00002.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outDir);
        FakeProgram program;
        app::Options options;
        options.frames = 10;
        options.pngAt = {1, 2, 5};
        options.outDir = c.outDir;
        std::ostringstream log;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::runHeadless(program, options, log), app::HeadlessDriver::EXIT_OUTPUT_FAILED);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
        EXPECT_EQ(program.frames, c.frames);
        EXPECT_EQ(program.shutdowns, 1);
        EXPECT_NE(log.str().find("headless run: " + std::to_string(c.frames) + " frames"), std::string::npos)
            << log.str();
    }
}
