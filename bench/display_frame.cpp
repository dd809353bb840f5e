// One stage frame of an interface screen: 200 vector shapes (gradients, strokes, curves; 20 of them
// turning every frame, the rest still) and 20 text fields (one counting), stepped and drawn into a
// 700 x 525 image surface; the same with all 200 shapes turning (nothing can come from the cache of
// still drawings); the copy the window makes to present a frame; a 200 KB text field in view,
// edited and set. Prints a summary with the target at the end.
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace display;

namespace {

constexpr int W = 700, H = 525;
constexpr double FRAME_TARGET_MS = 4.0;

// A small deterministic generator, so every run measures the same scene.
struct Lcg {
    std::uint32_t s = 2024;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    double range(double lo, double hi) { return lo + (hi - lo) * (next() >> 8) / double(1 << 24); }
    std::uint32_t color() { return next() & 0xFFFFFF; }
};

// One piece of interface art, 16 to 56 px across before its scale.
void drawPiece(Graphics& g, int kind, Lcg& rnd) {
    const double size = rnd.range(8, 28);
    Matrix box;
    box.createGradientBox(size * 2, size * 2, rnd.range(0, 3), -size, -size);
    g.lineStyle(rnd.range(1, 4), 0x1E1428);
    switch (kind % 4) {
    case 0:
        g.beginGradientFill(GradientType::Linear, {rnd.color(), rnd.color()}, {1, 1}, {0, 255}, box);
        g.drawRoundRect(-size, -size * 0.6, size * 2, size * 1.2, size * 0.5);
        break;
    case 1:
        g.beginGradientFill(GradientType::Radial, {0xFFFFFF, rnd.color()}, {1, 1}, {0, 255}, box, -0.4);
        g.drawCircle(0, 0, size);
        break;
    case 2: // a star of curves
        g.beginFill(rnd.color(), 0.9);
        g.moveTo(size, 0);
        for (int i = 1; i <= 10; ++i) {
            const double a = i * M_PI / 5, r = i % 2 ? size * 0.45 : size;
            g.curveTo(std::cos(a - 0.3) * size * 0.7, std::sin(a - 0.3) * size * 0.7, std::cos(a) * r,
                      std::sin(a) * r);
        }
        break;
    default:
        g.beginFill(rnd.color(), 0.7);
        g.drawEllipse(-size, -size * 0.5, size * 2, size);
        g.lineStyle(2, 0xFFFFFF, 0.8);
        g.moveTo(-size * 0.6, 0);
        g.lineTo(size * 0.6, 0);
        break;
    }
    g.endFill();
}

// 200 shapes in 20 groups of 10 (half of them loose on the stage, half in sprites), and 20 text
// fields: labels, a wrapped paragraph, a score counter. `allTurning`: every shape and sprite turns
// each frame; otherwise one shape in ten does.
struct Scene {
    Stage stage{W, H};
    std::vector<std::shared_ptr<DisplayObject>> turning;
    std::shared_ptr<TextField> counter;
    int frame = 0;

