/*
 * Drives text fields the way a user does, through a Stage that passes key presses, typed text,
 * mouse moves and wheel turns on to them, then checks text, caret, selection, scroll position and
 * layout. Most tests start from Editing, which joins a stage, an in-memory clipboard and one
 * focused field and counts CHANGE events, so that edits by the user can be told from edits by
 * code. Indices and lengths count characters, while text() returns UTF-8 bytes. Tests of mouse
 * selection and auto-sizing build their own fields.
 */
#include "platform/display/TextField.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>

using namespace display;
namespace K = display::Keyboard;

namespace {

// A stage with one focused field and a count of its CHANGE events.
struct Editing {
    Stage stage;
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    int changes = 0;

    explicit Editing(TextFieldType type = TextFieldType::Input, bool multiline = false) {
        stage.setClipboard(clipboard);
        field->setType(type);
        field->setMultiline(multiline);
        field->setFieldSize(300, 200);
        // The listener keeps this object's address, so an Editing has to stay where it was built;
        // a copy would go on counting into the first one.
        field->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
        stage.addChild(field);
        // Keys and typed text carry no position, so they find the field through the focus. It is
        // given once the field is on the stage.
        stage.setFocus(field);
    }
    // Printable text goes in through type() instead. A key press alone moves, deletes, runs a
    // shortcut or, for ENTER, breaks the line.
    void key(int code, bool shift = false, bool ctrl = false) { stage.keyDown(code, 0, shift, ctrl, false); }
    void type(const std::string& s) { stage.textInput(s); }
    // Cuts bytes with character indices, which agree only while each character is a single byte,
    // as in the test that calls it. In "añ€" a selection from 1 to 2 would return just the first
    // byte of "ñ".
    std::string selection() const {
        return field->text().substr(field->selectionBeginIndex(),
                                    field->selectionEndIndex() - field->selectionBeginIndex());
    }
};

} // namespace

TEST(TextField, TypeSelectCopyAndPaste) {
    Editing e;
    EXPECT_TRUE(e.stage.wantsTextInput());
    e.type("Hello");
    e.type(" world");
    EXPECT_EQ(e.field->text(), "Hello world");
    // One event per piece of text handed in, not per character: 5 and 6 characters make two
    // changes.
    EXPECT_EQ(e.changes, 2);

    // After typing, the caret stands at 11, so two steps left with shift held select 9 to 11.
    e.key(K::LEFT, true);
    e.key(K::LEFT, true);
    EXPECT_EQ(e.selection(), "ld");
    e.key(K::C, false, true);
    EXPECT_EQ(e.clipboard->text(), "ld");
    EXPECT_EQ(e.changes, 2); // copying is no edit

    // Without shift, HOME drops the selection and puts the caret at 0. The paste then inserts at
    // the front instead of replacing "ld", and leaves the caret behind the two new characters.
    e.key(K::HOME);
    e.key(K::V, false, true);
    EXPECT_EQ(e.field->text(), "ldHello world");
    EXPECT_EQ(e.field->caretIndex(), 2u);

    e.key(K::A, false, true);
    e.key(K::X, false, true);
    EXPECT_EQ(e.field->text(), "");
    EXPECT_EQ(e.clipboard->text(), "ldHello world");
    // Two typed pieces, one paste and one cut; selecting everything adds no event.
    EXPECT_EQ(e.changes, 4);

    // Typing over a selection replaces it.
    e.field->setText("abcdef");
    // The end index is exclusive: 1 to 4 covers "bcd", so "a" and "ef" stay around the typed "X".
    e.field->setSelection(1, 4);
    e.type("X");
    EXPECT_EQ(e.field->text(), "aXef");
}

