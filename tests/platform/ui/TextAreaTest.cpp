#include "platform/ui/TextArea.h"

#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollBar.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <string>

using namespace ui;
using ui::test::EventCount;
namespace K = display::Keyboard;

namespace {

std::string numberedLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "  <BOX x=\"" + std::to_string(i) + "\" y=\"20\" angle=\"0\" id=\"" + std::to_string(i) +
             "\"/>\n";
    return s;
}

// A 300 x 150 area at (20, 20): its vertical bar lies along x = 284..298, its horizontal bar along
// y = 134..148.
struct Area : test::WidgetStage {
    std::shared_ptr<TextArea> area = add(std::make_shared<TextArea>());
    EventCount changes{*area, display::Event::CHANGE};
    display::TextField& field() { return area->field(); }
    ScrollBar& bar() { return area->verticalScrollBar(); }
};

} // namespace

TEST(TextArea, EditsOverLinesRaiseChange) {
    Area a;
    a.click(*a.area, 100, 50);
    a.type("first");
    a.key(K::ENTER);
    a.type("second");
    EXPECT_EQ(a.area->text(), "first\nsecond");
    EXPECT_EQ(a.field().numLines(), 2);
    EXPECT_EQ(a.changes.n, 3);
    a.key(K::UP, true); // select up to the same place a line above
    a.key(K::DELETE_KEY);
    EXPECT_EQ(a.area->text(), "first");
    EXPECT_EQ(a.changes.n, 4);
}

TEST(TextArea, BarsFollowTheViewAndScrollIt) {
    Area a;
    a.area->setText(numberedLines(100));
    a.frames(1);
    const int last = a.field().maxScrollV();
    ASSERT_GT(last, 80);
    EXPECT_EQ(a.bar().minScrollPosition(), 1);
    EXPECT_EQ(a.bar().maxScrollPosition(), last);
    EXPECT_EQ(a.bar().scrollPosition(), 1);

    // The view follows the caret to the end, and the bar follows the view.
    a.click(*a.area, 100, 50);
    a.key(K::END, false, true);
    a.frames(1);
    EXPECT_EQ(a.field().scrollV(), last);
    EXPECT_EQ(a.bar().scrollPosition(), last);

    // The thumb dragged to the top of the groove scrolls the text to its start.
    a.press(*a.area, 291, 2 + a.bar().componentHeight() - 8); // the thumb, at the groove's bottom
    a.move(*a.area, 291, -300);
    a.release(*a.area, 291, -300);
    EXPECT_EQ(a.field().scrollV(), 1);

    // A press on the groove below the thumb moves a page down.
    const int page = static_cast<int>(a.bar().pageSize());
    ASSERT_GT(page, 3);
    a.click(*a.area, 291, 120);
    EXPECT_EQ(a.field().scrollV(), 1 + page);

    // The wheel scrolls three lines a step, over the text and over the bar alike, and once only.
    EventCount wheelsOutside(a.stage, display::MouseEvent::MOUSE_WHEEL);
    a.wheel(*a.area, 100, 50, -1);
    EXPECT_EQ(a.field().scrollV(), 4 + page);
    a.wheel(*a.area, 291, 50, -2);
    EXPECT_EQ(a.field().scrollV(), 10 + page);
    a.wheel(*a.area, 150, 1, 100); // over the frame
    EXPECT_EQ(a.field().scrollV(), 1);
    EXPECT_EQ(wheelsOutside.n, 0);
    EXPECT_EQ(a.changes.n, 0);
}

TEST(TextArea, LongLinesScrollSidewaysUnlessWrapped) {
    Area a;
    a.area->setText(std::string(400, 'x') + "\nshort");
    a.frames(1);
    ScrollBar& h = a.area->horizontalScrollBar();
    EXPECT_TRUE(h.visible());
    ASSERT_TRUE(h.isScrollable());
    EXPECT_DOUBLE_EQ(h.maxScrollPosition(), a.field().maxScrollH());
    a.click(*a.area, 100, 141); // the groove, right of the thumb
    EXPECT_GT(a.field().scrollH(), 0);

    a.area->setWordWrap(true);
    a.frames(1);
    EXPECT_FALSE(h.visible());
    EXPECT_GT(a.field().numLines(), 3);
    EXPECT_EQ(a.field().scrollH(), 0);
}

TEST(TextArea, TakesALargePastedDocument) {
    Area a;
    std::string doc = "<LEVEL>\n";
    int n = 0;
    while (doc.size() < 200 * 1024)
        doc += numberedLines(1), ++n;
    doc += "</LEVEL>";
    a.clipboard->setText(doc);
    a.click(*a.area, 100, 50);
    a.key(K::V, false, true);
    ASSERT_EQ(a.area->text(), doc);
    EXPECT_EQ(a.changes.n, 1);
    EXPECT_EQ(a.field().numLines(), n + 2);
    // The view shows the end, where the caret is.
    EXPECT_EQ(a.field().caretIndex(), doc.size());
    EXPECT_EQ(a.field().scrollV(), a.field().maxScrollV());
    a.frames(1);
    EXPECT_EQ(a.bar().scrollPosition(), a.field().maxScrollV());
    // Editing at either end works on the whole text.
    a.type("\n");
    a.key(K::HOME, false, true);
    a.type("<!-- pasted -->");
    EXPECT_EQ(a.field().scrollV(), 1);
    EXPECT_EQ(a.area->text(), "<!-- pasted -->" + doc + "\n");
    EXPECT_EQ(a.changes.n, 3);
}
