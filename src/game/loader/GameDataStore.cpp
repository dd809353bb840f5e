/*
 * Captures art library symbols into frame sets and keeps them in static members. initPieces()
 * builds a table of pieces: running a piece captures from instances it creates itself and returns
 * a filing, and only the filing writes to the cache. initBds() runs each piece and its filing back
 * to back, while a caller with worker threads may run the pieces first and the filings afterwards.
 * The filings must run in table order, because those for lists append and so fix the indexes that
 * readers use.
 */
#include "game/loader/GameDataStore.h"

#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "utils/ArtError.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

#include <string>

std::vector<GameDataStore::FrameSets> GameDataStore::monsters;
std::vector<GameDataStore::FrameSets> GameDataStore::woods;
GameDataStore::FrameSets GameDataStore::fireParticle;
std::vector<GameDataStore::FrameSets> GameDataStore::portals;
GameDataStore::FrameSets GameDataStore::decorations;
std::vector<GameDataStore::FrameSets> GameDataStore::ropeBurn;
GameDataStore::FrameSets GameDataStore::metalRopes;
GameDataStore::FrameSet GameDataStore::explosion;
GameDataStore::FrameSet GameDataStore::propeller;
GameDataStore::FrameSets GameDataStore::winds;
GameDataStore::FrameSets GameDataStore::candles;
GameDataStore::FrameSet GameDataStore::elastic;
GameDataStore::FrameSets GameDataStore::jump;
GameDataStore::FrameSets GameDataStore::magnets;
GameDataStore::FrameSets GameDataStore::metals;
GameDataStore::FrameSet GameDataStore::spikes;
GameDataStore::FrameSets GameDataStore::plastics;
GameDataStore::FrameSets GameDataStore::buttons;
GameDataStore::FrameSets GameDataStore::cursors;
GameDataStore::FrameSets GameDataStore::electros;
GameDataStore::FrameSet GameDataStore::separateParticle;
GameDataStore::FrameSet GameDataStore::portalField;

const raster::GlowFilter GameDataStore::selectFilter{0xFFFFFF, 1, 2, 2, 10, 3, false, false};

namespace {

using Frames = std::vector<std::shared_ptr<raster::Bitmap>>;
using Offsets = std::vector<raster::IntPoint>;
using FrameSet = GameDataStore::FrameSet;

// The scale that brings the cursor art to the 32-pixel cursor size.
constexpr double CURSOR_SCALE = 32 / 43.3;

// Takes over both lists. The set's constructor throws if their lengths differ or a frame is null,
// so a bad capture fails here and not when it is drawn.
FrameSet makeSet(Frames frames, Offsets offsets) {
    return std::make_shared<const BitmapdataFrameSet>(std::move(frames), std::move(offsets));
}

// The capture kinds of the table, each of a fresh instance (or of what the step prepared).
class Capture {
  public:
    explicit Capture(const art::Library& library) : library_(library) {}

    std::shared_ptr<display::MovieClip> clip(const std::string& name) const {
        return library_.createClip(name);
    }
    std::shared_ptr<display::Sprite> sprite(const std::string& name) const {
        return library_.createSprite(name);
    }

    // One still picture, not wrapped.
    static void addPicture(Frames& frames, Offsets& offsets,
                           const std::shared_ptr<display::DisplayObject>& object, bool trim, int pad) {
        // One frame and one offset are pushed together, which keeps the lists equally long.
        // Calling this again after posing the object anew builds an animation frame by frame.
        raster::IntPoint offset;
        frames.push_back(BDUtils::getBitmapdataBySprite(object, &offset, trim, pad));
        offsets.push_back(offset);
    }
    // Takes an object the caller has already prepared, as candleSets() and glowingPicture() do;
    // the overload below starts from a new sprite instead.
    static FrameSet picture(const std::shared_ptr<display::DisplayObject>& object, bool trim, int pad) {
        Frames frames;
        Offsets offsets;
        addPicture(frames, offsets, object, trim, pad);
        return makeSet(std::move(frames), std::move(offsets));
    }
    FrameSet picture(const std::string& name, bool trim, int pad) const {
        return picture(sprite(name), trim, pad);
    }

