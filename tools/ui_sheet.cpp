// A contact sheet of the editor's widgets in their states, to look at them beside the game's art.
//
//   ui_sheet OUT.png [SCALE]
//
// One row per widget, one cell per state (up, under the pointer, pressed, focused, disabled...), on
// the cream of the game's panels. Each cell is a small stage of its own, so the pointer can hover or
// press a widget in one cell and not in the others. SCALE (1 to 4) enlarges the whole sheet.

#include "platform/display/DrawToBitmap.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Png.h"
#include "platform/raster/RasterError.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Unscaled pixels, not worked out from the rows: the widest one, NumericStepper, needs 130 + 5 *
// 150 = 880. Check the sum again when adding a cell or widening one.
constexpr int SHEET_W = 900;
constexpr double LEFT = 130; // the row titles' column
constexpr double CELL_W = 150;
constexpr double CAPTION_H = 16;
constexpr double GAP = 14;

// `width` and `height` are the size of the cell's own stage. The caption is not part of it;
// rowHeight() adds room for that.
struct Cell {
    std::string caption;
    double height;
    // Puts the widget on the cell's stage and sets its state (pointer, focus, keys).
    std::function<void(display::Stage&)> build;
    // Last, with a default, so that a row's braces can leave it out; the TextArea and ScrollPane
    // cells give their own.
    double width = CELL_W;
};

struct Row {
    std::string title;
    std::vector<Cell> cells;
};

// Adds `w` to the stage before any state is set, because focus and the pointer work through the
// stage. The widget is drawn after the builder has returned and its pointer is gone, so from then
// on the stage's child list is what holds it.
template <class W>
std::shared_ptr<W> place(display::Stage& s, std::shared_ptr<W> w, double x = 4, double y = 6) {
    w->setX(x);
    w->setY(y);
    s.addChild(w);
    return w;
}

// The point (x, y) of `w` in stage pixels.
display::Point on(const display::DisplayObject& w, double x, double y) {
    // Widget coordinates stay valid if place() is given another position: (50, 13) on a button
    // placed at (4, 6) is (54, 19) on the stage.
    return w.localToGlobal({x, y});
}

void hover(display::Stage& s, const display::DisplayObject& w, double x, double y) {
    const display::Point p = on(w, x, y);
    s.mouseMove(p.x, p.y);
}

// The pointer moves there first, as a real one would, so the widget is under it when the button
// goes down. No release follows: the widget has to be still held when the cell is drawn.
void press(display::Stage& s, const display::DisplayObject& w, double x, double y) {
    const display::Point p = on(w, x, y);
    s.mouseMove(p.x, p.y);
    s.mouseDown(p.x, p.y);
}

// Sample text for the TextArea cells; nothing here parses it. The selection offset used below
// counts characters in this string, so editing the first two lines moves the caret.
const char* const DOCUMENT =
    "<LEVEL star3=\"15\" star1=\"45\">\n"
    "  <DBLOCK x=\"350\" y=\"480\" angle=\"0\" id=\"0\" drag=\"false\">\n"
    "    <FIXTURE x=\"0\" y=\"0\" angle=\"0\" width=\"700\" height=\"40\"/>\n"
    "  </DBLOCK>\n"
    "  <BARREL x=\"512.5\" y=\"402\" angle=\"0\" id=\"1\" amount=\"30\"/>\n"
    "  <WATER x=\"96\" y=\"140\" angle=\"-12\" id=\"2\" amount=\"100\" isFire=\"false\"/>\n"
    "  <BOX2 x=\"300\" y=\"300\" angle=\"15\" id=\"3\" friction=\"0.4\" density=\"0.53\"/>\n"
    "  <BOX_METAL x=\"410\" y=\"260\" angle=\"-30\" id=\"4\" scale=\"1.5\"/>\n"
    "  <CANDLE x=\"220\" y=\"440\" angle=\"0\" id=\"5\" scaleX=\"1\"/>\n"
    "  <JOINT type=\"RJOINT\" object1=\"3\" object2=\"4\" x=\"355\" y=\"280\"/>\n"
    "</LEVEL>\n";

