#pragma once
#include "art/SymbolDefinition.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

// Raised for a linkage name the library does not hold, or one of another kind than asked for.
// Names can come from a pasted level, so callers catch this and report it; the name is never
// used as a path.
class UnknownSymbol : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The one table of every art symbol and sound that the code creates by linkage name.
class Library {
  public:
    // The table of the run, filled on first use with every symbol of the asset library.
    static Library& instance();

    Library() = default;
    // Adds a definition; a name already present is a programming error (std::logic_error).
    void add(SymbolDefinition definition);
    void addAll(std::vector<SymbolDefinition> definitions);

    bool has(const std::string& name) const { return symbols_.count(name) != 0; }
    const SymbolDefinition* find(const std::string& name) const;
    // Throws UnknownSymbol when the name is missing.
    const SymbolDefinition& get(const std::string& name) const;
    std::vector<std::string> names() const;
    std::vector<std::string> names(SymbolKind kind) const;

    // A new instance of a clip, button or picture symbol. Throws UnknownSymbol.
    std::shared_ptr<display::DisplayObject> create(const std::string& name) const;

    // The PCM of a sound symbol, synthesised on first use and shared after. Throws UnknownSymbol.
    std::shared_ptr<const audio::Sound> sound(const std::string& name) const;
    // Synthesises every sound not made yet (start-up does this once).
    void makeAllSounds() const;

  private:
    std::map<std::string, SymbolDefinition> symbols_;
    mutable std::map<std::string, std::shared_ptr<const audio::Sound>> sounds_;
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