    static FrameSet frames(const std::shared_ptr<display::MovieClip>& clip, bool trim) {
        Offsets offsets;
        auto frames = BDUtils::getBitmapdataByFrames(clip, offsets, trim);
        return makeSet(std::move(frames), std::move(offsets));
    }
    FrameSet frames(const std::string& name, bool trim) const { return frames(clip(name), trim); }

    // The callers pass a child found somewhere below root: directly, as in childFramesOfChild0(),
    // or several levels down, as for the electricity capture.
    static FrameSet childFrames(const std::shared_ptr<display::DisplayObject>& root,
                                display::MovieClip& child, bool trim, int pad, bool nested = false) {
        Offsets offsets;
        auto frames = BDUtils::getBitmapdataByFramesParent(root, child, offsets, trim, pad, nested);
        return makeSet(std::move(frames), std::move(offsets));
    }
    FrameSet childFramesOfChild0(const std::string& name, bool trim, int pad) const {
        auto root = clip(name);
        return childFrames(root, *ClipLookup::clipAt(*root, 0, name), trim, pad);
    }

  private:
    // Only a reference, so the copy of Capture stored in each piece is cheap, but the library must
    // outlive it.
    const art::Library& library_;
};

// Steps 1 and 2: one set per top-level frame, of child 0 scaled to 0.9, with nested stepping.
GameDataStore::FrameSets ropeStates(const Capture& c, const std::string& name) {
    auto root = c.clip(name);
    GameDataStore::FrameSets sets;
    // Timeline frames count from 1 and the sets from 0, so frame t becomes set t - 1.
    for (int t = 1; t <= root->totalFrames(); ++t) {
        root->gotoAndStop(t);
        // Looked up again after each move, since another frame may hold another child. The scale
        // is set and not multiplied, so a child that stays across frames remains at 0.9 and does
        // not shrink to 0.81.
        auto child = ClipLookup::clipAt(*root, 0, name + ", frame " + std::to_string(t));
        child->setScaleX(0.9);
        child->setScaleY(0.9);
        sets.push_back(Capture::childFrames(root, *child, false, 4, true));
    }
    return sets;
}

// Step 5: the two blade poses, without the field.
FrameSet propellerPoses(const Capture& c) {
    const std::string name = "PropellerSprite";
    auto root = c.clip(name);
    root->setFilters({GameDataStore::selectFilter});
    // Removed before the first capture, or the field would be part of both poses.
    root->removeChild(ClipLookup::childNamed(*root, "field", name).get());
    auto trans = ClipLookup::childNamed(*root, "trans", name);
    auto base = ClipLookup::clipNamed(*trans, "base", name + ".trans");
    // Both poses are required, so a base with fewer than two frames is refused before anything is
    // captured.
    ClipLookup::atLeastFrames(*base, 2, name + ".trans.base");
    Frames frames;
    Offsets offsets;
    for (int k = 1; k <= 2; ++k) {
        // Only base is stepped, but root is captured, so each picture includes the glow set on
        // root.
        base->gotoAndStop(k);
        Capture::addPicture(frames, offsets, root, true, 3);
    }
    return makeSet(std::move(frames), std::move(offsets));
}

// Step 7: a second tile one tile length up, faded out by the soft mask.
FrameSet fadingWind(const Capture& c) {
    auto holder = std::make_shared<display::Sprite>();
    auto tile = c.clip("WindTile");
    // Up is negative y. The shift is on the tile alone: tile and mask are separate children of the
    // holder, so the mask stays where it is while the tile moves beneath it.
    tile->setY(-150);
    auto mask = c.sprite("PropellerMaskAlpha");
    holder->addChild(tile);
    holder->addChild(mask);
    tile->setMask(mask);
    // The frames come from the tile's child 0, but the holder is the root handed over, since it
    // contains both the tile and its mask.
    return Capture::childFrames(holder, *ClipLookup::clipAt(*tile, 0, "WindTile"), true, 4);
}

// Steps 8 and 9: the unlit candle, then the lit one with its flame and glow stepped together.
GameDataStore::FrameSets candleSets(const Capture& c) {
    const std::string name = "CandleSprite";
    auto candle = c.clip(name);
    ClipLookup::atLeastFrames(*candle, 2, name);
    // Captured before any gotoAndStop(), while the clip is still as created; this becomes set 0.
    GameDataStore::FrameSets sets{Capture::picture(candle, true, 3)};
    candle->gotoAndStop(2);
    // These lookups must follow the move to frame 2, as they ask for the children present on that
    // frame.
    auto fire = ClipLookup::clipNamed(*candle, "fire", name + ", frame 2");
    auto blink = ClipLookup::clipNamed(*candle, "blink", name + ", frame 2");
    // Both clips are stepped with the same k, so each needs 11 frames: picture 5 shows fire at 5
    // and blink at 5.
    ClipLookup::atLeastFrames(*fire, 11, name + ".fire");
    ClipLookup::atLeastFrames(*blink, 11, name + ".blink");
    Frames frames;
    Offsets offsets;
    for (int k = 1; k <= 11; ++k) {
        fire->gotoAndStop(k);
        blink->gotoAndStop(k);
        Capture::addPicture(frames, offsets, candle, true, 3);
    }
    sets.push_back(makeSet(std::move(frames), std::move(offsets)));
    return sets;
}

// Steps 11 and 12: the idle arrow, then the push, of one instance.
GameDataStore::FrameSets jumpSets(const Capture& c) {
    const std::string name = "JumpSprite";
    auto root = c.clip(name);
    root->setFilters({GameDataStore::selectFilter});
    auto main = ClipLookup::clipNamed(*root, "main", name);
    auto base = ClipLookup::childNamed(*main, "base", name + ".main");
    auto arrow = ClipLookup::clipNamed(*base, "arrow", name + ".main.base");
    // Both captures use one instance, so the state the first leaves carries into the second. The
    // order also puts the idle arrow at index 0 and the push at 1.
    GameDataStore::FrameSets sets{Capture::childFrames(root, *arrow, false, 4)};
    sets.push_back(Capture::childFrames(root, *main, false, 4));
    return sets;
}

// Makes a new sprite on each call, so the filter does not stay on an instance that another capture
// uses.
FrameSet glowingPicture(const Capture& c, const std::string& name, bool trim, int pad) {
    auto s = c.sprite(name);
    s->setFilters({GameDataStore::selectFilter});
    return Capture::picture(s, trim, pad);
}

} // namespace

