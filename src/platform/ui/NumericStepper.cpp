/*
 * Joins a text entry and two arrow buttons into one number control on top of ValueControl, which
 * holds the value and the range. Typing only marks the entry as edited; the text is parsed when it
 * is committed or a step is made. Arrow presses and the Up and Down keys meet in stepBy(), and
 * stepFrame() repeats a held arrow. User edits leave through userSet(), while showValue() writes
 * the value back into the entry and drops pending text.
 */
#include "platform/ui/NumericStepper.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Looks.h"
#include "platform/ui/TextInput.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ui {
namespace {

constexpr double WIDTH = 70, HEIGHT = 24;
constexpr double ARROWS_WIDTH = 20;

std::string numberText(double v) {
    if (v == 0) v = 0; // no "-0"
    // The shortest text that reads back as the same double takes at most 24 characters, so the
    // buffer cannot run out.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The number the whole text gives (spaces around it allowed), or nothing.
bool parseNumber(const std::string& text, double& out) {
    const std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    const std::size_t e = text.find_last_not_of(" \t") + 1;
    const char* first = text.data() + b;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, text.data() + e, v);
    // Parsing must end exactly at the last character, which refuses "12px". from_chars also reads
    // "inf" and "nan", so those are refused by the finite check.
    if (r.ec != std::errc() || r.ptr != text.data() + e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace

NumericStepper::NumericStepper(Skin skin)
    : ValueControl(WIDTH, HEIGHT, std::move(skin), StepRange{0, 10, 1}),
      entry_(std::make_shared<TextInput>(this->skin())), up_(std::make_shared<display::SimpleButton>()),
      down_(std::make_shared<display::SimpleButton>()) {
    // Widgets raise CHANGE for the user's edits only, so showValue() setting the text does not
    // mark it as edited.
    entry_->addEventListener(display::Event::CHANGE, [this](display::Event&) { edited_ = true; });
    display::TextField& field = entry_->field();
    field.addEventListener(display::FocusEvent::FOCUS_OUT, [this](display::Event&) { commitEntry(); });
    field.addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
        const auto* k = e.as<display::KeyboardEvent>();
        if (!k || !enabled()) return;
        if (k->keyCode == display::Keyboard::ENTER) commitEntry();
        if (k->keyCode == display::Keyboard::UP) stepBy(1);
        if (k->keyCode == display::Keyboard::DOWN) stepBy(-1);
    });
    up_->addEventListener(display::MouseEvent::MOUSE_DOWN, [this](display::Event&) { pressArrow(1); });
    down_->addEventListener(display::MouseEvent::MOUSE_DOWN, [this](display::Event&) { pressArrow(-1); });
    addChild(entry_);
    addChild(up_);
    addChild(down_);
    showValue();
    redraw();
}

// The entry's field and the arrows may be held elsewhere (the stage's focus and pointer).
NumericStepper::~NumericStepper() {
    // The listeners capture a bare this, so they must be gone before the stepper is.
    entry_->field().removeAllEventListeners();
    entry_->removeAllEventListeners();
    up_->removeAllEventListeners();
    down_->removeAllEventListeners();
}

void NumericStepper::setStepSize(double v) {
    // Zero, negative and NaN steps fail this test and leave the old step in place.
    if (v > 0) setStep(v);
}

void NumericStepper::showValue() {
    edited_ = false;
    entry_->setText(numberText(value()));
}

void NumericStepper::stepBy(int direction) {
    if (!enabled()) return;
    // A number typed and not yet taken is where the step starts from.
    double from = value();
    if (edited_) {
        double typed = 0;
        if (parseNumber(entry_->text(), typed)) from = typed;
    }
    // With a value of 3, a step of 1 and an uncommitted 7 in the entry, stepping up asks for the
    // grid value above 7, not above 3.
    userSet(direction > 0 ? range().above(from) : range().below(from));
}

void NumericStepper::commitEntry() {
    if (!edited_) return;
    double typed = 0;
    // Text that does not parse, or a commit while disabled, falls through to showValue(), which
    // restores the value's text.
    if (enabled() && parseNumber(entry_->text(), typed))
        userSet(range().nearest(typed));
    else
        showValue();
}

void NumericStepper::pressArrow(int direction) {
    held_ = direction;
    heldFrames_ = 0;
    stepBy(direction);
}

void NumericStepper::stepFrame() {
    if (held_ == 0) return;
    display::SimpleButton& arrow = held_ > 0 ? *up_ : *down_;
    // Repeats only while the arrow is still pressed with the pointer over it.
    if (arrow.currentState() != display::SimpleButton::State::Down) {
        // Sliding off the arrow with the button still down only pauses the count, so sliding back
        // resumes it. Releasing the button ends the hold.
        if (!stage() || !stage()->isButtonDown()) held_ = 0;
        return;
    }
    // The press itself made the first step. The count must pass 15, so the first repeat comes on
    // the 16th pressed frame and then one on each further frame.
    if (++heldFrames_ > REPEAT_DELAY_FRAMES) stepBy(held_);
}

void NumericStepper::enabledChanged() {
    entry_->setEnabled(enabled());
    // The hold is dropped so that the arrow does not go on repeating once the stepper is enabled
    // again.
    held_ = 0;
    if (!enabled()) showValue();
}

void NumericStepper::skinChanged() {
    entry_->setSkin(skin());
}

void NumericStepper::redraw() {
    const double w = componentWidth(), h = componentHeight();
    // The arrows overlap the entry by 2 px so that their outlines share one line. At width 70 the
    // entry is 52 wide and the arrows cover 50 to 70.
    const double entryW = std::max(0.0, w - ARROWS_WIDTH + 2);
    entry_->setSize(entryW, h);
    const double ax = entryW - 2, half = h / 2;
    auto arrow = [&](display::SimpleButton& b, double y, looks::Direction d) {
        b.setX(ax);
        b.setY(y);
        looks::dress(b, ARROWS_WIDTH, half, enabled(), [&](display::Sprite& look, looks::State s) {
            // face() leaves the last pixel of its height free, so it is given one more to fill the
            // half. The head below moves by the same 1 px as a pressed face.
            looks::face(look.graphics(), skin(), 0, 0, ARROWS_WIDTH, half + 1, 4, skin().face, s);
            const double dy = s == looks::State::Down ? 1 : 0;
            looks::arrowHead(look.graphics(), skin(), ARROWS_WIDTH / 2, half / 2 + dy,
                             std::min(10.0, half - 2), d, s != looks::State::Disabled);
        });
    };
    arrow(*up_, 0, looks::Direction::Up);
    arrow(*down_, half, looks::Direction::Down);
}

} // namespace ui
