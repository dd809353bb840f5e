/*
 * Turns the text of a level file into a checked, immutable object, or into an error message that
 * starts with the file's name. Reading hands the text to parsing, which tests the XML, the index
 * and the root element in that order. An object therefore exists only if its chosen level does,
 * which the unchecked dereference in level() relies on.
 */
#include "LevelFile.h"

#include "engine/GameConst.h"
#include "platform/system/RegularFile.h"
#include "platform/xml/ParseError.h"
#include "platform/xml/Parser.h"

#include <exception>

LevelFile::Result LevelFile::read(const std::string& path, std::optional<int> levelIndex) {
    sys::RegularFileText text = sys::readRegularFile(path, MAX_BYTES, "the level file");
    if (!text.error.empty()) return {nullptr, path + ": " + text.error};
    return parse(text.text, levelIndex, path);
}

LevelFile::Result LevelFile::parse(const std::string& text, std::optional<int> levelIndex, const std::string& name) {
    auto fail = [&](const std::string& message) { return Result{nullptr, name + ": " + message}; };
    std::optional<xml::Element> document;
    try {
        document = xml::Parser::parse(text);
    } catch (const xml::ParseError& e) {
        return fail(e.what());
    }
    const int index = levelIndex.value_or(0);
    if (index < 0 || index >= GameConst::numberOfLevels)
        return fail("level index " + std::to_string(index) + " is not one of the game's levels (0 to " +
                    std::to_string(GameConst::numberOfLevels - 1) + ")");
    if (document->name() == "LEVELS") {
        const std::size_t count = document->childrenNamed("LEVEL").size();
        // Indexes start at 0: a document of 3 levels accepts 0 to 2 and refuses 3.
        if (std::size_t(index) >= count)
            return fail("the document holds " + std::to_string(count) + " LEVEL elements; there is no level index " +
                        std::to_string(index));
    } else if (document->name() != "LEVEL") {
        return fail("the root element is " + document->name() + ", not LEVELS or LEVEL");
    }
    // The constructor is private, out of reach of make_shared, hence the plain new.
    return {std::shared_ptr<const LevelFile>(new LevelFile(std::move(*document), index)), ""};
}

const xml::Element* LevelFile::levelOf(int i) const {
    // The result points into the document held here and is valid only as long as this object.
    if (document_.name() == "LEVEL") return i == index_ ? &document_ : nullptr;
    const auto levels = document_.childrenNamed("LEVEL");
    return i >= 0 && std::size_t(i) < levels.size() ? levels[std::size_t(i)] : nullptr;
}
