// What the game's drawing into bitmaps and its display effects cost per frame: display objects drawn
// into a 700 x 525 bitmap (a vector symbol; 100 turned bitmap sprites, as the level's clips are
// drawn), a glowing object and a masked object on the stage, and a timeline clip stepped. Each is
// printed beside a plain memory copy of the 700 x 525 bytes. Prints a summary at the end.
#include "platform/display/Bitmap.h"
#include "platform/display/DrawToBitmap.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/raster/Draw.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace display;

namespace {

// The size shared by the bitmaps, the stage and the plain copy, so that the printed ratios compare
// equal areas: 367,500 pixels, or 1,470,000 bytes at four bytes each.
constexpr int W = 700, H = 525;

// A cartoon body of a few fills, strokes and a gradient, as the art draws them.
std::shared_ptr<Sprite> creature() {
    auto s = std::make_shared<Sprite>();
    Matrix grad;
    // The gradient box has the same corner and size as the body drawn below. The quarter turn runs
    // the colours down the body instead of across it.
    grad.createGradientBox(60, 50, std::numbers::pi / 2, -30, -25);
    auto& g = s->graphics();
    g.lineStyle(2.5, 0x2B1B33);
    g.beginGradientFill(GradientType::Linear, {0x7BD444, 0x4E9A2C}, {1, 1}, {0, 255}, grad);
    g.drawRoundRect(-30, -25, 60, 50, 24);
    g.endFill();
    for (double x : {-12.0, 12.0}) {
        // Eyes and mouth are children with graphics of their own, so drawing the creature also
        // walks a small display tree: one sprite with three shapes.
        auto eye = std::make_shared<Shape>();
        eye->graphics().lineStyle(1.5, 0x2B1B33);
        eye->graphics().beginFill(0xFFFFFF);
        eye->graphics().drawCircle(0, 0, 8);
        eye->graphics().lineStyle();
        eye->graphics().beginFill(0x1E1428);
        eye->graphics().drawCircle(1.5, 1, 3.5);
        eye->setX(x);
        eye->setY(-8);
        s->addChild(eye);
    }
    auto mouth = std::make_shared<Shape>();
    mouth->graphics().lineStyle(3, 0x8C1F3A);
    mouth->graphics().moveTo(-12, 10);
    mouth->graphics().curveTo(0, 20, 12, 10);
    s->addChild(mouth);
    return s;
}

std::shared_ptr<raster::Bitmap> disc(int size) {
    auto b = std::make_shared<raster::Bitmap>(size, size, true, 0);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Cover falls from 1 to 0 over the last pixel of the radius, giving a soft edge. For
            // size 30, r is 15: pixel (0, 15) has its centre 14.51 from the middle, so cover is
            // 0.49 and alpha 125, while the corner pixel (0, 0) is 20.5 away and gets 0.
            const double cover = std::clamp(r - std::hypot(x + 0.5 - r, y + 0.5 - r), 0.0, 1.0);
            b->setPixel32(x, y, std::uint32_t(std::lround(cover * 255)) << 24 | 0x3C7BE8u);
        }
    return b;
}