    explicit Scene(bool allTurning = false) {
        stage.setBackgroundColor(0x2A3550);
        Lcg rnd;
        for (int group = 0; group < 20; ++group) {
            auto sprite = std::make_shared<Sprite>();
            sprite->setX(rnd.range(40, W - 40));
            sprite->setY(rnd.range(40, H - 40));
            for (int i = 0; i < 10; ++i) {
                auto shape = std::make_shared<Shape>();
                drawPiece(shape->graphics(), group + i, rnd);
                shape->setX(rnd.range(-60, 60));
                shape->setY(rnd.range(-60, 60));
                shape->setRotation(rnd.range(-180, 180));
                shape->setScaleX(rnd.range(0.6, 1.3));
                if (group % 2)
                    sprite->addChild(shape);
                else {
                    shape->setX(shape->x() + sprite->x());
                    shape->setY(shape->y() + sprite->y());
                    stage.addChild(shape);
                }
                if (allTurning || i == group % 10) turning.push_back(shape);
            }
            if (group % 2) {
                stage.addChild(sprite);
                if (allTurning) turning.push_back(sprite);
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto t = std::make_shared<TextField>();
            t->setDefaultFormat(TextFormat{.font = "Comfortaa",
                                           .size = 12.0 + i % 5 * 3,
                                           .color = 0xFFFFFF,
                                           .bold = i % 3 == 0,
                                           .align = i % 2 ? TextAlign::Center : TextAlign::Left});
            t->setSelectable(false);
            t->setX(10 + (i % 4) * 172);
            t->setY(12 + (i / 4) * 100);
            t->setFieldSize(165, 60);
            if (i == 7) {
                t->setWordWrap(true);
                t->setText("A paragraph of interface text that wraps over several lines of the field.");
            } else {
                t->setText("Level " + std::to_string(i + 1) + " — score " + std::to_string(1000 * i));
            }
            stage.addChild(t);
            if (i == 0) counter = t;
        }
        // The per-frame work of a game: objects turn, a counter changes its text.
        stage.addEventListener(Event::ENTER_FRAME, [this](Event&) {
            ++frame;
            for (auto& o : turning)
                o->setRotation(o->rotation() + 2);
            if (frame % 10 == 0) counter->setText("Frame " + std::to_string(frame));
        });
    }
};

struct Surface {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    ~Surface() { cairo_surface_destroy(surface); }
    void render(Stage& stage) {
        cairo_t* cr = cairo_create(surface);
        stage.render(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
};

void BM_StageFrame(benchmark::State& state) {
    Scene scene;
    Surface out;
    for (auto _ : state) {
        scene.stage.advanceFrame();
        out.render(scene.stage);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
    }
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);

void BM_StageFrameAllTurning(benchmark::State& state) {
    Scene scene(true);
    Surface out;
    for (auto _ : state) {
        scene.stage.advanceFrame();
        out.render(scene.stage);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
    }
}
BENCHMARK(BM_StageFrameAllTurning)->Unit(benchmark::kMillisecond);

// What the window does with a finished frame before handing it to SDL: one copy of the pixels.
void BM_PresentCopy(benchmark::State& state) {
    Scene scene;
    Surface out;
    out.render(scene.stage);
    const int stride = cairo_image_surface_get_stride(out.surface);
    std::vector<unsigned char> window(static_cast<size_t>(stride) * H);
    for (auto _ : state) {
        std::memcpy(window.data(), cairo_image_surface_get_data(out.surface), window.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(window.size()));
}
BENCHMARK(BM_PresentCopy)->Unit(benchmark::kMillisecond);

std::string bigText() {
    std::string t;
    for (int n = 0; t.size() < 200 * 1024; ++n)
        t += "  <GAME_BLOCK x=\"" + std::to_string(n * 7 % 700) +
             "\" y=\"120.5\" angle=\"0\" type=\"METAL_BLOCK3\" id=\"" + std::to_string(n) + "\"/>\n";
    return t;
}

struct BigField {
    Stage stage{W, H};
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    BigField() {
        field->setType(TextFieldType::Input);
        field->setMultiline(true);
        field->setFieldSize(680, 500);
        field->setX(10);
        field->setY(10);
        field->setText(bigText());
        stage.addChild(field);
        stage.setFocus(field);
        field->setScrollV(field->maxScrollV() / 2);
    }
};

void BM_Frame200KBText(benchmark::State& state) {
    BigField big;
    Surface out;
    for (auto _ : state) {
        big.stage.advanceFrame();
        out.render(big.stage);
    }
}
BENCHMARK(BM_Frame200KBText)->Unit(benchmark::kMillisecond);

// Typing one character into the middle of the 200 KB text, then deleting it again.
void BM_Keystroke200KBText(benchmark::State& state) {
    BigField big;
    const size_t middle = big.field->length() / 2;
    for (auto _ : state) {
        big.field->setSelection(middle, middle);
        big.stage.textInput("x");
        big.stage.keyDown(8 /* Backspace */, 0, false, false, false);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Keystroke200KBText)->Unit(benchmark::kMillisecond);

void BM_Load200KBText(benchmark::State& state) {
    const std::string text = bigText();
    TextField field;
    field.setMultiline(true);
    field.setFieldSize(680, 500);
    for (auto _ : state) {
        field.setText(text);
        benchmark::DoNotOptimize(field.numLines());
    }
}
BENCHMARK(BM_Load200KBText)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the mean real time of every run, in milliseconds, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.iterations > 0)
                ms[r.benchmark_name()] =
                    r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond   ? 1.0
                                               : r.time_unit == benchmark::kMicrosecond ? 1e-3
                                                                                        : 1e-6);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The median of repetitions when there are some, else the one run.
    auto get = [&](const std::string& name) {
        for (const std::string& key : {name + "_median", name})
            if (reporter.ms.count(key)) return reporter.ms[key];
        return -1.0;
    };
    const double frame = get("BM_StageFrame"), present = get("BM_PresentCopy");
    if (frame >= 0 && present >= 0) {
        std::printf(
            "display frame (200 shapes, 20 turning, 20 text fields, 700x525): %.2f ms + present %.3f ms = "
            "%.2f ms per frame (target %.1f ms): %s\n",
            frame, present, frame + present, FRAME_TARGET_MS,
            frame + present < FRAME_TARGET_MS ? "met" : "MISSED");
    }
    if (get("BM_StageFrameAllTurning") >= 0)
        std::printf("worst case, all 200 shapes turning every frame: %.2f ms\n",
                    get("BM_StageFrameAllTurning"));
    if (get("BM_Frame200KBText") >= 0)
        std::printf("200 KB text field: frame %.2f ms, keystroke %.2f ms, set text %.1f ms\n",
                    get("BM_Frame200KBText"), get("BM_Keystroke200KBText") / 2,
                    get("BM_Load200KBText/iterations:3"));
    benchmark::Shutdown();
    return 0;
}
