/*
 * Keeps symbol definitions by name and turns them into display objects and sounds on demand. A
 * request for art goes through make, which checks the names nested below the symbol and then
 * builds a clip on a shared timeline, a button from its four looks or a picture from frame 1 of
 * its layers. Timeline layers hold closures that call make again when a child is wanted. A sound
 * takes a path of its own, through a future that all its callers share. Core holds the table and
 * these caches, and its mutex guards the caches but not the table, so adding must be over before
 * threads share a library.
 */
#include "art/Library.h"

#include "platform/audio/Sound.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Timeline.h"

#include <algorithm>
#include <functional>
#include <future>
#include <mutex>
#include <set>

namespace art {

// The table is filled before use and then only read. Instances and sounds may be made on several
// threads at once (worker threads capture art and synthesise sounds while the frame loop runs):
// what is made lazily below is guarded by `mutex`.
struct Library::Core {
    // Map nodes do not move, so the pointers and references that find and get return stay valid
    // when more symbols are added.
    std::map<std::string, SymbolDefinition> symbols;
    std::mutex mutex;
    // Each sound is synthesised once, by the first thread that asks; others wait for it.
    std::map<std::string, std::shared_future<std::shared_ptr<const audio::Sound>>> sounds;
    // One timeline for each symbol name, shared by all instances of the symbol and therefore
    // const.
    std::map<std::string, std::shared_ptr<const display::Timeline>> timelines;
    // Symbols whose every nested reference, at any depth, names art of the table.
    std::set<std::string> complete;

