/*
 * Checks how the library turns symbol definitions into display objects, and how it reports
 * definitions it cannot use. The helpers box, instance and symbol build definitions in memory;
 * smallTable joins them into the library that the first three tests share. The test of broken art
 * fills a library of its own with faulty symbols, comparing what create throws with what check
 * reports. The last test leaves the made-up tables and goes through each symbol of
 * Library::instance().
 */
#include "art/Library.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace art {
namespace {

// The drawing is w wide and 10 high, so a test can tell by its width which symbol an instance came
// from. A last frame of 0 sets no end to the span: on Holder's frame 2 such layers are still
// there.
Layer box(double w, int first = 1, int last = 0) {
    Layer l;
    l.draw = [w](display::Graphics& g, int) {
        g.beginFill(0x00FF00);
        g.drawRect(0, 0, w, 10);
    };
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

Layer instance(std::string symbol, std::string name, int first = 1, int last = 0) {
    Layer l;
    l.symbol = std::move(symbol);
    l.instanceName = std::move(name);
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

SymbolDefinition symbol(std::string name, SymbolKind kind, int frames, std::vector<Layer> layers) {
    SymbolDefinition d;
    d.name = std::move(name);
    d.kind = kind;
    d.frames = frames;
    d.layers = std::move(layers);
    return d;
}

// A small table: a picture, a clip nesting it and another clip, a button and a sound.
Library smallTable() {
    // Each symbol has its own box width (Dot 4, Spinner 2, Holder 20), which the button test uses
    // to recognise a look.
    Library lib;
    lib.add(symbol("Dot", SymbolKind::Picture, 1, {box(4)}));
    lib.add(symbol("Spinner", SymbolKind::Clip, 6, {box(2)}));
    // The spinner exists on Holder's frames 2 and 3 only. Its pose follows Holder's frame number:
    // x is 10 on frame 2 and 15 on frame 3.
    Layer spin = instance("Spinner", "spin", 2, 3);
    spin.pose = [](int f) {
        Pose p;
        p.x = 5.0 * f;
        p.rotation = 45;
        return p;
    };
    // Holder's frame 3 sends the spinner to its frame 4. The 0 given for frame 2 picks no frame,
    // and the spinner plays from its first.
    spin.childFrame = [](int f) { return f == 3 ? 4 : 0; };
    SymbolDefinition holder = symbol("Holder", SymbolKind::Clip, 4, {box(20), instance("Dot", "dot"), spin});
    holder.stopped = true;
    lib.add(holder);
    SymbolDefinition button = symbol("Knob", SymbolKind::Button, 1, {});
    // The over and hit looks stay unset, which lets PicturesAndButtons see what the library puts
    // in their place.
    button.upState = "Dot";
    button.downState = "Spinner";
    lib.add(button);
    SymbolDefinition sound;
    sound.name = "Beep";
    sound.kind = SymbolKind::Sound;
    lib.add(sound);
    return lib;
}

TEST(Library, UnknownNamesAndWrongKindsAreClearErrors) {
    const Library lib = smallTable();
    const std::string longName(5000, 'x');
    // The explicit length 5 keeps the NUL and the newline in the name; without it the string would
    // end at the NUL and be the valid name "Dot".
    const std::vector<std::function<void()>> calls = {
        [&] { lib.create("Nobody"); },
        [&] { lib.create(""); },
        [&] { lib.create("../../etc/passwd"); },
        [&] { lib.create(std::string("Dot\0\n", 5)); },
        [&] { lib.create(longName); },
        [&] { lib.create("Beep"); },         // a sound is not art
        [&] { lib.createClip("Dot"); },      // a picture is not a clip
        [&] { lib.createButton("Holder"); }, // a clip is not a button
        [&] { lib.createSprite("Knob"); },   // a button is not a container
        [&] { lib.sound("Dot"); },           // art is not a sound
    };
    // Each call must throw UnknownSymbol itself, as any other exception leaves the loop and fails
    // the test. The message must stay under 200 characters even for the name of 5000, and hold
    // printable ASCII only even for the name with control characters.
    for (size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " did not throw";
        } catch (const UnknownSymbol& e) {
            const std::string what = e.what();
            EXPECT_LT(what.size(), 200u) << what;
            for (char c : what)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "call " << i << ": " << what;
        }
    }
}

TEST(Library, AClipIsMadeOfItsLayersInOrder) {
    const Library lib = smallTable();
    auto holder = lib.createClip("Holder");
    EXPECT_EQ(holder->totalFrames(), 4);
    EXPECT_FALSE(holder->isPlaying());
    // Frame 1 has just the box and the dot, since the spinner's span starts on frame 2.
    ASSERT_EQ(holder->numChildren(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<display::Shape>(holder->getChildAt(0)), nullptr);
    EXPECT_EQ(holder->getChildAt(0)->name(), "");
    EXPECT_EQ(holder->getChildAt(1), holder->getChildByName("dot"));
    EXPECT_NE(std::dynamic_pointer_cast<display::Sprite>(holder->getChildByName("dot")), nullptr);

    holder->gotoAndStop(2);
    auto spin = holder->getChildByName<display::MovieClip>("spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(holder->getChildIndex(spin.get()), 2);
    EXPECT_DOUBLE_EQ(spin->x(), 10);
    EXPECT_DOUBLE_EQ(spin->rotation(), 45);
    EXPECT_TRUE(spin->isPlaying());
    // Moves the spinner on by itself first, so that its frame 4 below must come from childFrame
    // and not from where it stood.
    spin->step();
    holder->gotoAndStop(3); // same span: the same spinner, sent to its frame 4
    EXPECT_EQ(holder->getChildByName("spin"), spin);
    EXPECT_EQ(spin->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(spin->x(), 15);
    holder->gotoAndStop(4);
    EXPECT_EQ(holder->getChildByName("spin"), nullptr);
    // Coming back into the span makes a new spinner, at frame 1 again. `spin` still owns the old
    // one, so the two cannot share an address and the comparison means something.
    holder->gotoAndStop(2);
    auto again = holder->getChildByName<display::MovieClip>("spin");
    ASSERT_TRUE(again);
    EXPECT_NE(again, spin);
    EXPECT_EQ(again->currentFrame(), 1);

    EXPECT_EQ(holder->symbolName(), "Holder");
    EXPECT_EQ(spin->symbolName(), "Spinner");
    // Each instance is new; the two do not share children.
    auto other = lib.createClip("Holder");
    EXPECT_NE(other->getChildByName("dot"), holder->getChildByName("dot"));
}

TEST(Library, PicturesAndButtons) {
    const Library lib = smallTable();
    auto dot = lib.createSprite("Dot");
    EXPECT_EQ(std::dynamic_pointer_cast<display::MovieClip>(dot), nullptr);
    EXPECT_DOUBLE_EQ(dot->getRect().width, 4);

    auto knob = lib.createButton("Knob");
    ASSERT_TRUE(knob->upState() && knob->overState() && knob->downState() && knob->hitTestState());
    // No over look: another instance of the up look; the hit area likewise.
    EXPECT_NE(knob->overState(), knob->upState());
    // A width of 4 is Dot's, the up look; Spinner, the down look, would give 2.
    EXPECT_DOUBLE_EQ(knob->overState()->getRect().width, 4);
    EXPECT_DOUBLE_EQ(knob->hitTestState()->getRect().width, 4);
    EXPECT_NE(std::dynamic_pointer_cast<display::MovieClip>(knob->downState()), nullptr);
}

TEST(Library, BrokenArtIsReportedNotFollowed) {
    // Ghost is never added. A and B nest each other, a cycle of two, while SelfButton is a cycle
    // of one through its up look. Self has no up look at all.
    Library lib;
    lib.add(symbol("Ok", SymbolKind::Picture, 1, {box(3)}));
    lib.add(symbol("Missing", SymbolKind::Clip, 2, {instance("Ghost", "g")}));
    lib.add(symbol("A", SymbolKind::Clip, 1, {instance("B", "b")}));
    lib.add(symbol("B", SymbolKind::Clip, 1, {instance("A", "a")}));
    lib.add(symbol("Self", SymbolKind::Button, 1, {}));
    // The first layer ends at frame 5 of a clip of 3, and the second has neither a drawing nor a
    // symbol. The report numbers layers from 1.
    lib.add(symbol("BadSpan", SymbolKind::Clip, 3, {box(1, 2, 5), Layer{}}));
    SymbolDefinition loops = symbol("SelfButton", SymbolKind::Button, 1, {});
    loops.upState = "SelfButton";
    lib.add(loops);

    EXPECT_THROW(lib.create("Missing"), UnknownSymbol);
    // A symbol whose missing child lies only on a later frame of a nested clip is refused at once,
    // not when that frame is first shown.
    lib.add(symbol("Later", SymbolKind::Clip, 3, {instance("Ok", "ok"), instance("Ghost", "g", 3, 3)}));
    // Ghost lies two levels below Outer and starts on Later's frame 3, so building the first
    // frames alone would never meet it.
    lib.add(symbol("Outer", SymbolKind::Clip, 1, {instance("Later", "later")}));
    EXPECT_THROW(lib.create("Outer"), UnknownSymbol);
    // Following such a cycle would nest instances without end; create has to notice it and throw.
    EXPECT_THROW(lib.create("A"), std::logic_error);
    EXPECT_THROW(lib.create("SelfButton"), std::logic_error);
    // Broken neighbours in the same library do not keep a sound symbol from being made.
    EXPECT_NO_THROW(lib.create("Ok"));

    std::ostringstream all;
    for (const auto& p : lib.check())
        all << p << "\n";
    const std::string report = all.str();
    for (const char* expected :
         {"\"Missing\" uses \"Ghost\", which is not in the library", "is nested in itself",
          "\"BadSpan\" layer 1 spans frames 2 to 5 of 3", "\"BadSpan\" layer 2 draws nothing",
          "\"Self\" is a button without an up look"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\nin:\n" << report;
    // Later uses Ok as well, so this also shows that a faulty symbol does not draw its good
    // children into the report.
    EXPECT_EQ(report.find("\"Ok\""), std::string::npos) << report;
}

// The child at a dotted path of instance names, or nullptr.
std::shared_ptr<display::DisplayObject> childAt(const display::DisplayObject& root, const std::string& path) {
    std::shared_ptr<display::DisplayObject> at;
    const display::DisplayObject* from = &root;
    std::istringstream parts(path);
    // For "rhand.hand" this finds rhand in the root, then hand in rhand. A part that is missing,
    // or sought in something that is not a container, ends the search with nullptr; an empty path
    // has no parts and gives nullptr too.
    for (std::string part; std::getline(parts, part, '.');) {
        auto* c = dynamic_cast<const display::DisplayObjectContainer*>(from);
        at = c ? c->getChildByName(part) : nullptr;
        if (!at) return nullptr;
        from = at.get();
    }
    return at;
}

// The asset library itself: a sound table, every art symbol makes an instance whose frames can all
// be shown, and what the game relies on is there.
TEST(Library, TheAssetLibraryKeepsItsContract) {
    const Library& lib = Library::instance();
    for (const auto& p : lib.check())
        ADD_FAILURE() << p;
    for (const auto& name : lib.names()) {
        const SymbolDefinition& d = lib.get(name);
        // Sounds are in the same table, but create refuses them.
        if (d.kind == SymbolKind::Sound) continue;
        std::shared_ptr<display::DisplayObject> o;
        try {
            o = lib.create(name);
        } catch (const std::exception& e) {
            // Recording the failure and going on lets one run list all the symbols that cannot be
            // made.
            ADD_FAILURE() << name << ": " << e.what();
            continue;
        }
        ASSERT_TRUE(o) << name;
        // Children and size are checked on the instance as create returned it, before the loop
        // over the frames below moves it.
        for (const auto& child : d.requiredChildren)
            EXPECT_TRUE(childAt(*o, child)) << name << " lacks " << child;
        const display::Rectangle r = o->getRect();
        // Only a positive declared size is checked, to within 2 pixels; 0 leaves that side
        // unchecked.
        if (d.width > 0) {
            EXPECT_NEAR(r.width, d.width, 2.0) << name;
        }
        if (d.height > 0) {
            EXPECT_NEAR(r.height, d.height, 2.0) << name;
        }
        if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(o)) {
            // A definition with fewer than 1 frame still has to give a clip of one frame.
            EXPECT_EQ(clip->totalFrames(), std::max(1, d.frames)) << name;
            for (int f = 1; f <= clip->totalFrames(); ++f)
                EXPECT_NO_THROW(clip->gotoAndStop(f)) << name << " frame " << f;
        }
    }
}

} // namespace
} // namespace art
