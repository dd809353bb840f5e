/*
 * Draws the pouring device and builds the three symbols the looks share: the device, its gauge and
 * the helmet. The device stacks one vector drawing over the gauge's clip, and that drawing picks
 * its colour and flames from the frame number. Both layers take the flask's centre from the same
 * constants, so the gauge stays behind the glass when the flask is moved.
 */
#include "art/characters/professor/ProfessorDevice.h"

#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Gauge.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/professor/ProfessorDraw.h"

namespace art::professor {

namespace {

constexpr double FLASK_X = 8.5, FLASK_Y = 1.5, FLASK_R = 4.6;

void drawDevice(paint::Pen& pen, bool fire) {
    const paint::Colour body = fire ? palette::DYNAMITE_RED : palette::PLASTIC_BLUE;
    // Grip, held by the hand drawn over it, and the flask's neck up to the barrel.
    paint::outline(pen, 0.8);
    pen.beginFill(palette::RUBBER);
    pen.drawRoundRect(-2.5, -5, 5, 9, 2);
    pen.endFill();
    paint::outline(pen, 0.8);
    pen.beginFill(palette::METAL);
    // The neck runs from y = -5 to -0.5 and the flask's top edge is at 1.5 - 4.6 = -3.1, so the
    // two overlap and leave no gap.
    pen.drawRect(FLASK_X - 1.6, NOZZLE_Y + 1, 3.2, FLASK_Y - NOZZLE_Y - 3);
    pen.endFill();
    // Body and barrel, level with the nozzle.
    paint::outline(pen);
    pen.beginFill(body);
    pen.drawRoundRect(-5, NOZZLE_Y - 3.6, 18, 7.2, 3.5);
    pen.endFill();
    paint::outline(pen, 0.9);
    pen.beginFill(palette::METAL);
    pen.drawRoundRect(12, NOZZLE_Y - 2.9, NOZZLE_X + 1.5 - 12, 5.8, 1.5);
    pen.endFill();
    pen.lineStyle();
    pen.beginFill(palette::SHADOW);
    pen.drawEllipse(NOZZLE_X - 0.3, NOZZLE_Y - 2, 1.8, 4);
    pen.endFill();
    paint::gloss(pen, 3, NOZZLE_Y - 2, 5, 1.1, 0.6, 0);
    if (fire) {
        // A pilot flame at the tip and a flame badge on the side.
        pen.lineStyle();
        pen.beginFill(palette::FIRE_ORANGE, 0.95);
        paint::dropShape(pen, NOZZLE_X + 3.2, NOZZLE_Y, 1.9, motion::PI / 2);
        pen.endFill();
        pen.beginFill(palette::FIRE_YELLOW);
        paint::dropShape(pen, NOZZLE_X + 2.6, NOZZLE_Y, 1, motion::PI / 2);
        pen.endFill();
        pen.beginFill(palette::FIRE_YELLOW);
        paint::dropShape(pen, 6.5, NOZZLE_Y + 1, 1.6);
        pen.endFill();
    }
    // The flask's glass over the gauge.
    pen.lineStyle(1.6, palette::OUTLINE);
    // An alpha of 0.12 tints the gauge without hiding it, since this drawing lies above the
    // gauge's clip.
    pen.beginFill(palette::HIGHLIGHT, 0.12);
    pen.drawCircle(FLASK_X, FLASK_Y, FLASK_R);
    pen.endFill();
    paint::gloss(pen, FLASK_X - 1.6, FLASK_Y - 1.8, 1.2, 1.6, 0.75);
}

SymbolDefinition device() {
    return kit::clip(
        DEVICE, 2,
        {kit::placed(DEVICE_GAUGE, "gauge", FLASK_X, FLASK_Y), kit::vector([](display::Graphics& g, int f) {
             paint::Pen pen(g);
             drawDevice(pen, f == 2);
         })},
        true);
}

SymbolDefinition helmet() {
    return kit::animation(HELMET, 1, [](display::Graphics& g, int) {
        paint::Pen pen(g);
        drawHelmet(pen);
    });
}

} // namespace

std::vector<SymbolDefinition> deviceSymbols() {
    // The gauge gets 4.6 - 0.6 = 4, while the glass's line, 1.6 wide, covers radii 3.8 to 5.4, so
    // the gauge's rim ends under that line.
    return {device(), gauge::roundGauge(DEVICE_GAUGE, FLASK_R - 0.6), helmet()};
}

} // namespace art::professor