// Each piece captures from instances of its own, so pieces may run on any thread and in any
// order; their filings run in the order of the table.
std::vector<GameDataStore::InitPiece> GameDataStore::initPieces(const art::Library& library) {
    using G = GameDataStore;
    std::vector<InitPiece> pieces;
    // Each piece owns a copy of Capture and of the lambda given here, so it does not refer to this
    // function's locals after the table is returned.
    auto add = [&](auto capture) {
        pieces.push_back([c = Capture(library), capture]() -> Filing { return capture(c); });
    };
    // Only builds the filing; nothing is appended until that runs. The member is static, so the
    // reference stays valid, while the captured sets are copied in and kept alive by the filing.
    auto sets = [](FrameSets& member, FrameSets made) {
        return [&member, made] { member.insert(member.end(), made.begin(), made.end()); };
    };
    // Assigns where sets() appends: a filing run twice still leaves one set here, while a list
    // would gain duplicates.
    auto set = [](FrameSet& member, FrameSet made) { return [&member, made] { member = made; }; };
    // The names are string literals, which live for the whole run, so the pieces may keep the bare
    // pointer.
    for (const char* name : {"RopeSprite", "RopeNodeSprite"})
        add([name](const Capture& c) -> Filing {
            // ropeStates() runs when the piece does; only the push is left to the filing. It adds
            // one entry per symbol, holding all its states, not one entry per state.
            return [made = ropeStates(c, name)] { G::ropeBurn.push_back(made); };
        });
    for (const char* name : {"MetalChainRect", "MetalChainRect2"})
        add([=](const Capture& c) { return sets(G::metalRopes, {c.picture(name, false, 0)}); });
    add([=](const Capture& c) { return set(G::explosion, c.frames("ExplosionSprite", false)); });
    add([=](const Capture& c) { return set(G::propeller, propellerPoses(c)); });
    add([=](const Capture& c) { return sets(G::winds, {c.childFramesOfChild0("WindTile", false, 4)}); });
    // Must stay after the plain tile, as its place in the table makes it winds[1].
    add([=](const Capture& c) { return sets(G::winds, {fadingWind(c)}); });
    add([=](const Capture& c) { return sets(G::candles, candleSets(c)); });
    add([=](const Capture& c) { return set(G::elastic, c.childFramesOfChild0("JumpBlockSprite", false, 4)); });
    add([=](const Capture& c) { return sets(G::jump, jumpSets(c)); });
    // Base and field alternate to give the index 2 t for a base and 2 t + 1 for a field:
    // MagnetBlueField, of type 1, lands at 3.
    for (const char* name : {"MagnetRedBase", "MagnetRedField", "MagnetBlueBase", "MagnetBlueField"}) {
        // Chooses the kind of capture: a base is a still picture with the glow, a field is the
        // animation of child 0.
        const bool base = std::string(name).ends_with("Base");
        add([=](const Capture& c) {
            return sets(G::magnets,
                        {base ? glowingPicture(c, name, false, 3) : c.childFramesOfChild0(name, false, 2)});
        });
    }
    // The position in this list sets the index, not the digit in the name: MetalBox2Sprite is 0,
    // MetalBox1Sprite is 1 and FireBlock1 is 9.
    for (const char* name : {"MetalBox2Sprite", "MetalBox1Sprite", "MetalCircleSprite", "MetalTriangleSprite",
                             "MetalTriangle2Sprite", "MetalBlockSprite", "MetalWideBlockSprite", "MetalBox",
                             "MetalBoxLarge", "FireBlock1"})
        add([=](const Capture& c) { return sets(G::metals, {c.picture(name, true, 0)}); });
    add([=](const Capture& c) { return set(G::spikes, c.picture("SpikesSprite", true, 0)); });
    for (const char* name :
         {"Plastic60Sprite", "Plastic90Sprite", "Plastic180Sprite", "Plastic240Sprite", "Plastic110Sprite"})
        add([=](const Capture& c) { return sets(G::plastics, {glowingPicture(c, name, true, 3)}); });
    // Follows the five plastics, so it gets index 5. Unlike them it is captured without the glow.
    add([=](const Capture& c) { return sets(G::plastics, {c.picture("WheelSprite", true, 3)}); });
    for (const char* name : {"ButtonRedSprite", "ButtonGreenSprite"})
        add([=](const Capture& c) { return sets(G::buttons, {c.frames(name, false)}); });
    // One piece makes all three cursors, so a single filing stores them together and can check the
    // last.
    add([](const Capture& c) -> Filing {
        FrameSets made;
        for (const char* name : {"CursorStaticSprite", "CursorGrabSprite", "CursorFistSprite"}) {
            auto cursor = c.clip(name);
            cursor->setScaleX(CURSOR_SCALE);
            cursor->setScaleY(CURSOR_SCALE);
            made.push_back(Capture::frames(cursor, false));
        }
        // The sets are stored before the check, so they are in the list even when it throws.
        // back() is the fist, the last name in the loop: 11 frames pass, 10 raise the error, which
        // comes from the filing and not from the capture.
        return [made] {
            G::cursors.insert(G::cursors.end(), made.begin(), made.end());
            if (made.back()->totalFrames() < 11)
                throw ArtError("CursorFistSprite has " + std::to_string(made.back()->totalFrames()) +
                               " frames, needs at least 11");
        };
    });
    add([=](const Capture& c) {
        auto root = c.clip("LightingSprite");
        // ball is looked up inside child 0, yet root is what gets captured. This piece comes
        // before the electricity one, which gives it index 0 in electros.
        auto ball = ClipLookup::clipNamed(*ClipLookup::childAt(*root, 0, "LightingSprite"), "ball",
                                          "LightingSprite child 0");
        return sets(G::electros, {Capture::childFrames(root, *ball, false, 0)});
    });
    add([=](const Capture& c) {
        const std::string name = "ElectricitySprite";
        auto root = c.clip(name);
        // Three nested levels share the name sprite; the dotted path given to each lookup tells
        // them apart.
        auto outer = ClipLookup::childNamed(*root, "sprite", name);
        auto middle = ClipLookup::childNamed(*outer, "sprite", name + ".sprite");
        auto inner = ClipLookup::clipNamed(*middle, "sprite", name + ".sprite.sprite");
        return sets(G::electros, {Capture::childFrames(root, *inner, false, 16)});
    });
    add([=](const Capture& c) { return set(G::separateParticle, c.frames("SeparateParticleSprite", true)); });
    add([=](const Capture& c) { return set(G::portalField, c.frames("PortalFieldAnimation", false)); });
    return pieces;
}

