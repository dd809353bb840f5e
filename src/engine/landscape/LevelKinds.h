#pragma once
#include "engine/landscape/LevelPass.h"
#include "engine/level/LevelVocabulary.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class LevelBuild;

namespace xml {
class Element;
}

// Which remembered looks a kind's elements draw from (Level::levelMonsters, Level::levelProfessors).
enum class LevelLooks { None, Monsters, Professors };

// What the level reader knows of one element kind of the level XML: its description in the level
// vocabulary, its pass in the reader's fixed order of kinds, what it builds, and the few facts the
// reader needs before anything is built (to refuse a level whose references cannot work) and after
// (the level's monsters and liquid). A kind registers itself in its own source file:
//
//   // src/engine/foo/FooKind.cpp
//   namespace {
//   const LevelKinds::Entry entry{{
//       .pass = LevelPass::CANDLE,
//       .vocabulary = {.element = "CANDLE",
//                      .attributes = {{.name = "angle", .min = -3600, .max = 3600}, ...}},
//       .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
//           return std::make_shared<CandleObject>(b.text(e, "id"), b.placedClip(e, "CandleTouchSprite"),
//                                                 b.number(e, "scaleX"));
//       },
//   }};
//   }
//
// The reader validates every element against the vocabulary before it builds anything, so a build
// reads sound values only (b.number, b.flag, b.text). The object it returns joins the level's object
// list; objects it makes on the way (rope links) join the list themselves, before it.
struct LevelKind {
    using Build = std::function<std::shared_ptr<GameObject>(LevelBuild& build, const xml::Element& element)>;
    // Faults of an element beyond its attribute values (children, sizes against each other), each a
    // message that starts with `who`, the element as the reader names it.
    using Check = std::function<void(const xml::Element& element, const std::string& who,
                                     std::vector<std::string>& faults)>;
    using Accepts = std::function<bool(const xml::Element& element)>;

    LevelPass pass{};
    // The element's own description; its name is the element that the pass reads (LEVEL_PASSES),
    // or one the reader reads in the same pass (MASK_DECO in the terrain pass).
    LevelVocabulary::Kind vocabulary{};
    // Descriptions of the child elements it reads (FIXTURE of DBLOCK, NODE of ROPE).
    std::vector<LevelVocabulary::Kind> children{};
    // What an element builds; none for kinds that the reader handles itself or that a Factory
    // builds. An element that nothing builds is skipped, with one message for its kind.
    Build build{};
    // Which elements `build` takes (none: every element); the others wait for a Factory.
    Accepts builds{};
    Check check{};
    // Whether an element makes an object (none: every element does). An element that makes none
    // (an unknown block code) leaves its id to the ground.
    Accepts makesObject{};
    // The object's body is static for good (terrain): a joint between two such ends, or between
    // one and the ground, is refused.
    bool staticBody = false;
    // Two objects of such kinds welded to each other become one body (blocks).
    bool weldMerges = false;
    // Looks drawn without repeat from 0 to looks - 1, remembered per level index; an element beyond
    // the last look is skipped (makes nothing). The build reads its look with LevelBuild::look().
    int looks = 0;
    LevelLooks remembered = LevelLooks::None;
    // The objects are the level's monsters (Level::monsters, monstersToFeed).
    bool monster = false;
    // The attribute whose number each built object adds to the level's total liquid.
    std::string_view liquid{};
};

// The registry of element kinds that the level reader, the editor's loader, the validator and the
// fuzz target share. Entries live as long as their registration object: a source file's static
// entry for the whole run, a test's stand-in for its scope (it hides a real kind of the same pass
// meanwhile).
class LevelKinds {
  public:
    LevelKinds() = delete;

    // Registers a kind (and its vocabulary) for the object's lifetime.
    class Entry {
      public:
        explicit Entry(LevelKind kind);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();
        const LevelKind& kind() const { return kind_; }

      private:
        LevelKind kind_;
        LevelVocabulary::Registration vocabulary_;
        std::vector<std::unique_ptr<LevelVocabulary::Registration>> children_;
    };

    // Registers a further build for the elements of a pass that `accepts` takes (the wooden blocks
    // among GAME_BLOCK), tried before the kind's own build. Such elements make objects.
    class Factory {
      public:
        Factory(LevelPass pass, LevelKind::Accepts accepts, LevelKind::Build build);
        Factory(const Factory&) = delete;
        Factory& operator=(const Factory&) = delete;
        ~Factory();

        LevelPass pass{};
        LevelKind::Accepts accepts;
        LevelKind::Build build;
    };

    // The kind registered for an element name, or none.
    static const LevelKind* find(std::string_view element);
    // What builds the element: the latest Factory that accepts it, else its kind's build; none when
    // nothing does.
    static const LevelKind::Build* builderFor(const xml::Element& element);
    // Whether the element makes a world object that ids can find.
    static bool makesObject(const xml::Element& element);
    // Whether the element is of a pass that makes objects but nothing builds it yet.
    static bool isUnbuilt(const xml::Element& element);
};
