#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace display;

TEST(Events, ListenersRunInOrderAndChangesDuringDispatchWaitForTheNextEvent) {
    Stage stage;
    std::vector<int> ran;
    ListenerId third = 0;
    bool added = false;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) {
        ran.push_back(1);
        if (!added) { // added now: not called for this event
            added = true;
            stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ran.push_back(4); });
        }
    });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) {
        ran.push_back(2);
        stage.removeEventListener(KeyboardEvent::KEY_DOWN, third); // removed before it ran
    });
    third = stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ran.push_back(3); });

    stage.keyDown(Keyboard::SPACE, ' ', false, false, false);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ran.clear();
    stage.keyDown(Keyboard::SPACE, ' ', false, false, false);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
}

TEST(Events, ListenerRemovingItselfAndEverythingIsSafe) {
    auto s = std::make_shared<Sprite>();
    int calls = 0;
    s->addEventListener("ping", [&](Event&) {
        ++calls;
        s->removeAllEventListeners(); // destroys this very listener's registration
    });
    s->addEventListener("ping", [&](Event&) { ++calls; });
    Event e("ping");
    s->dispatchEvent(e);
    s->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s->hasEventListener("ping"));
    EXPECT_FALSE(s->removeEventListener("ping", 12345));
}

TEST(Events, ThrowingListenerLeavesTheDispatcherUsable) {
    Sprite s;
    int later = 0;
    const ListenerId id = s.addEventListener("boom", [](Event&) { throw std::runtime_error("boom"); });
    Event e("boom");
    EXPECT_THROW(s.dispatchEvent(e), std::runtime_error);
    s.removeEventListener("boom", id);
    s.addEventListener("boom", [&](Event&) { ++later; });
    s.dispatchEvent(e);
    EXPECT_EQ(later, 1);
}

TEST(Events, AFrameThatThrowsLetsGoOfTheObjectsItWasStepping) {
    // An error escaping a frame or a focus change must not leave the stage holding itself alive.
    for (const char* type : {Event::ENTER_FRAME, Event::DEACTIVATE}) {
        auto stage = std::make_shared<Stage>();
        auto child = std::make_shared<Sprite>();
        stage->addChild(child);
        stage->addEventListener(type, [](Event&) { throw std::runtime_error("a level failed"); });
        child->addEventListener(type, [](Event&) {});
        if (std::string(type) == Event::ENTER_FRAME)
            EXPECT_THROW(stage->advanceFrame(), std::runtime_error);
        else
            EXPECT_THROW(stage->deactivate(), std::runtime_error);
        std::weak_ptr<Stage> left = stage;
        std::weak_ptr<Sprite> leftChild = child;
        stage.reset();
        child.reset();
        EXPECT_TRUE(left.expired()) << type;
        EXPECT_TRUE(leftChild.expired()) << type;
    }
}

TEST(Events, KeysGoToTheFocusAndBubbleToTheStage) {
    Stage stage;
    auto panel = std::make_shared<Sprite>();
    auto field = std::make_shared<TextField>();
    panel->addChild(field);
    stage.addChild(panel);
    std::vector<std::string> order;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        order.push_back("stage");
        EXPECT_EQ(e.target(), field.get());
        EXPECT_EQ(e.as<KeyboardEvent>()->keyCode, Keyboard::DELETE_KEY);
    });
    panel->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { order.push_back("panel"); });
    field->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { order.push_back("field"); });
    stage.setFocus(field);
    stage.keyDown(Keyboard::DELETE_KEY, 127, false, false, false);
    EXPECT_EQ(order, (std::vector<std::string>{"field", "panel", "stage"}));

    // Focus moves with events at both ends; an object leaving the stage takes it along.
    std::vector<std::string> focus;
    field->addEventListener(FocusEvent::FOCUS_OUT, [&](Event& e) {
        focus.push_back("out");
        EXPECT_EQ(e.as<FocusEvent>()->relatedObject, nullptr);
    });
    stage.setFocus(nullptr);
    EXPECT_EQ(focus, (std::vector<std::string>{"out"}));
    stage.setFocus(field);
    panel->removeFromParent();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(field->hasFocus());
    stage.addChild(panel); // back on the stage, without the focus
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(field->hasFocus());
    stage.setFocus(std::make_shared<Sprite>()); // not on this stage: refused
    EXPECT_EQ(stage.focus(), nullptr);
}

namespace {

struct CountingShape : Shape {
    int* steps;
    explicit CountingShape(int* s) : steps(s) {}
    void stepFrame() override { ++*steps; }
};

} // namespace

TEST(Events, FrameRunsHooksThenStepsThenEnterFrameOnStage) {
    Stage stage;
    std::vector<std::string> order;
    int steps = 0, frames = 0;
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(),
         offStage = std::make_shared<Sprite>();
    a->setName("a");
    b->setName("b");
    stage.addChild(b);
    stage.addChild(a);
    a->addChild(std::make_shared<CountingShape>(&steps));
    // Registration order decides, not the tree: a first, then the stage, then b.
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        order.push_back("a");
        EXPECT_EQ(steps, frames); // this frame's timeline step came before any listener
    });
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("stage"); });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("b"); });
    offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("off"); });
    stage.addFrameHook([&] {
        order.push_back("hook");
        ++frames;
    });
    stage.advanceFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "a", "stage", "b"}));

    // An object taken off the stage by an earlier listener hears nothing more.
    order.clear();
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) { b->removeFromParent(); });
    stage.advanceFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "a", "stage"}));
    EXPECT_EQ(steps, 2);
}

TEST(Events, ApplicationFocusAndPointerLeaveReachTheStage) {
    Stage stage;
    std::vector<std::string> seen;
    for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, Event::MOUSE_LEAVE})
        stage.addEventListener(type, [&](Event& e) { seen.push_back(e.type()); });
    stage.deactivate();
    stage.activate();
    stage.mouseLeave();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "mouseLeave"}));
}

TEST(Events, AListenerThatOutlivesItsThreadsFrameListsLeavesThemSafely) {
    // A thread's own object made before its first frame listener goes after that thread's lists of
    // frame listeners, as the shared scratch clip goes after the main thread's at the program's end.
    std::thread([] {
        thread_local std::shared_ptr<Sprite> late;
        late = std::make_shared<Sprite>();
        late->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    }).join(); // the sanitizer build finds a use after free if the listener reaches the lists
}