// Builds the table without making a widget or a stage: the builders run later, from main(). By
// then the locals of this function are gone, so the lambdas capture `state` and the other values
// by copy, never by reference.
std::vector<Row> rows() {
    using namespace ui;
    std::vector<Row> out;
    // Turns a function that sets a state into a cell builder: the returned lambda makes and places
    // the same button, then lets `state` change it. The helpers below for the other widgets follow
    // this pattern.
    auto button = [](std::function<void(display::Stage&, Button&)> state) {
        return [state](display::Stage& s) {
            auto b = place(s, std::make_shared<Button>("Test level"));
            state(s, *b);
        };
    };
    out.push_back(
        {"Button",
         {{"up", 40, button([](display::Stage&, Button&) {})},
          {"under the pointer", 40, button([](display::Stage& s, Button& b) { hover(s, b, 50, 13); })},
          {"pressed", 40, button([](display::Stage& s, Button& b) { press(s, b, 50, 13); })},
          {"disabled", 40, button([](display::Stage&, Button& b) { b.setEnabled(false); })}}});

    // The range is set before the value, so 45 meets the limits -180 to 180 and not the widget's
    // defaults. `state` runs last, which lets one cell ask for 250, beyond the maximum, to show
    // what the widget makes of it.
    auto stepper = [](std::function<void(display::Stage&, NumericStepper&)> state) {
        return [state](display::Stage& s) {
            auto n = place(s, std::make_shared<NumericStepper>());
            n->setMinimum(-180);
            n->setMaximum(180);
            n->setValue(45);
            state(s, *n);
        };
    };
    out.push_back(
        {"NumericStepper",
         {{"value 45", 40, stepper([](display::Stage&, NumericStepper&) {})},
          {"typing, focused", 40, stepper([](display::Stage& s, NumericStepper& n) {
               // Focus comes first, since the typed text is sent to the stage and not to the
               // field. Equal selection ends make a plain caret, here behind the two digits of 45,
               // so the 5 is added after them. No Enter or change of focus follows, which leaves
               // the entry in the middle of typing.
               s.setFocus(n.entry().field().shared());
               n.entry().field().setSelection(2, 2);
               s.textInput("5");
           })},
          {"up arrow pressed", 40, stepper([](display::Stage& s, NumericStepper& n) { press(s, n, 62, 5); })},
          {"set to 250 by code", 40, stepper([](display::Stage&, NumericStepper& n) { n.setValue(250); })},
          {"disabled", 40, stepper([](display::Stage&, NumericStepper& n) { n.setEnabled(false); })}}});

    auto check = [](bool ticked, std::function<void(display::Stage&, CheckBox&)> state) {
        return [ticked, state](display::Stage& s) {
            auto c = place(s, std::make_shared<CheckBox>("Motor on"));
            c->setSelected(ticked);
            state(s, *c);
        };
    };
    out.push_back(
        {"CheckBox",
         {{"off", 36, check(false, [](display::Stage&, CheckBox&) {})},
          {"on", 36, check(true, [](display::Stage&, CheckBox&) {})},
          {"under the pointer", 36, check(true, [](display::Stage& s, CheckBox& c) { hover(s, c, 9, 11); })},
          {"disabled, on", 36, check(true, [](display::Stage&, CheckBox& c) { c.setEnabled(false); })}}});

    // Value and enabled flag are all that differs between these cells, so they are passed directly
    // instead of a state function. No range is set: the values are read against the slider's
    // default one.
    auto slider = [](double value, bool on) {
        return [value, on](display::Stage& s) {
            auto sl = place(s, std::make_shared<Slider>());
            sl->setValue(value);
            sl->setEnabled(on);
        };
    };
    out.push_back({"Slider",
                   {{"value 0", 36, slider(0, true)},
                    {"value 30", 36, slider(30, true)},
                    {"value 100", 36, slider(100, true)},
                    {"disabled", 36, slider(60, false)}}});

    auto input = [](std::function<void(display::Stage&, TextInput&)> state) {
        return [state](display::Stage& s) {
            auto t = place(s, std::make_shared<TextInput>());
            // Starting at x = 4, the field ends at 144, inside the 150 of a default cell.
            t->setSize(140, 24);
            t->setText("12, 14, 20");
            state(s, *t);
        };
    };
    out.push_back({"TextInput",
                   {{"text", 40, input([](display::Stage&, TextInput&) {})},
                    {"focused, selection", 40, input([](display::Stage& s, TextInput& t) {
                         s.setFocus(t.field().shared());
                         // Offsets 4 to 6 of "12, 14, 20" cover the "14"; the end offset is not
                         // included.
                         t.field().setSelection(4, 6);
                     })},
                    {"not editable", 40, input([](display::Stage&, TextInput& t) { t.setEditable(false); })},
                    {"disabled", 40, input([](display::Stage&, TextInput& t) { t.setEnabled(false); })}}});

    out.push_back({"Label",
                   {{"plain", 30, [](display::Stage& s) { place(s, std::make_shared<Label>("Density")); }},
                    {"bold, centred", 30,
                     [](display::Stage& s) {
                         auto l = place(s, std::make_shared<Label>("Star times"));
                         l->setBold(true);
                         l->setAlign(display::TextAlign::Center);
                     }},
                    {"wrapped", 44, [](display::Stage& s) {
                         auto l = place(s, std::make_shared<Label>("Platforms this button moves"));
                         // Wrapping needs a fixed width to break at. The height fits the cell: 6 +
                         // 36 = 42 of 44.
                         l->setSize(120, 36);
                         l->setWordWrap(true);
                     }}}});

    out.push_back({"TextArea",
                   {{"level XML, scrolled, focused", 176,
                     [](display::Stage& s) {
                         auto a = place(s, std::make_shared<TextArea>());
                         a->setSize(300, 160);
                         a->setText(DOCUMENT);
                         s.setFocus(a->field().shared());
                         // The first line takes 29 characters and a line break, so offset 60 lies
                         // in the second line, and the DOWN keys start from there.
                         a->field().setSelection(60, 60);
                         for (int i = 0; i < 3; ++i)
                             s.keyDown(display::Keyboard::DOWN, 0, true, false, false);
                         // The keys went through the stage to the inner field, not through the
                         // TextArea, so the bars are matched to the field's position before the
                         // cell is drawn.
                         a->syncScrollBars();
                     },
                     310},
                    {"wrapped, not editable", 176,
                     [](display::Stage& s) {
                         auto a = place(s, std::make_shared<TextArea>());
                         a->setSize(280, 160);
                         a->setWordWrap(true);
                         a->setEditable(false);
                         a->setText(DOCUMENT);
                         // Comes after size, wrapping and text, because these decide how many
                         // lines there are to scroll through. The field is scrolled directly, so
                         // the bars are synced afterwards here too.
                         a->field().setScrollV(4);
                         a->syncScrollBars();
                     },
                     290}}});

    out.push_back({"ScrollPane",
                   {{"content taller than the pane, scrolled", 170,
                     [](display::Stage& s) {
                         auto pane = place(s, std::make_shared<ScrollPane>());
                         pane->setSize(200, 150);
                         auto content = std::make_shared<display::Sprite>();
                         // Rows are 34 apart, so the last stepper sits at 6 + 7 * 34 = 244, well
                         // below the pane's height of 150.
                         for (int i = 0; i < 8; ++i) {
                             auto l = std::make_shared<Label>("Row " + std::to_string(i + 1));
                             l->setY(8 + i * 34);
                             l->setX(10);
                             content->addChild(l);
                             auto n = std::make_shared<NumericStepper>();
                             n->setValue(i * 10);
                             n->setX(100);
                             n->setY(6 + i * 34);
                             content->addChild(n);
                         }
                         // The content is handed over complete, and the scroll position set after
                         // it, since how far the pane can scroll depends on the content's height.
                         // At 60, the third stepper (y = 74) shows at 14.
                         pane->setSource(content);
                         pane->setVerticalScrollPosition(60);
                     },
                     230},
                    {"content that fits", 170,
                     [](display::Stage& s) {
                         auto pane = place(s, std::make_shared<ScrollPane>());
                         pane->setSize(200, 150);
                         auto content = std::make_shared<display::Sprite>();
                         auto b = std::make_shared<Button>("Copy");
                         b->setX(50);
                         b->setY(20);
                         content->addChild(b);
                         pane->setSource(content);
                     },
                     230}}});
    return out;
}