TEST(TextField, ChangeOnlyForTheUsersOwnEdits) {
    Editing e;
    e.field->setText("set by code");
    e.field->appendText(" and more");
    // Nothing is selected here, so the "!" goes in at the caret, and the BACKSPACE below takes
    // that same character out again.
    e.field->replaceSelectedText("!");
    EXPECT_EQ(e.changes, 0);
    e.key(K::BACKSPACE);
    EXPECT_EQ(e.changes, 1);
    // With ctrl, HOME goes to the start of the whole text. BACKSPACE and LEFT find nothing there,
    // and DELETE_KEY then removes the "s".
    e.key(K::HOME, false, true);
    e.key(K::BACKSPACE); // nothing before the caret: no edit
    e.key(K::LEFT);
    e.key(K::DELETE_KEY);
    EXPECT_EQ(e.field->text(), "et by code and more");
    // One event for the "!" and one for the "s". The BACKSPACE at the start must not count,
    // although a key was handled.
    EXPECT_EQ(e.changes, 2);
    e.key(K::END, false, true);
    e.key(K::DELETE_KEY); // nothing after the caret
    EXPECT_EQ(e.changes, 2);
}

TEST(TextField, EditsWorkOnWholeCharacters) {
    Editing e;
    // These four characters take 1, 2, 3 and 4 bytes in UTF-8, 10 in all. BACKSPACE has to remove
    // the last four bytes together, or a broken sequence would stay behind.
    e.type("añ€😀");
    EXPECT_EQ(e.field->length(), 4u);
    e.key(K::BACKSPACE);
    EXPECT_EQ(e.field->text(), "añ€");
    // The caret goes from 3 to 2, then shift extends the selection back to 1, so exactly "ñ" is
    // selected. DELETE_KEY removes that selection and not the "€" after it.
    e.key(K::LEFT);
    e.key(K::LEFT, true);
    EXPECT_EQ(e.field->selectionBeginIndex(), 1u);
    EXPECT_EQ(e.field->selectionEndIndex(), 2u);
    e.key(K::DELETE_KEY);
    EXPECT_EQ(e.field->text(), "a€");
    // Text from outside is made valid: bad bytes become U+FFFD, "\r\n" and "\r" become "\n".
    e.field->setText(std::string("x\xC3\x28y\r\nz\rw\0v", 11));
    // The explicit length of 11 is needed because the literal holds a zero byte, which would
    // otherwise end it; that byte is dropped from the result. 0xC3 opens a two-byte sequence that
    // "(" does not continue, so only 0xC3 is replaced and "(" survives.
    EXPECT_EQ(e.field->text(), "x\xEF\xBF\xBD(y\nz\nwv");
}

TEST(TextField, InputLimits) {
    Editing e;
    e.field->setMaxChars(5);
    // Input that is too long is cut to what fits rather than refused: five of the seven characters
    // go in, as one change.
    e.type("abcdefg");
    EXPECT_EQ(e.field->text(), "abcde");
    EXPECT_EQ(e.changes, 1);
    e.clipboard->setText("zz");
    e.key(K::V, false, true); // full: nothing goes in
    EXPECT_EQ(e.field->text(), "abcde");
    EXPECT_EQ(e.changes, 1);
    // The two selected characters are about to go, so they do not count against the limit: 5 - 2
    // leaves room for both letters of the paste.
    e.field->setSelection(0, 2);
    e.key(K::V, false, true); // a selection makes room
    EXPECT_EQ(e.field->text(), "zzcde");
    // The limit binds what the user types or pastes. setText keeps all 25 characters although the
    // maximum is still 5.
    e.field->setText("code may exceed the limit");
    EXPECT_EQ(e.field->length(), 25u);

    // A single-line field takes pasted lines joined by spaces; Enter does nothing.
    Editing single;
    single.clipboard->setText("one\ntwo");
    single.key(K::V, false, true);
    single.key(K::ENTER);
    EXPECT_EQ(single.field->text(), "one two");
    // The same clipboard text in a multiline field keeps its line break, and ENTER adds another.
    Editing multi(TextFieldType::Input, true);
    multi.clipboard->setText("one\ntwo");
    multi.key(K::V, false, true);
    multi.key(K::ENTER);
    EXPECT_EQ(multi.field->text(), "one\ntwo\n");
    // The empty line after the final break counts too, so two breaks make three lines.
    EXPECT_EQ(multi.field->numLines(), 3);
}