void GameDataStore::initBds() {
    initBds(art::Library::instance());
}

void GameDataStore::initBds(const art::Library& library) {
    // Each filing runs straight after its piece, so if a later piece throws, the earlier results
    // are already stored. A second call without clear() appends to the lists again and leaves the
    // old entries at their indexes.
    for (const auto& piece : initPieces(library))
        piece()();
}

// Written out separately from the table in initPieces(), so a symbol added there must be added
// here too. One used by two captures, such as WindTile, appears once, at its first use.
std::vector<std::string> GameDataStore::symbolNames() {
    return {"RopeSprite",
            "RopeNodeSprite",
            "MetalChainRect",
            "MetalChainRect2",
            "ExplosionSprite",
            "PropellerSprite",
            "WindTile",
            "PropellerMaskAlpha",
            "CandleSprite",
            "JumpBlockSprite",
            "JumpSprite",
            "MagnetRedBase",
            "MagnetRedField",
            "MagnetBlueBase",
            "MagnetBlueField",
            "MetalBox2Sprite",
            "MetalBox1Sprite",
            "MetalCircleSprite",
            "MetalTriangleSprite",
            "MetalTriangle2Sprite",
            "MetalBlockSprite",
            "MetalWideBlockSprite",
            "MetalBox",
            "MetalBoxLarge",
            "FireBlock1",
            "SpikesSprite",
            "Plastic60Sprite",
            "Plastic90Sprite",
            "Plastic180Sprite",
            "Plastic240Sprite",
            "Plastic110Sprite",
            "WheelSprite",
            "ButtonRedSprite",
            "ButtonGreenSprite",
            "CursorStaticSprite",
            "CursorGrabSprite",
            "CursorFistSprite",
            "LightingSprite",
            "ElectricitySprite",
            "SeparateParticleSprite",
            "PortalFieldAnimation"};
}

GameDataStore::FrameSet GameDataStore::setAt(const FrameSets& sets, std::size_t i) {
    // Built once, on the first call, and then shared. It answers both for an index past the end
    // and for a null entry, so the caller gets a set it can query: totalFrames() is 0, and
    // getFrame(0) throws.
    static const FrameSet none = std::make_shared<const BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{},
                                                                            std::vector<raster::IntPoint>{});
    return i < sets.size() && sets[i] ? sets[i] : none;
}

// Releases only the cache's own references; a set that someone else still holds lives on. Lists
// become empty, but the single sets become null, so they must be filled again before they are
// dereferenced.
void GameDataStore::clear() {
    monsters.clear();
    woods.clear();
    fireParticle.clear();
    portals.clear();
    decorations.clear();
    ropeBurn.clear();
    metalRopes.clear();
    explosion.reset();
    propeller.reset();
    winds.clear();
    candles.clear();
    elastic.reset();
    jump.clear();
    magnets.clear();
    metals.clear();
    spikes.reset();
    plastics.clear();
    buttons.clear();
    cursors.clear();
    electros.clear();
    separateParticle.reset();
    portalField.reset();
}