    const SymbolDefinition* find(const std::string& name) const {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : &it->second;
    }
};

namespace {

// Deeper than any real art nests: a symbol that reaches this contains itself.
constexpr int MAX_NESTING = 48;

// Instances being made inside each other right now, on this thread.
thread_local int makeDepth = 0;

// A name as it may appear in a message: names can come from pasted text, so they are cut short and
// kept to printable characters.
std::string quoted(const std::string& name) {
    std::string out = "\"";
    // A name of 70 bytes gives its first 64, then three dots and the closing quote.
    for (size_t i = 0; i < name.size() && i < 64; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks.
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (name.size() > 64) out += "...";
    return out + "\"";
}

const char* kindName(SymbolKind k) {
    switch (k) {
    case SymbolKind::Clip:
        return "a clip";
    case SymbolKind::Button:
        return "a button";
    case SymbolKind::Picture:
        return "a picture";
    case SymbolKind::Sound:
        return "a sound";
    }
    return "a symbol";
}

// Values are passed by position, so their order must match Timeline::Pose; six of them are
// doubles, and a swap among those would still compile.
display::Timeline::Pose toDisplay(const Pose& p) {
    return {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, p.visible};
}

// The looks of a button, with the fallbacks of empty names.
struct ButtonLooks {
    // Members are initialised in this order: over falls back on up, and down on the finished over,
    // so reordering them could read a string that is not built yet. With up A and over B given,
    // down becomes B and hit becomes A.
    std::string up, over, down, hit;
    explicit ButtonLooks(const SymbolDefinition& d)
        : up(d.upState), over(d.overState.empty() ? up : d.overState),
          down(d.downState.empty() ? over : d.downState), hit(d.hitState.empty() ? up : d.hitState) {}
};

// The symbols that a definition makes instances of (not those a factory makes).
std::vector<std::string> references(const SymbolDefinition& d) {
    std::vector<std::string> out;
    // Uses the same precedence as timelineOf: a symbol name beside a drawing or a factory is never
    // placed, so it is no reference.
    for (const auto& l : d.layers)
        if (!l.draw && !l.factory && !l.symbol.empty()) out.push_back(l.symbol);
    // The raw fields are enough, since a fallback only repeats one of these names. A name given to
    // two states is listed twice.
    if (d.kind == SymbolKind::Button)
        for (const std::string* n : {&d.upState, &d.overState, &d.downState, &d.hitState})
            if (!n->empty()) out.push_back(*n);
    return out;
}

} // namespace

// The core sits behind a pointer so that moving a Library leaves it in place, and the weak
// pointers in the timelines stay good.
Library::Library() : core_(std::make_shared<Core>()) {}

Library::~Library() = default;

Library& Library::instance() {
    // A local static is initialised once, and threads that arrive meanwhile wait for the full
    // table. Names must be unique across all the groups: a duplicate throws from here, and the
    // next call starts the filling again.
    static Library library = [] {
        Library l;
        l.addAll(soundSymbols());
        l.addAll(characterSymbols());
        l.addAll(objectSymbols());
        l.addAll(scenerySymbols());
        l.addAll(screenSymbols());
        l.addAll(exampleSymbols());
        return l;
    }();
    return library;
}

void Library::add(SymbolDefinition definition) {
    // Copied first, because the definition is moved away in the emplace while the key and the
    // message still need the name.
    std::string name = definition.name;
    if (name.empty()) throw std::logic_error("a symbol without a name");
    if (!core_->symbols.emplace(name, std::move(definition)).second)
        throw std::logic_error("the symbol " + name + " is defined twice");
}

void Library::addAll(std::vector<SymbolDefinition> definitions) {
    // A bad entry ends the batch with an exception, and the definitions before it stay in the
    // table.
    for (auto& d : definitions)
        add(std::move(d));
}

const SymbolDefinition* Library::find(const std::string& name) const {
    return core_->find(name);
}

const SymbolDefinition& Library::get(const std::string& name) const {
    const SymbolDefinition* d = find(name);
    if (!d) throw UnknownSymbol("no art or sound is named " + quoted(name));
    return *d;
}

// Names come in the sorted order of the map, not in the order they were added.
std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    for (const auto& [name, d] : core_->symbols)
        out.push_back(name);
    return out;
}

std::vector<std::string> Library::names(SymbolKind kind) const {
    std::vector<std::string> out;
    for (const auto& [name, d] : core_->symbols)
        if (d.kind == kind) out.push_back(name);
    return out;
}

// ---- instances ----

std::shared_ptr<display::DisplayObject> Library::create(const std::string& name) const {
    return make(core_, name);
}

std::shared_ptr<display::MovieClip> Library::createClip(const std::string& name) const {
    const SymbolDefinition& d = get(name);
    if (d.kind != SymbolKind::Clip)
        throw UnknownSymbol(quoted(name) + " is " + kindName(d.kind) + ", not a clip");
    // The static cast rests on the kind test above, because make builds a MovieClip for each Clip
    // symbol.
    return std::static_pointer_cast<display::MovieClip>(make(core_, name));
}

std::shared_ptr<display::SimpleButton> Library::createButton(const std::string& name) const {
    const SymbolDefinition& d = get(name);
    if (d.kind != SymbolKind::Button)
        throw UnknownSymbol(quoted(name) + " is " + kindName(d.kind) + ", not a button");
    return std::static_pointer_cast<display::SimpleButton>(make(core_, name));
}

std::shared_ptr<display::Sprite> Library::createSprite(const std::string& name) const {
    const SymbolDefinition& d = get(name);
    if (d.kind != SymbolKind::Clip && d.kind != SymbolKind::Picture)
        throw UnknownSymbol(quoted(name) + " is " + kindName(d.kind) + ", not a clip or a picture");
    return std::static_pointer_cast<display::Sprite>(make(core_, name));
}

std::shared_ptr<display::DisplayObject> Library::make(const std::shared_ptr<Core>& core,
                                                      const std::string& name) {
    const SymbolDefinition* d = core->find(name);
    if (!d) throw UnknownSymbol("no art is named " + quoted(name));
    if (d->kind == SymbolKind::Sound) throw UnknownSymbol(quoted(name) + " is a sound, not art");
    // Art that places itself comes back here one level deeper each time. Depths 0 to 47 go ahead
    // and the call at 48 throws, well before the stack runs out.
    if (makeDepth >= MAX_NESTING)
        throw std::logic_error("the art symbol " + quoted(name) + " is nested in itself");
    // Children are made when their frames are first shown, perhaps while the stage steps: a missing
    // one is found here, where the caller asks for the symbol, and not in the middle of a frame.
    std::unique_lock lock(core->mutex);
    // Only the outermost call walks the references, since its walk covers everything nested below.
    // A child made later on its own finds its name in complete and skips the walk too.
    if (makeDepth == 0 && !core->complete.count(name)) {
        std::vector<std::string> todo{name};
        std::set<std::string> seen{name};
        while (!todo.empty()) {
            const std::string at = todo.back();
            todo.pop_back();
            // The lookup of at cannot be null: the first name was found above, and each further
            // one is tested before it is pushed.
            for (const auto& ref : references(*core->find(at))) {
                const SymbolDefinition* r = core->find(ref);
                if (!r || r->kind == SymbolKind::Sound)
                    throw UnknownSymbol(quoted(at) + " uses " + quoted(ref) + ", which is " +
                                        (r ? "a sound" : "not in the library"));
                // The seen set also ends the walk on a cycle, so art nested in itself passes here
                // and is left to the depth test. A name already in complete needs no second visit,
                // as all below it has been checked.
                if (seen.insert(ref).second && !core->complete.count(ref)) todo.push_back(ref);
            }
        }
        // Reached only when the whole walk succeeded. After a throw nothing is marked, so the next
        // request reports the same mistake again.
        core->complete.insert(seen.begin(), seen.end());
    }
    // Must come before any building: timelineOf locks this same non-recursive mutex, and children
    // come back through make.
    lock.unlock();
    // The destructor lowers the count on an exception too. A count left too high would make later
    // outer calls on this thread skip the walk and reach the limit early.
    struct Depth {
        Depth() { ++makeDepth; }
        ~Depth() { --makeDepth; }
    } depth;
    std::shared_ptr<display::DisplayObject> made;
    if (d->kind == SymbolKind::Clip)
        made = std::make_shared<display::MovieClip>(timelineOf(core, *d));
    else if (d->kind == SymbolKind::Button)
        made = makeButton(core, *d);
    else
        made = makePicture(core, *d);
    made->setSymbolName(name);
    return made;
}

std::shared_ptr<const display::Timeline> Library::timelineOf(const std::shared_ptr<Core>& core,
                                                             const SymbolDefinition& d) {
    // Held for the whole build, so two threads cannot build the same timeline. This works because
    // the closures are only stored here; running one would enter make and lock the mutex again.
    std::lock_guard lock(core->mutex);
    if (auto it = core->timelines.find(d.name); it != core->timelines.end()) return it->second;
    auto t = std::make_shared<display::Timeline>();
    // A count of 0 or less becomes 1, so there is a frame 1 to show.
    t->frames = std::max(1, d.frames);
    t->stopped = d.stopped;
    t->stopFrames = d.stopFrames;
    // The core owns the timelines, so a strong pointer inside their closures would form a cycle
    // and the core would never be freed.
    std::weak_ptr<Core> weak = core;
    for (const Layer& l : d.layers) {
        display::Timeline::Layer tl;
        if (l.draw) {
            tl.draw = l.draw;
        } else if (l.factory) {
            tl.create = l.factory;
        } else if (!l.symbol.empty()) {
            // Also covers symbols the walk in make did not see, such as one that a factory asks
            // for while makeDepth is above 0.
            const SymbolDefinition* child = core->find(l.symbol);
            if (!child || child->kind == SymbolKind::Sound)
                throw UnknownSymbol(quoted(d.name) + " places " + quoted(l.symbol) + ", which is " +
                                    (child ? "a sound" : "not in the library"));
            // Each call looks the name up and makes a new instance. The locked pointer keeps the
            // core alive until that instance is built.
            tl.create = [weak, name = l.symbol]() -> std::shared_ptr<display::DisplayObject> {
                auto c = weak.lock();
                if (!c) throw std::logic_error("the art library of " + quoted(name) + " is gone");
                return make(c, name);
            };
        }
        tl.instanceName = l.instanceName;
        tl.firstFrame = l.firstFrame;
        tl.lastFrame = l.lastFrame;
        // Wrapped only when set: a wrapper around an empty function would itself count as set, and
        // calling it would throw std::bad_function_call.
        if (l.pose) tl.pose = [pose = l.pose](int f) { return toDisplay(pose(f)); };
        tl.childFrame = l.childFrame;
        t->layers.push_back(std::move(tl));
    }
    // Stored last, so a timeline whose layer threw above is never cached half built.
    core->timelines.emplace(d.name, t);
    return t;
}

std::shared_ptr<display::DisplayObject> Library::makePicture(const std::shared_ptr<Core>& core,
                                                             const SymbolDefinition& d) {
    // A still picture is frame 1 of its layers, without a timeline of its own.
    auto timeline = timelineOf(core, d);
    auto picture = std::make_shared<display::Sprite>();
    for (const auto& l : timeline->layers) {
        if (!l.covers(1, timeline->frames)) continue;
        std::shared_ptr<display::DisplayObject> child;
        if (l.draw) {
            auto shape = std::make_shared<display::Shape>();
            // Drawn once, at frame 1, because a picture never changes frame.
            l.draw(shape->graphics(), 1);
            child = shape;
        } else if (l.create) {
            child = l.create();
        }
        // A layer that draws and places nothing, or whose factory returns null, takes no child
        // index.
        if (!child) continue;
        child->setName(l.instanceName);
        const display::Timeline::Pose p = l.pose ? l.pose(1) : display::Timeline::Pose{};
        child->setX(p.x);
        child->setY(p.y);
        child->setScaleX(p.scaleX);
        child->setScaleY(p.scaleY);
        child->setRotation(p.rotation);
        child->setAlpha(p.alpha);
        child->setVisible(p.visible);
        picture->addChild(child);
        // Only clips have frames to go to, so childFrame has no effect on other children. A result
        // of 3 holds the clip on frame 3, while 0 leaves it as it was made.
        if (auto* clip = dynamic_cast<display::MovieClip*>(child.get()); clip && l.childFrame) {
            const int n = l.childFrame(1);
            if (n > 0) clip->gotoAndStop(n);
        }
    }
    return picture;
}

std::shared_ptr<display::DisplayObject> Library::makeButton(const std::shared_ptr<Core>& core,
                                                            const SymbolDefinition& d) {
    const ButtonLooks looks(d);
    // Called once for each state, so no state shares an object with another: a button with only an
    // up symbol makes that symbol four times.
    auto look = [&](const std::string& name) -> std::shared_ptr<display::DisplayObject> {
        // After the fallbacks a name is empty only if the up state is. The look is then a picture
        // of the button's own layers, or null when it has none.
        if (name.empty()) return d.layers.empty() ? nullptr : makePicture(core, d);
        const SymbolDefinition* s = core->find(name);
        if (!s || s->kind == SymbolKind::Sound)
            throw UnknownSymbol("the button " + quoted(d.name) + " shows " + quoted(name) + ", which is " +
                                (s ? "a sound" : "not in the library"));
        return make(core, name);
    };
    return std::make_shared<display::SimpleButton>(look(looks.up), look(looks.over), look(looks.down),
                                                   look(looks.hit));
}

// ---- sounds ----

std::shared_ptr<const audio::Sound> Library::sound(const std::string& name) const {
    const SymbolDefinition& d = get(name);
    if (d.kind != SymbolKind::Sound || !d.makeSound) throw UnknownSymbol(quoted(name) + " is not a sound");
    std::promise<std::shared_ptr<const audio::Sound>> making;
    std::shared_future<std::shared_ptr<const audio::Sound>> sound;
    bool mine = false;
    {
        std::lock_guard lock(core_->mutex);
        // The first caller leaves a future in the map under the lock and becomes the maker; later
        // callers find it and wait in get below. A recipe must not ask for its own sound, as it
        // would wait for the result it has yet to give.
        if (auto it = core_->sounds.find(name); it != core_->sounds.end()) {
            sound = it->second;
        } else {
            sound = making.get_future().share();
            core_->sounds.emplace(name, sound);
            mine = true;
        }
    }
    if (mine) {
        // Outside the lock: a music track takes a while, and other sounds can be made meanwhile.
        try {
            making.set_value(std::make_shared<const audio::Sound>(d.makeSound()));
        } catch (...) {
            // Passes the recipe's own error on; an abandoned promise would give waiting threads
            // only a broken_promise error. The entry stays in the map, so a failed recipe is not
            // run again.
            making.set_exception(std::current_exception());
        }
    }
    return sound.get(); // a sound that could not be made throws its error to every caller
}

void Library::makeAllSounds() const {
    // Sounds are made one after another on the calling thread, and the first that fails ends the
    // loop with its error. The returned pointers can be dropped because the core keeps the sounds.
    for (const auto& name : names(SymbolKind::Sound))
        sound(name);
}

// ---- checking the table ----

std::vector<std::string> Library::check() const {
    // Problems are collected rather than thrown, so one run lists them all.
    std::vector<std::string> problems;
    for (const auto& [name, d] : core_->symbols) {
        const std::string who = quoted(name);
        if (d.kind == SymbolKind::Sound) {
            if (!d.makeSound) problems.push_back(who + " is a sound without a recipe");
            // The frame, layer and reference tests below concern art alone.
            continue;
        }
        if (d.frames < 1) problems.push_back(who + " has " + std::to_string(d.frames) + " frames");
        if (d.kind == SymbolKind::Picture && d.frames > 1)
            problems.push_back(who + " is a picture of " + std::to_string(d.frames) +
                               " frames; only frame 1 shows");
        for (int f : d.stopFrames)
            if (f < 1 || f > d.frames)
                problems.push_back(who + " stops on frame " + std::to_string(f) + ", outside it");
        for (size_t i = 0; i < d.layers.size(); ++i) {
            const Layer& l = d.layers[i];
            const std::string layer = who + " layer " + std::to_string(i + 1);
            const int kinds = (l.draw ? 1 : 0) + (l.factory ? 1 : 0) + (!l.symbol.empty() ? 1 : 0);
            if (kinds == 0) problems.push_back(layer + " draws nothing and places nothing");
            if (kinds > 1) problems.push_back(layer + " is more than one of drawing, factory and symbol");
            // In a symbol of 10 frames, a layer from 3 with lastFrame 0 spans 3 to 10 and passes,
            // while a lastFrame of 12 is reported.
            const int last = l.lastFrame <= 0 ? d.frames : l.lastFrame;
            if (l.firstFrame < 1 || l.firstFrame > last || last > d.frames)
                problems.push_back(layer + " spans frames " + std::to_string(l.firstFrame) + " to " +
                                   std::to_string(last) + " of " + std::to_string(d.frames));
        }
        // Layers count as an up look, since makeButton draws them when the up name is empty.
        if (d.kind == SymbolKind::Button && d.upState.empty() && d.layers.empty())
            problems.push_back(who + " is a button without an up look");
        for (const auto& ref : references(d)) {
            const SymbolDefinition* r = find(ref);
            if (!r)
                problems.push_back(who + " uses " + quoted(ref) + ", which is not in the library");
            else if (r->kind == SymbolKind::Sound)
                problems.push_back(who + " uses the sound " + quoted(ref) + " as art");
        }
    }
    // Symbols that contain themselves, through any chain of references.
    std::map<std::string, int> state; // 1: on the path being walked, 2: done
    std::set<std::string> reported;
    // Depth-first walk, held in a std::function so that it can call itself. It follows names only
    // and makes no instances, so what a factory makes is not seen.
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        state[name] = 1;
        if (const SymbolDefinition* d = find(name)) {
            for (const auto& ref : references(*d)) {
                // A missing name was already reported by the loop above and has nothing to follow.
                if (!find(ref)) continue;
                // A name still marked 1 means the path has led back to it. If A places B and B
                // places A, the walk from A marks both, meets A again and reports A. Unvisited
                // names read as 0, the map's default.
                if (state[ref] == 1) {
                    if (reported.insert(ref).second) problems.push_back(quoted(ref) + " is nested in itself");
                } else if (state[ref] == 0) {
                    walk(ref);
                }
            }
        }
        // Marked done once everything below is walked, so a symbol used in many places is walked
        // once and not mistaken for a cycle.
        state[name] = 2;
    };
    // Every symbol is tried as a start, because no single one need lead to all the others.
    for (const auto& [name, d] : core_->symbols)
        if (state[name] == 0) walk(name);
    return problems;
}

} // namespace art
