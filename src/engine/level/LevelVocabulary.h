#pragma once
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace xml {
class Element;
}

// The one description of the level XML: for each element kind, the attributes it carries, each with
// its type, what it reads as when absent, the bounds of a sound value and whether the editor writes
// it. The level reader's validation and defaults, the editor's loader and writer, the validator tool
// and the fuzz target all read this table, so each kind is described once. Attributes the table does
// not list are ignored wherever they appear, as are elements of kinds it does not hold.
//
// The table holds the LEVEL element itself and every kind that is registered (Registration): each
// element kind of the level reader registers its description in its own source file (see
// engine/landscape/LevelKinds.h), so adding a kind edits no central list.
//
//   const LevelVocabulary::Kind& level = LevelVocabulary::kind("LEVEL");
//   double star3 = level["star3"].number(element);   // 15 when absent; LevelXmlError when unsound
class LevelVocabulary {
  public:
    enum class Type {
        Number, // a decimal text, read as a 64-bit real
        Flag,   // exactly "true" is true; any other text, or none, is false
        Text,   // ids, art names and codes, compared exactly
    };

    struct Attribute {
        std::string_view name;
        Type type = Type::Number;
        // What a number reads as when the attribute is absent (a flag reads false, a text empty).
        double fallback = 0;
        // The bounds, inclusive, of a sound number.
        double min = -std::numeric_limits<double>::max();
        double max = std::numeric_limits<double>::max();
        // A sound number is a whole number (counts).
        bool whole = false;
        // An empty value reads as the fallback, as an absent one does; otherwise it reads as 0.
        bool emptyIsAbsent = false;
        // Texts: when not empty, the value (the empty text when absent) must be one of these.
        std::vector<std::string_view> choices{};
        // Texts: the value must be the linkage name of a clip or picture of the art library.
        bool art = false;
        // Whether the editor writes it.
        bool written = true;

        // The number in `element`: the fallback when absent; LevelXmlError, naming the element, the
        // attribute and the text, when the text is not a number or the number is out of bounds.
        double number(const xml::Element& element) const;
        bool flag(const xml::Element& element) const;
        // The text; LevelXmlError when it is not one of the choices or names no art.
        std::string text(const xml::Element& element) const;
        // What is wrong with the value in `element`, the element called `who` (default: its name
        // and id); empty when the value is sound or, for a number, absent.
        std::string fault(const xml::Element& element, std::string_view who = {}) const;
    };

    struct Kind {
        std::string_view element{};
        // In the order the editor writes them.
        std::vector<Attribute> attributes{};

        // The attribute of that name; std::logic_error for a name the kind does not have, which is a
        // fault of the calling code, not of a document.
        const Attribute& operator[](std::string_view name) const;
        // Every fault of the element's own attributes, in table order; empty for a sound element.
        // `who` names the element in the messages (default: its name and id).
        std::vector<std::string> faults(const xml::Element& element, std::string_view who = {}) const;
    };

    // Puts a kind into the table for the registration's lifetime. A kind registered under a name
    // that is there already hides the earlier one until it goes (a test's stand-in).
    class Registration {
      public:
        explicit Registration(Kind kind);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
        const Kind& kind() const { return kind_; }

      private:
        Kind kind_;
    };

    LevelVocabulary() = delete;

    // Every kind the table describes, LEVEL first, then the registered kinds in registration order.
    static std::vector<const Kind*> kinds();
    // The kind of that element name, or none.
    static const Kind* find(std::string_view element);
    // The kind of that element name; std::logic_error when the table has none.
    static const Kind& kind(std::string_view element);
    // How messages name an element: its name, and its id when it has one ("GAME_BLOCK id=\"7\"").
    static std::string describe(const xml::Element& element);
};
