#pragma once
#include "art/SymbolDefinition.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace display {
class MovieClip;
class SimpleButton;
class Sprite;
struct Timeline;
} // namespace display

namespace art {

// Raised for a linkage name the library does not hold, or one of another kind than asked for.
// Names can come from a pasted level, so callers catch this and report it; the name is never
// used as a path.
class UnknownSymbol : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The one table of every art symbol and sound that the code creates by linkage name.
//
// Instances refer back to the table for the symbols nested in them (made when a frame that places
// them is entered), so a Library must outlive the clips it made; Library::instance() lives for the
// whole run. Once filled, the table may make instances and sounds on several threads at once (each
// instance is then used by one thread at a time).
class Library {
  public:
    // The table of the run, filled on first use with every symbol of the asset library.
    static Library& instance();

    Library();
    Library(Library&&) noexcept = default;
    Library& operator=(Library&&) noexcept = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    // Adds a definition; a name already present is a programming error (std::logic_error).
    void add(SymbolDefinition definition);
    void addAll(std::vector<SymbolDefinition> definitions);

    bool has(const std::string& name) const { return find(name) != nullptr; }
    const SymbolDefinition* find(const std::string& name) const;
    // Throws UnknownSymbol when the name is missing.
    const SymbolDefinition& get(const std::string& name) const;
    std::vector<std::string> names() const;
    std::vector<std::string> names(SymbolKind kind) const;

    // A new instance of a clip (display::MovieClip), button (display::SimpleButton) or picture
    // (display::Sprite) symbol. Throws UnknownSymbol for a name that is missing or names a sound,
    // or when the symbol places a child the table lacks. A symbol nested in itself is a mistake of
    // the art and raises std::logic_error instead of recursing for ever.
    std::shared_ptr<display::DisplayObject> create(const std::string& name) const;
    // The same, of a given kind; a symbol of another kind throws UnknownSymbol.
    std::shared_ptr<display::MovieClip> createClip(const std::string& name) const;
    std::shared_ptr<display::SimpleButton> createButton(const std::string& name) const;
    // A clip or a picture: anything that is a container.
    std::shared_ptr<display::Sprite> createSprite(const std::string& name) const;

    // The PCM of a sound symbol, synthesised on first use and shared after (a caller asking while
    // another thread makes it waits for it). Throws UnknownSymbol, or the synthesiser's error.
    std::shared_ptr<const audio::Sound> sound(const std::string& name) const;
    // Synthesises every sound not made yet (start-up does this once).
    void makeAllSounds() const;

    // Mistakes in the table, one sentence each (empty when there are none): references to missing
    // symbols or to sounds, symbols nested in themselves, frame counts and spans out of range,
    // layers that draw nothing, buttons without looks, sounds without a recipe.
    std::vector<std::string> check() const;

  private:
    struct Core;
    static std::shared_ptr<display::DisplayObject> make(const std::shared_ptr<Core>& core,
                                                        const std::string& name);
    static std::shared_ptr<display::DisplayObject> makePicture(const std::shared_ptr<Core>& core,
                                                               const SymbolDefinition& d);
    static std::shared_ptr<display::DisplayObject> makeButton(const std::shared_ptr<Core>& core,
                                                              const SymbolDefinition& d);
    static std::shared_ptr<const display::Timeline> timelineOf(const std::shared_ptr<Core>& core,
                                                               const SymbolDefinition& d);

    std::shared_ptr<Core> core_;
};

// The definitions of the asset library, grouped by the file that draws or composes them;
// each group is registered by Library::instance().
std::vector<SymbolDefinition> soundSymbols();
std::vector<SymbolDefinition> characterSymbols();
std::vector<SymbolDefinition> objectSymbols();
std::vector<SymbolDefinition> scenerySymbols();
std::vector<SymbolDefinition> screenSymbols();
std::vector<SymbolDefinition> exampleSymbols();

} // namespace art
