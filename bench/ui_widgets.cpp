// What the editor's widgets cost where it shows: a 200 KB level document pasted into a text area
// (the target is under 100 ms), and then each keystroke, wheel step and scroll-bar drag in that
// document, timed with the frame step and the drawing of the whole 700 x 525 stage that follow it
// (a frame lasts 33 ms). Also a wheel step through a scroll pane holding a panel of controls.
// Prints a summary at the end.
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/TextArea.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace K = display::Keyboard;

namespace {

constexpr std::size_t DOCUMENT_BYTES = 200 * 1024;

// A level document of about 200 KB, as the catalogue's levels are written: short element lines.
const std::string& document() {
    // Built once, on the first call, and shared by reference afterwards. The Editor constructor
    // makes that call, so the building stays out of the timed paste.
    static const std::string doc = [] {
        std::string d = "<LEVELS>\n";
        // The size is tested before each round, so the text ends slightly above 204800 bytes. Each
        // group of 40 boxes gets an opening line at i % 40 == 0 and a closing one at 39.
        for (int i = 0; d.size() < DOCUMENT_BYTES; ++i) {
            if (i % 40 == 0) d += "  <LEVEL star3=\"15\" star1=\"45\">\n";
            d += "    <BOX2 x=\"" + std::to_string(100 + i % 500) + ".5\" y=\"" +
                 std::to_string(40 + i % 400) + "\" angle=\"-15\" id=\"" + std::to_string(i) +
                 "\" friction=\"0.4\" density=\"0.53\" scale=\"1\"/>\n";
            if (i % 40 == 39) d += "  </LEVEL>\n";
        }
        return d + "</LEVELS>";
    }();
    return doc;
}

// The code view's size in the editor: a text area over most of the stage.
struct Editor {
    display::Stage stage;
    std::shared_ptr<display::MemoryClipboard> clipboard = std::make_shared<display::MemoryClipboard>();
    std::shared_ptr<ui::TextArea> area = std::make_shared<ui::TextArea>();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 700, 525);
    // Members are initialised in the order they are declared, so surface has to stay above cr,
    // which is created from it.
    cairo_t* cr = cairo_create(surface);

    // Loads the clipboard and gives the text field the focus, which paste() and the key benchmarks
    // depend on; the area itself is still empty afterwards.
    explicit Editor(bool wrap = false) {
        stage.setClipboard(clipboard);
        clipboard->setText(document());
        area->setSize(600, 420);
        area->setX(50);
        area->setY(50);
        area->setWordWrap(wrap);
        stage.addChild(area);
        stage.setFocus(area->field().shared());
    }
    // The two cairo handles are owned through plain pointers. A copied Editor would release them
    // twice, so editors are passed around by unique_ptr.
    ~Editor() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Goes through the stage's key handling instead of setting the text directly, so the measured
    // time includes the whole path of a real key press.
    void paste() { stage.keyDown(K::V, 0, false, true, false); }
    void frame() {
        stage.advanceFrame();
        stage.render(cr);
    }
};

void pasteInto(benchmark::State& state, bool wrap) {
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs a new, empty editor, since a second paste would work on a longer
        // document. It is built and drawn once with the clock stopped, so only the paste is
        // measured.
        auto e = std::make_unique<Editor>(wrap);
        e->frame();
        state.ResumeTiming();
        e->paste();
        // Asking for the line count inside the timed part makes the breaking into lines count,
        // even if the field were to put it off until needed.
        benchmark::DoNotOptimize(e->area->field().numLines());
        state.PauseTiming();
        // Only the lengths are compared, which is enough to notice a paste that was cut short. The
        // check and the teardown of the editor both run with the clock stopped.
        if (e->area->text().size() != document().size()) state.SkipWithError("the paste lost text");
        e.reset();
        state.ResumeTiming();
    }
}

void BM_Paste200KB(benchmark::State& state) {
    pasteInto(state, false);
}

void BM_Paste200KBWrapped(benchmark::State& state) {
    pasteInto(state, true);
}

// One pasted document for the per-keystroke figures, with the caret in its middle.
std::unique_ptr<Editor> pastedEditor() {
    auto e = std::make_unique<Editor>();
    e->paste();
    // Equal ends make an empty selection, that is, a bare caret. The frame that follows is drawn
    // before any timing, so the first measured key does not pay for showing the new document.
    e->area->field().setSelection(document().size() / 2, document().size() / 2);
    e->frame();
    return e;
}

// The text grows by one character per step, which is little beside 200 KB, so early and late steps
// do comparable work.
void BM_TypeKey(benchmark::State& state) {
    auto e = pastedEditor();
    for (auto _ : state) {
        e->stage.textInput("x");
        e->frame();
    }
}

// About 100,000 characters stand before the caret, and each step uses up one. A run longer than
// that would reach the start and time a key with nothing to delete.
void BM_Backspace(benchmark::State& state) {
    auto e = pastedEditor();
    for (auto _ : state) {
        e->stage.keyDown(K::BACKSPACE, 0, false, false, false);
        e->frame();
    }
}

void BM_EnterKey(benchmark::State& state) {
    auto e = pastedEditor();
    for (auto _ : state) {
        e->stage.keyDown(K::ENTER, 0, false, false, false);
        e->frame();
    }
}

void BM_CaretDown(benchmark::State& state) {
    auto e = pastedEditor();
    int n = 0;
    for (auto _ : state) {
        // In each 400 steps the caret goes 200 lines down and 200 up, so it stays near the middle
        // however many steps the library chooses.
        e->stage.keyDown(++n % 400 < 200 ? K::DOWN : K::UP, 0, false, false, false);
        e->frame();
    }
}

