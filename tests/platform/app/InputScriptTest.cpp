/*
 * Feeds script text to app::parseInputScript and checks the resulting events or the error message,
 * then checks the key names on their own. A script is accepted or refused as a whole: the first
 * test wants an empty error with the full event list, and each malformed text wants an error with
 * no events at all.
 */
#include "platform/app/InputScript.h"
#include "platform/display/Keyboard.h"

#include <gtest/gtest.h>

using app::ScriptEvent;

TEST(InputScript, ReadsEveryEventKindInFrameOrder) {
    auto r = app::parseInputScript("# a comment\n"
                                   "5 click 10 20\n"
                                   "2 move 1.5 -3   # trailing comment\n"
                                   "7 key ctrl+c\n"
                                   "8 type hello # world\n"
                                   "9 wheel 100 50 -1000\n"
                                   "\n"
                                   "10 focus out\n");
    ASSERT_EQ(r.error, "");
    const auto& ev = r.script.events;
    // Seven script lines give eight events less one comment: click becomes Down and Up, key
    // becomes KeyDown and KeyUp, and the other four lines give one event each.
    ASSERT_EQ(ev.size(), 8u);
    // The move is written after the click but belongs to frame 2, so it comes first.
    EXPECT_EQ(ev[0].frame, 2);
    EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Move);
    EXPECT_DOUBLE_EQ(ev[0].x, 1.5);
    EXPECT_DOUBLE_EQ(ev[0].y, -3);
    EXPECT_EQ(ev[1].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(ev[2].kind, ScriptEvent::Kind::Up);
    EXPECT_EQ(ev[3].kind, ScriptEvent::Kind::KeyDown);
    EXPECT_EQ(ev[3].keyCode, display::Keyboard::C);
    EXPECT_TRUE(ev[3].ctrl);
    EXPECT_EQ(ev[3].charCode, static_cast<uint32_t>('c'));
    EXPECT_EQ(ev[4].kind, ScriptEvent::Kind::KeyUp);
    // In typed text a # is part of the text, unlike after the move above, where it starts a
    // comment.
    EXPECT_EQ(ev[5].text, "hello # world");
    EXPECT_EQ(ev[6].wheelDelta, -1000);
    EXPECT_EQ(ev[7].kind, ScriptEvent::Kind::FocusOut);
}

TEST(InputScript, RejectsMalformedLinesWithTheirNumber) {
    const std::string tooManyLines(app::InputScriptLimits::MAX_LINES + 1, '\n');
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"x move 1 2", "line 1: a line starts with a frame number"},
        {"99999999999 move 1 2", "line 1: a line starts with a frame number"},
        {"1 move 1", "line 1: move needs X and Y from -1000000 to 1000000"},
        {"\n1 move 1 nan", "line 2: move needs X and Y from -1000000 to 1000000"},
        {"1 click 1 1e300", "line 1: click needs X and Y from -1000000 to 1000000"},
        {"1 wheel 1 1 1e300", "line 1: wheel needs X and Y from -1000000 to 1000000 and a whole-number delta "
                              "from -1000 to 1000"},
        {"1 wheel 1 1 -1001", "line 1: wheel needs X and Y from -1000000 to 1000000 and a whole-number delta "
                              "from -1000 to 1000"},
        {"1 wheel 1 1 2.5", "line 1: wheel needs X and Y from -1000000 to 1000000 and a whole-number delta "
                            "from -1000 to 1000"},
        {tooManyLines, "line 200001: more than 200000 lines"},
        {"1 key banana", "line 1: unknown key banana"},
        {"1 jump 3 4", "line 1: unknown event jump"},
        {"1 down 3 4 5", "line 1: unexpected text after the event: 5"},
        {"-1 move 3 4", "line 1: a line starts with a frame number"},
        {"1 focus sideways", "line 1: focus needs in or out"},
    };
    for (const auto& c : cases) {
        auto r = app::parseInputScript(c.text);
        // Cutting the text to 40 characters keeps a failure in the long case from printing 200001
        // newlines.
        EXPECT_EQ(r.error, c.error) << c.text.substr(0, 40);
        EXPECT_TRUE(r.script.events.empty()) << c.text.substr(0, 40);
    }
}

TEST(InputScript, KeyNames) {
    namespace K = display::Keyboard;
    EXPECT_EQ(app::keyCodeFromName("P"), K::P);
    EXPECT_EQ(app::keyCodeFromName("escape"), K::ESCAPE);
    EXPECT_EQ(app::keyCodeFromName("PageUp"), K::PAGE_UP);
    // A single digit names the key with that digit, while a longer number such as 46 is taken as
    // the key code itself. Letter case does not matter in names.
    EXPECT_EQ(app::keyCodeFromName("7"), K::NUMBER_0 + 7);
    EXPECT_EQ(app::keyCodeFromName("46"), K::DELETE_KEY);
    EXPECT_EQ(app::keyCodeFromName("999"), -1);
}