TEST(TextField, DynamicFieldIsSelectableButNotEditable) {
    Editing e(TextFieldType::Dynamic);
    e.field->setText("read only");
    // The field has the focus, but a dynamic field must not make the stage ask for text input.
    EXPECT_FALSE(e.stage.wantsTextInput());
    e.type("x");
    e.key(K::BACKSPACE);
    // Selecting all and copying still work on a read-only field, while typing, BACKSPACE and
    // cutting leave its text alone.
    e.key(K::A, false, true);
    e.key(K::X, false, true);
    e.key(K::C, false, true);
    EXPECT_EQ(e.field->text(), "read only");
    EXPECT_EQ(e.clipboard->text(), "read only");
    EXPECT_EQ(e.changes, 0);

    e.field->setSelectable(false);
    // Editing gave the field the focus, so it is cleared first. The press at (10, 10) lies inside
    // the 300 by 200 box; a focus that is still null shows that a field that is not selectable
    // does not take it.
    e.stage.setFocus(nullptr);
    e.stage.mouseDown(10, 10);
    EXPECT_EQ(e.stage.focus(), nullptr);
}

TEST(TextField, PressAndDragSelect) {
    Stage stage;
    auto field = std::make_shared<TextField>();
    field->setDefaultFormat(TextFormat{.size = 20});
    field->setText("abcdefghij");
    field->setFieldSize(400, 40);
    // The field now covers x from 50 to 450: 51 is just inside its left edge, 440 is in the box
    // but beyond the text, and 600 is outside.
    field->setX(50);
    stage.addChild(field);
    stage.mouseMove(51, 10);
    // Hovering is enough for the text cursor; there has been no press and the field has no focus
    // yet.
    EXPECT_TRUE(stage.wantsTextCursor());
    stage.mouseDown(51, 10); // before the first character
    EXPECT_EQ(stage.focus(), field);
    stage.mouseMove(440, 12); // past the end
    stage.mouseUp(440, 12);
    EXPECT_EQ(field->selectionBeginIndex(), 0u);
    EXPECT_EQ(field->selectionEndIndex(), 10u);
    stage.mouseMove(600, 12); // released: no more selecting
    // Press and release at one spot put the caret at 0. END with shift then stretches the
    // selection to 10, and the caret is at its moving end.
    stage.mouseDown(51, 10);
    stage.mouseUp(51, 10);
    stage.keyDown(K::END, 0, true, false, false);
    EXPECT_EQ(field->selectionEndIndex(), 10u);
    EXPECT_EQ(field->caretIndex(), 10u);
    // A press elsewhere takes the focus back to the stage.
    stage.mouseDown(20, 300);
    // The point (20, 300) is left of the field and below its height of 40. A null focus stands for
    // the stage itself.
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST(TextField, LinesArrowsAndScrolling) {
    Editing e(TextFieldType::Input, true);
    std::string text;
    // Each of the 100 lines ends in a break, and "last" has none, which gives 101 lines.
    for (int i = 0; i < 100; ++i)
        text += "line " + std::to_string(i) + "\n";
    text += "last";
    e.field->setText(text);
    e.field->setFieldSize(300, 100);
    ASSERT_EQ(e.field->numLines(), 101);
    EXPECT_GT(e.field->maxScrollV(), 90);
    // Line numbers for scrolling start at 1, so 101 would mean that the last line is in view;
    // setting the text must not scroll down there.
    EXPECT_LT(e.field->bottomScrollV(), 101);

    e.key(K::HOME, false, true);
    EXPECT_EQ(e.field->scrollV(), 1);
    e.key(K::DOWN);
    e.key(K::DOWN);
    // Without ctrl, END stops at the end of the current line, the third one: 7 + 7 + 6 = index 20.
    e.key(K::END);
    EXPECT_EQ(e.field->caretIndex(), std::string("line 0\nline 1\nline 2").size());
    e.key(K::UP, true); // back to about the same x on line 1, extending the selection
    EXPECT_GE(e.field->selectionBeginIndex(), std::string("line 0\n").size());
    EXPECT_LE(e.field->selectionBeginIndex(), std::string("line 0\nline 1").size());
    EXPECT_EQ(e.field->selectionEndIndex(), std::string("line 0\nline 1\nline 2").size());

    e.stage.mouseWheel(10, 10, -1); // towards the user: down three lines
    EXPECT_EQ(e.field->scrollV(), 4);
    e.stage.mouseWheel(10, 10, 5);
    EXPECT_EQ(e.field->scrollV(), 1);

    e.key(K::END, false, true); // the view follows the caret
    EXPECT_EQ(e.field->scrollV(), e.field->maxScrollV());
    EXPECT_EQ(e.field->bottomScrollV(), 101);
}

// Edits lay out only the paragraphs they touch; the result must match laying out the whole text.
TEST(TextField, EditsLayOutLikeTheWholeText) {
    Editing e(TextFieldType::Input, true);
    e.field->setWordWrap(true);
    e.field->setFieldSize(120, 400);
    e.field->setText("first paragraph is long enough to wrap\nsecond\n\nfourth one");
    e.field->setSelection(10, 10);
    e.type("\n");                 // split a paragraph
    // The break typed at 10 lies inside this range, so deleting it joins the two halves again:
    // "fir" and "h to wrap" become one paragraph.
    e.field->setSelection(3, 30); // delete across paragraphs
    e.key(K::DELETE_KEY);
    e.clipboard->setText("pasted\nlines\nhere");
    e.key(K::END, false, true);
    e.key(K::V, false, true); // at the very end
    // Text put in at the front shifts the character indices of all later paragraphs, though their
    // own layout does not change.
    e.field->setSelection(0, 0);
    e.type("start ");

    // The reference field needs the same wrapping, line mode and box as the edited one, or the
    // layouts would differ for reasons that have nothing to do with editing.
    TextField fresh;
    fresh.setWordWrap(true);
    fresh.setMultiline(true);
    fresh.setFieldSize(120, 400);
    fresh.setText(e.field->text());
    EXPECT_EQ(e.field->numLines(), fresh.numLines());
    EXPECT_DOUBLE_EQ(e.field->textHeight(), fresh.textHeight());
    EXPECT_DOUBLE_EQ(e.field->textWidth(), fresh.textWidth());
    // Equal line counts and sizes could still hide paragraphs with stale indices. Asking for the
    // character under a grid of points compares the lines themselves, and a failure prints its
    // point.
    for (double y = 3; y < fresh.textHeight(); y += 7)
        for (double x : {3.0, 40.0, 110.0})
            EXPECT_EQ(e.field->charIndexAtPoint(x, y), fresh.charIndexAtPoint(x, y)) << x << "," << y;
}

TEST(TextField, AutoSizeFitsTheBox) {
    TextField t;
    t.setDefaultFormat(TextFormat{.size = 16});
    t.setAutoSize(TextFieldAutoSize::Left);
    t.setText("wide enough text");
    // The box is the text plus a fixed 4 in each direction.
    EXPECT_NEAR(t.fieldWidth(), t.textWidth() + 4, 1e-9);
    EXPECT_NEAR(t.fieldHeight(), t.textHeight() + 4, 1e-9);
    EXPECT_GT(t.textWidth(), 50);

    TextField centred;
    centred.setAutoSize(TextFieldAutoSize::Center);
    centred.setX(100);
    centred.setText("abc");
    // The middle is taken once the box already fits "abc". The longer text must then move x left
    // by half the added width: 40 wider means 20 to the left.
    const double middle = centred.x() + centred.fieldWidth() / 2;
    centred.setText("abcdefghijkl");
    EXPECT_NEAR(centred.x() + centred.fieldWidth() / 2, middle, 1e-9);

    TextField empty;
    // Without text the width is 0, but the height is not, so a field that is still empty keeps
    // some height.
    EXPECT_EQ(empty.textWidth(), 0);
    EXPECT_GT(empty.textHeight(), 0);
}