void BM_WheelStep(benchmark::State& state) {
    auto e = pastedEditor();
    int n = 0;
    for (auto _ : state) {
        // The point (300, 200) lies over the text area, which covers 50..650 by 50..470. The
        // direction changes every 100 steps, so the view does not come to rest at an end.
        e->stage.mouseWheel(300, 200, ++n % 200 < 100 ? -1 : 1);
        e->frame();
    }
}

// The thumb of the vertical bar dragged down and up the groove, a few pixels a frame.
void BM_ScrollBarDrag(benchmark::State& state) {
    auto e = pastedEditor();
    ui::ScrollBar& bar = e->area->verticalScrollBar();
    const display::Point top = bar.localToGlobal({7, 0});
    const double length = bar.componentHeight();
    // Finds the thumb from the scroll position, so that the press lands on it and not on the
    // groove. Halfway through the range with a length of 420 it is 0.5 * 399 = 199.5, and the
    // press goes 10 pixels lower. The range must not be empty, which the long document ensures.
    const double start = (bar.scrollPosition() - bar.minScrollPosition()) /
                         (bar.maxScrollPosition() - bar.minScrollPosition()) * (length - 21);
    e->stage.mouseMove(top.x, top.y + start + 10);
    // The button stays down through the whole loop, which makes each later move a drag; it is
    // released only after the timing.
    e->stage.mouseDown(top.x, top.y + start + 10);
    int n = 0, lowest = e->area->field().scrollV(), highest = lowest;
    for (auto _ : state) {
        const int step = ++n % 100;
        // A triangle wave of 4 pixels a frame: steps 25 and 75 both give an offset of 100, and
        // step 50 gives the largest, 200.
        e->stage.mouseMove(top.x, top.y + 10 + (step < 50 ? step : 100 - step) * 4);
        e->frame();
        lowest = std::min(lowest, e->area->field().scrollV());
        highest = std::max(highest, e->area->field().scrollV());
    }
    e->stage.mouseUp(top.x, top.y);
    // Guards against timing a drag that missed the thumb. A run of a single step, as the library
    // may use for a first trial, is not judged.
    if (n > 1 && lowest == highest) state.SkipWithError("the drag did not scroll");
}

// A panel of 22 steppers and check boxes with their captions in a 300 x 525 pane, scrolled by the wheel.
void BM_PaneWheelStep(benchmark::State& state) {
    display::Stage stage;
    auto pane = std::make_shared<ui::ScrollPane>();
    pane->setSize(300, 525);
    auto content = std::make_shared<display::Sprite>();
    for (int i = 0; i < 22; ++i) {
        auto caption = std::make_shared<ui::Label>("Value " + std::to_string(i));
        caption->setX(10);
        caption->setY(10 + i * 40);
        content->addChild(caption);
        std::shared_ptr<ui::Component> control;
        // Rows 4, 9, 14 and 19 get a check box and the other 18 a stepper. The last control starts
        // at y = 848, well below the 525 pixel pane, so there is something to scroll.
        if (i % 5 == 4) {
            control = std::make_shared<ui::CheckBox>("on");
        } else {
            auto s = std::make_shared<ui::NumericStepper>();
            s->setValue(i * 12.5);
            control = s;
        }
        control->setX(150);
        control->setY(8 + i * 40);
        content->addChild(control);
    }
    pane->setSource(content);
    stage.addChild(pane);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 700, 525);
    cairo_t* cr = cairo_create(surface);
    int n = 0;
    for (auto _ : state) {
        // The wheel turns back every 10 steps, sooner than in the text area, because this content
        // is only a few hundred pixels taller than the pane.
        stage.mouseWheel(150, 200, ++n % 20 < 10 ? -1 : 1);
        stage.advanceFrame();
        stage.render(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace

// The number of rounds is fixed because the library otherwise picks it from the measured time
// alone, and the untimed building of an editor in each round would draw the run out.
BENCHMARK(BM_Paste200KB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Paste200KBWrapped)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypeKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backspace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaretDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollBarDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneWheelStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    initializeWithRepetitions(argc, argv, 3);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::pair<const char*, const char*> rows[] = {
        {"BM_Paste200KB", "200 KB document pasted (target < 100 ms)"},
        {"BM_Paste200KBWrapped", "the same with word wrap on"},
        {"BM_TypeKey", "a character typed, then frame and drawing"},
        {"BM_Backspace", "Backspace, then frame and drawing"},
        {"BM_EnterKey", "Enter (a new line), then frame and drawing"},
        {"BM_CaretDown", "caret down a line, then frame and drawing"},
        {"BM_WheelStep", "a wheel step, then frame and drawing"},
        {"BM_ScrollBarDrag", "the scroll thumb dragged, frame and drawing"},
        {"BM_PaneWheelStep", "panel pane: wheel step, frame and drawing"},
    };
    std::printf("\nbest of the repetitions, one core; a frame lasts 33.3 ms\n%-48s %10s\n", "operation",
                "ms");
    // Results are looked up by benchmark name, so a renamed function must be renamed in the table
    // too. A name with no result, such as one filtered out on the command line, simply gets no
    // row.
    for (const auto& [name, what] : rows) {
        const auto it = reporter.ms.find(name);
        if (it != reporter.ms.end()) std::printf("%-48s %10.3f\n", what, it->second);
    }
    benchmark::Shutdown();
    return 0;
}
