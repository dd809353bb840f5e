#pragma once
#include "platform/xml/Element.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// A level to start the game in, read from a file the player names (--level-file): a LEVELS
// document, whose LEVEL of index N is played, or a single LEVEL element, played as level index N.
class LevelFile {
  public:
    static constexpr std::size_t MAX_BYTES = 16 << 20;

    struct Result {
        std::shared_ptr<const LevelFile> file;
        std::string error; // names the file; empty when the level can be played
    };

    // Refused: a file that cannot be read as a small regular file, text that is not an XML document,
    // a root other than LEVELS or LEVEL, an index outside the game's levels or the document's.
    static Result read(const std::string& path, std::optional<int> levelIndex);
    static Result parse(const std::string& text, std::optional<int> levelIndex, const std::string& name);

    // The level index played.
    int index() const { return index_; }
    // The LEVEL element of level index i from this file, or none when the file does not hold it (a
    // LEVELS document that is shorter, a single LEVEL of another index).
    const xml::Element* levelOf(int i) const;
    const xml::Element& level() const { return *levelOf(index_); }

  private:
    LevelFile(xml::Element document, int index) : document_(std::move(document)), index_(index) {}

    xml::Element document_;
    int index_;
};