void BM_DrawSymbolStill(benchmark::State& state) {
    raster::Bitmap buffer(W, H, true, 0);
    auto c = creature();
    for (auto _ : state) {
        // The buffer is not cleared between iterations, so each drawing lands on the one before
        // and no clearing is timed. Object and matrix stay the same here, unlike in
        // BM_DrawSymbolTurning.
        drawToBitmap(buffer, *c, Matrix(1, 0, 0, 1, 350, 260));
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_DrawSymbolTurning(benchmark::State& state) {
    raster::Bitmap buffer(W, H, true, 0);
    auto c = creature();
    double angle = 0;
    for (auto _ : state) {
        Matrix m;
        // Turning comes before moving, so the creature spins about its own origin; the other way
        // round it would swing about the bitmap's corner. At 0.05 radians a step, a full turn
        // takes about 126 iterations.
        m.rotate(angle += 0.05);
        m.translate(350, 260);
        drawToBitmap(buffer, *c, m);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The common clip of world objects: a frame bitmap inside a container, turned, drawn into the
// level's buffer with smoothing. 100 of them per frame.
void BM_DrawBitmapSprites(benchmark::State& state) {
    raster::Bitmap buffer(W, H, true, 0);
    auto frame = disc(30);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 100; ++i) {
        auto s = std::make_shared<Sprite>();
        auto b = std::make_shared<Bitmap>(frame, true);
        // Half of the 30-pixel frame, so that its middle lies on the sprite's origin and the
        // rotation turns it in place.
        b->setX(-15);
        b->setY(-15);
        s->addChild(b);
        sprites.push_back(s);
    }
    auto holder = std::make_shared<Sprite>(); // the scratch clip the sprites are drawn in
    raster::DrawOptions smooth;
    smooth.smoothing = true;
    double turn = 0;
    for (auto _ : state) {
        turn += 3;
        for (int i = 0; i < 100; ++i) {
            auto& s = sprites[std::size_t(i)];
            // In degrees: neighbours are 7 apart and all advance by 3 per iteration, so one
            // iteration covers many different angles.
            s->setRotation(turn + i * 7);
            // The holder has just one child at each draw. Without the removal below, sprites
            // already drawn would be drawn again at the next position.
            holder->addChild(s);
            // A grid of ten by ten that stays inside the bitmap. Sprite 37, for example, is in
            // column 7 and row 3, at x = 30 + 462 = 492 and y = 30 + 150 = 180.
            drawToBitmap(buffer, *holder, Matrix(1, 0, 0, 1, 30 + (i % 10) * 66, 30 + (i / 10) * 50), smooth);
            holder->removeChild(s.get());
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The same 100 frames drawn by the raster code directly, for comparison.
void BM_DrawBitmapsRaster(benchmark::State& state) {
    raster::Bitmap buffer(W, H, true, 0);
    auto frame = disc(30);
    raster::DrawOptions smooth;
    smooth.smoothing = true;
    double turn = 0;
    for (auto _ : state) {
        turn += 3;
        for (int i = 0; i < 100; ++i) {
            const double a = (turn + i * 7) * std::numbers::pi / 180;
            // The rightmost matrix applies first: centre the frame, turn it, then place it. These
            // are the same steps, angles and grid as in BM_DrawBitmapSprites, so the difference
            // between the two is the cost of the display objects.
            const raster::Matrix m = raster::Matrix::translation(30 + (i % 10) * 66, 30 + (i / 10) * 50) *
                                     raster::Matrix::rotation(a) * raster::Matrix::translation(-15, -15);
            raster::draw(buffer, *frame, m, smooth);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

// A stage with the image it draws into, kept for a whole benchmark so that creating the surface is
// not timed. `cr` is made from `surface`, so it must be declared after it, and the destructor
// releases it first.
struct StageFrame {
    Stage stage{W, H};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    ~StageFrame() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void render() {
        stage.render(cr);
        // Completes any pending drawing, so that it counts towards this frame.
        cairo_surface_flush(surface);
    }
};

// The professor and the cannon carry the selection glow every frame.
void BM_StageGlow(benchmark::State& state) {
    StageFrame f;
    auto c = creature();
    c->setX(350);
    c->setY(260);
    GlowFilter glow;
    glow.colour = 0xFFFFFF;
    glow.blurX = glow.blurY = 2;
    glow.strength = 10;
    glow.quality = 3;
    c->setFilters({glow});
    f.stage.addChild(c);
    double x = 350;
    for (auto _ : state) {
        c->setX(x = x > 400 ? 300 : x + 0.37); // moving: nothing can be kept between frames
        f.render();
    }
}

void BM_StagePlain(benchmark::State& state) {
    StageFrame f;
    auto c = creature();
    c->setY(260);
    f.stage.addChild(c);
    double x = 350;
    for (auto _ : state) {
        // The same creature on the same path as in BM_StageGlow, so the difference between the two
        // results is the cost of the glow.
        c->setX(x = x > 400 ? 300 : x + 0.37);
        f.render();
    }
}

// A 300 x 200 texture cut by a mask of three rectangles.
void BM_StageMask(benchmark::State& state) {
    StageFrame f;
    auto texture = std::make_shared<Sprite>();
    texture->graphics().beginFill(0x8A5A3C);
    texture->graphics().drawRect(0, 0, 300, 200);
    auto mask = std::make_shared<Sprite>();
    for (int i = 0; i < 3; ++i) {
        mask->graphics().beginFill(0);
        // The rectangles start at (20, 30), (110, 70) and (200, 110). They do not overlap and lie
        // within the texture, so 3 x 4800 = 14,400 of its 60,000 pixels show.
        mask->graphics().drawRect(20 + i * 90, 30 + i * 40, 80, 60);
    }
    // As a child of the texture, the mask moves along with it, and the cut stays at the same place
    // on the texture.
    texture->addChild(mask);
    texture->setMask(mask);
    texture->setX(200);
    texture->setY(150);
    f.stage.addChild(texture);
    double x = 200;
    for (auto _ : state) {
        texture->setX(x = x > 250 ? 150 : x + 0.37);
        f.render();
    }
}

// 50 playing clips of 20 frames with a vector layer and a nested clip, stepped by the stage.
void BM_StepClips(benchmark::State& state) {
    auto inner = std::make_shared<Timeline>();
    inner->frames = 8;
    Timeline::Layer dot;
    // The drawing depends on the frame number, so the vector layer differs from frame to frame;
    // the outer body below does the same with its width.
    dot.draw = [](Graphics& g, int f) {
        g.beginFill(0xFF0000);
        g.drawCircle(f, 0, 3);
    };
    inner->layers = {dot};
    auto outer = std::make_shared<Timeline>();
    outer->frames = 20;
    Timeline::Layer body;
    body.draw = [](Graphics& g, int f) {
        g.beginFill(0x00FF00);
        g.drawRoundRect(0, 0, 20 + f, 20, 6);
    };
    Timeline::Layer child;
    child.instanceName = "inner";
    // A factory, so that each outer clip can have a nested clip of its own. The captured pointer
    // keeps the inner timeline alive for as long as the layer exists.
    child.create = [inner] { return std::make_shared<MovieClip>(inner); };
    // The nested clip spans only part of the 20 frames, so stepping also covers its coming and
    // going, and its pose moves it on each frame between.
    child.firstFrame = 5;
    child.lastFrame = 15;
    child.pose = [](int f) {
        Timeline::Pose p;
        p.x = f;
        return p;
    };
    outer->layers = {body, child};
    Stage stage(W, H);
    // All 50 clips share one timeline and start together, so they reach the nested clip's first
    // frame in the same step. Single steps therefore differ in cost, and the result is their
    // average.
    for (int i = 0; i < 50; ++i)
        stage.addChild(std::make_shared<MovieClip>(outer));
    for (auto _ : state)
        stage.advanceFrame();
}

void BM_memcpy(benchmark::State& state) {
    // Both vectors are filled here, so their memory has been touched before the timed copy starts.
    std::vector<std::uint32_t> a(std::size_t(W) * H, 1), b(std::size_t(W) * H);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
    }
}

// The reporter keeps each time in the benchmark's own unit, so all of these must use milliseconds
// for the table and its ratios to hold.
BENCHMARK(BM_DrawSymbolStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSymbolTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBitmapSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBitmapsRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StagePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageGlow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepClips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memcpy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the run, as it sets the options the run uses.
    initializeWithRepetitions(argc, argv, 3);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first string of a row is the key in the reporter's map and must equal the function's
    // name exactly; a row whose name does not match is left out without a message.
    const std::pair<const char*, const char*> rows[] = {
        {"BM_DrawSymbolStill", "vector symbol drawn into a bitmap, still"},
        {"BM_DrawSymbolTurning", "vector symbol drawn into a bitmap, turning"},
        {"BM_DrawBitmapSprites", "100 turned 30 x 30 bitmap sprites drawn"},
        {"BM_DrawBitmapsRaster", "the same 100 by the raster code directly"},
        {"BM_StagePlain", "stage frame, one moving symbol"},
        {"BM_StageGlow", "stage frame, the symbol with a glow"},
        {"BM_StageMask", "stage frame, 300 x 200 texture under a mask"},
        {"BM_StepClips", "stage step of 50 clips with nested clips"},
    };
    // Looked up with count first, because indexing a missing name would insert it. If a filter on
    // the command line leaves BM_memcpy out, copy is 0 and the ratios print as 0.0.
    const double copy = reporter.ms.count("BM_memcpy") ? reporter.ms["BM_memcpy"] : 0;
    std::printf(
        "\nbest of the repetitions, one core; memcpy of 700 x 525 x 4 bytes: %.4f ms\n%-46s %10s %8s\n", copy,
        "operation", "ms", "ratio");
    for (const auto& [name, what] : rows) {
        const auto it = reporter.ms.find(name);
        if (it == reporter.ms.end()) continue;
        // The time is for a whole iteration, so the sprite rows give the cost of all 100 together.
        std::printf("%-46s %10.3f %8.1f\n", what, it->second, copy > 0 ? it->second / copy : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
