#include "art/characters/effects/Liquid.h"

#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/EffectSymbols.h"

namespace art::effects {

void drawLiquidDrop(paint::Pen& pen, double cx, double cy, double r, double alpha) {
    if (alpha <= 0.01 || r <= 0.1) return;
    // The dark rim shows below, as the liquid pass draws it, then the body and its light edge.
    pen.lineStyle();
    pen.beginFill(palette::LIQUID_VIOLET_DARK, alpha);
    pen.drawCircle(cx, cy + r * 0.12, r);
    pen.endFill();
    pen.beginFill(palette::LIQUID_VIOLET_LIGHT, alpha);
    pen.drawCircle(cx, cy - r * 0.06, r * 0.94);
    pen.endFill();
    pen.beginFill(palette::LIQUID_VIOLET, alpha);
    pen.drawCircle(cx + r * 0.05, cy + r * 0.02, r * 0.8);
    pen.endFill();
    paint::gloss(pen, cx - r * 0.35, cy - r * 0.42, r * 0.3, r * 0.2, 0.75 * alpha);
}

namespace {

constexpr int SEPARATE_FRAMES = 8;

// The stamp of one drop for the liquid pass: a disc centred on the registration point, dark in
// every channel (blue included) and with nothing around it. The pass scales it to 13 to 24 px.
SymbolDefinition circle() {
    return kit::animation("CircleSprite", 1, [](display::Graphics& g, int) {
        g.lineStyle();
        g.beginFill(palette::SHADOW);
        g.drawCircle(0, 0, 12);
        g.endFill();
    });
}

// A drop flying into a mouth: it shrinks, squeezes and fades over the flight (the game removes
// it at the last frame).
SymbolDefinition separateParticle() {
    return kit::clip("SeparateParticleSprite", SEPARATE_FRAMES, {kit::vector([](display::Graphics& g, int f) {
                         paint::Pen pen(g);
                         const double t = motion::progress(f, 1, SEPARATE_FRAMES);
                         const double s = motion::lerp(1, 0.45, motion::easeIn(t));
                         pen.save();
                         pen.scale(s * (1 - 0.1 * std::sin(motion::PI * t)),
                                   s * (1 + 0.15 * std::sin(motion::PI * t)));
                         drawLiquidDrop(pen, 0, 0, 10, motion::lerp(1, 0.55, motion::easeIn(t)));
                         pen.restore();
                     })});
}

// One of the six drops a monster sucks in when it starts to swallow.
SymbolDefinition monsterDrop() {
    // A thin outline keeps it apart from a violet monster behind it.
    return kit::animation(MONSTER_DROP, 1, [](display::Graphics& g, int) {
        paint::Pen pen(g);
        pen.lineStyle(1.3, palette::OUTLINE, 0.7);
        pen.drawCircle(0, 0.4, 7.9);
        pen.lineStyle();
        drawLiquidDrop(pen, 0, 0, 7.5);
    });
}

} // namespace

std::vector<SymbolDefinition> liquidSymbols() {
    return {circle(), separateParticle(), monsterDrop()};
}

} // namespace art::effects