// The tallest cell sets the height, plus caption and gap: a row of 40-pixel cells takes 40 + 16 +
// 14 = 70. main() uses this both to size the sheet and to step down it, so the two agree.
double rowHeight(const Row& r) {
    double h = 0;
    for (const Cell& c : r.cells)
        h = std::max(h, c.height);
    return h + CAPTION_H + GAP;
}

} // namespace

// Exit codes: 0 when the sheet is written, with its path on stdout; 1 when drawing or writing
// throws; 2 when the output path is missing.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_sheet OUT.png [SCALE]\n");
        return 2;
    }
    // Text that is not a number gives 0 from atoi and ends up as 1; 9 becomes 4.
    const int scale = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 4) : 1;
    const std::vector<Row> all = rows();
    double height = GAP;
    for (const Row& r : all)
        height += rowHeight(r);
    try {
        // The height is cut to whole pixels before scaling, so a sheet at scale 3 is exactly three
        // times the one at scale 1.
        raster::Bitmap sheet(SHEET_W * scale, static_cast<int>(height) * scale, false, 0xFFFFF3D6);
        // Takes x and y in unscaled sheet pixels. The scale goes in before the move, so the offset
        // is multiplied just once: at scale 2, x = 130 lands at 260. Widgets are drawn through the
        // enlarged matrix, not drawn small and then stretched.
        auto draw = [&](display::DisplayObject& o, double x, double y) {
            display::Matrix m;
            m.scale(scale, scale);
            m.translate(x * scale, y * scale);
            display::drawToBitmap(sheet, o, m);
        };
        double y = GAP;
        for (const Row& r : all) {
            // One stage as wide as the sheet carries the row's title and all its captions, apart
            // from the widgets' stages.
            display::Stage titles(SHEET_W, static_cast<int>(rowHeight(r)));
            auto title = std::make_shared<ui::Label>(r.title);
            title->setBold(true);
            title->setSize(LEFT - 10, 24);
            title->setX(10);
            // Captions stay at y = 0, so this puts the title level with the top of the cells.
            title->setY(CAPTION_H);
            titles.addChild(title);
            double x = LEFT;
            for (const Cell& c : r.cells) {
                auto caption = std::make_shared<ui::Label>(c.caption);
                caption->setSize(c.width, CAPTION_H);
                caption->setSkin([] {
                    ui::Skin s;
                    s.textSize = 10;
                    return s;
                }());
                caption->setX(x);
                titles.addChild(caption);
                // A new stage per cell keeps pointer, focus and keys from reaching its neighbours.
                // It is built, drawn and dropped within this pass of the loop.
                display::Stage cell(static_cast<int>(c.width), static_cast<int>(c.height));
                c.build(cell);
                draw(cell, x, y + CAPTION_H);
                x += c.width;
            }
            // Drawn after the loop, once the captions are on it. It covers the whole row, so an
            // opaque background added to this stage would hide the cells already drawn.
            draw(titles, 0, y);
            y += rowHeight(r);
        }
        // Reached after the last row, so an exception while drawing leaves the output file
        // untouched.
        raster::png::write(sheet, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_sheet: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
