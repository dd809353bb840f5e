/*
 * Checks the text of a level catalogue against a table of expected contents and gathers the
 * breaches as messages, so that one run shows many of them. check() scans the raw text first, then
 * parses it and pairs each LEVEL with the table row at the same position. A LevelChecker made for
 * that one level walks its elements, noting ids and the references of ropes and joints, and
 * afterwards resolves the references and compares the totals. A document that cannot be parsed
 * ends the check early, with the faults found until then. The wording of the messages matters too:
 * check() picks out the star time faults of an empty level by how they begin.
 */
#include "engine/level/CatalogueCheck.h"

#include "art/Library.h"
#include "engine/landscape/LevelCheck.h"
#include "engine/landscape/LevelPass.h"
#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

using Element = xml::Element;

// The levels of the catalogue.
constexpr std::size_t LEVEL_COUNT = 35;

// The `sprite` each element may carry. Edging and pipes are created by their linkage name, so their
// art must also exist in the library.
const std::map<std::string, std::set<std::string>, std::less<>>& spriteNames() {
    // Built by the lambda on the first call and shared by later ones, since the numbered names
    // below need loops that a plain initializer list cannot hold.
    static const std::map<std::string, std::set<std::string>, std::less<>> names = [] {
        std::map<std::string, std::set<std::string>, std::less<>> n{
            {"DBLOCK", {"MovieClip"}},
            {"BARREL", {"MonsterSprite1"}},
            {"WATER", {"ProfessorStaySprite"}},
            {"CANNON", {"CannonSpritee"}},
            {"WATER_BLOCK", {"WaterBlockSprite"}},
            {"CANDLE", {"CandleSprite"}},
            {"JUMP", {"JumpSprite", "JumpBlockSprite"}},
            {"PROPELLER", {"PropellerSprite"}},
            {"MAGNET", {"MagnetRedBase", "MagnetBlueBase"}},
            {"BUTTON", {"ButtonRedSprite", "ButtonGreenSprite"}},
            {"PIPE", {"PipeSprite2"}},
            {"SPIKES", {"SpikesSprite"}},
            {"DYNAMITE", {"FireBlock1"}},
            {"BOX_METAL", {"MetalBoxLarge"}},
            {"GAME_BLOCK", {}},
            {"MASK_DECO", {}},
            {"DECORATION", {}},
        };
        // Gives MaskBlock1 to MaskBlock7, and the next two loops MaskAngle1 to MaskAngle4 and
        // DecoSprite1 to DecoSprite14. GAME_BLOCK keeps its empty set, because sprite() decides
        // that element by BLOCK_SPRITES before it looks at this set.
        for (int i = 1; i <= 7; ++i)
            n["MASK_DECO"].insert("MaskBlock" + std::to_string(i));
        for (int i = 1; i <= 4; ++i)
            n["MASK_DECO"].insert("MaskAngle" + std::to_string(i));
        for (int i = 1; i <= 14; ++i)
            n["DECORATION"].insert("DecoSprite" + std::to_string(i));
        return n;
    }();
    return names;
}

// The block types of the catalogue, each with its one art name.
const std::map<std::string, std::string, std::less<>> BLOCK_SPRITES{
    {"METAL_BLOCK1", "MetalBox2Sprite"},     {"METAL_BLOCK2", "MetalBox1Sprite"},
    {"METAL_BLOCK3", "MetalCircleSprite"},   {"METAL_BLOCK4", "MetalTriangleSprite"},
    {"METAL_BLOCK5", "MetalTriangle2Sprite"}, {"METAL_BLOCK6", "MetalBlockSprite"},
    {"METAL_BLOCK7", "MetalWideBlockSprite"}, {"PLASTIC_BLOCK2", "Plastic90Sprite"},
    {"PLASTIC_BLOCK3", "Plastic180Sprite"},  {"PLASTIC_BLOCK4", "Plastic240Sprite"},
    {"PLASTIC_BLOCK5", "Plastic110Sprite"},  {"WHEEL", "WheelSprite"},
    {"WOOD1", "WoodRectSprite"},             {"WOOD2", "WoodRectLargeSprite"},
    {"WOOD3", "WoodCircleSprite"},           {"WOOD4", "WoodenBoxSprite"},
};

// Elements without an id; every other element of a level carries one.
const std::set<std::string, std::less<>> WITHOUT_ID{"ROPE", "JOINT"};
// Attributes that hold texts; every other attribute holds a number.
const std::set<std::string, std::less<>> TEXTS{"id", "sprite", "type", "object1", "object2", "platforms",
                                               "isFire", "drag", "motor"};
// These names stand in TEXTS as well. values() asks for FLAGS first, so they get the true or false
// test, while the rest of TEXTS passes it without a test of form.
const std::set<std::string, std::less<>> FLAGS{"isFire", "drag", "motor"};
// Numbers that are whole everywhere in the catalogue.
const std::set<std::string, std::less<>> WHOLE{"star3", "star1", "amount", "angle", "angle1", "angle2",
                                               "mainAngle", "sections", "distance", "radius"};
const std::set<std::string, std::less<>> JOINT_TYPES{"RJOINT", "WJOINT", "MOTOR"};
const std::set<std::string, std::less<>> ROPE_TYPES{"FIRE", "METAL", "METAL2"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-?[0-9]+(.[0-9]{1,16})?"
bool isDecimal(const std::string& s) {
    // Steps over one leading minus. The digits are then counted from intStart, so that "-" alone,
    // "" and ".5" fail for want of a whole part.
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == intStart) return false;
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    // Moves past the point before counting. "5." leaves no fraction digits and fails, "-0.25" has
    // two and passes, and "1.5e3" stops at the e before the end and fails.
    const std::size_t fracStart = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::size_t fracDigits = i - fracStart;
    return i == s.size() && fracDigits >= 1 && fracDigits <= 16;
}
// "0" or a whole number without leading zeros
bool isId(const std::string& s) {
    // The test for empty comes first because all_of is true for an empty range, and s[0] below
    // needs a character. "0" and "12" pass, "012" and "-1" do not.
    if (s.empty() || !std::all_of(s.begin(), s.end(), isDigit)) return false;
    return s == "0" || s[0] != '0';
}

// Cuts long values to their first 40 bytes and adds dots, so that a broken attribute cannot flood
// a message.
std::string quoted(const std::string& s) {
    return "\"" + (s.size() > 40 ? s.substr(0, 40) + "..." : s) + "\"";
}

// Checks one level and is meant for a single run(): faults_, ids_ and refs_ only grow, so a second
// run would report the ids of the first as used twice. It keeps references to the level and the
// row, which must both outlive it.
class LevelChecker {
  public:
    LevelChecker(const Element& level, int index, const CatalogueTable::Row& row)
        : level_(level), index_(index), row_(row) {}

    // The loop over the children must come before references(), since element() fills refs_
    // through rope() and joint(). The steps do not stop each other: a level with a bad element
    // still has its totals compared, so one mistake can show up as several faults.
    std::vector<std::string> run() {
        starTimes();
        for (const Element& e : level_.children())
            element(e);
        references();
        counts();
        tutorial();
        for (const std::string& f : LevelCheck::faults(level_))
            fault("the level reader refuses it: " + f);
        return faults_;
    }

  private:
    void fault(const std::string& what) { faults_.push_back(what); }
    // Names an element for a message. The id may be missing, because values() reports on an
    // element before element() has looked for its id.
    static std::string who(const Element& e) {
        const std::string* id = e.find("id");
        return e.name() + (id ? " id=" + quoted(*id) : "");
    }
    int count(std::string_view name) const { return static_cast<int>(level_.childrenNamed(name).size()); }
    int countSprite(std::string_view name, const std::string& sprite) const {
        int n = 0;
        for (const Element* e : level_.childrenNamed(name))
            n += e->text("sprite") == sprite;
        return n;
    }
    // Leaves out amounts that are not decimal, so that number() is not asked to read them.
    // values() has already reported such an amount, and the total then falls short of the row as
    // well.
    double sum(std::string_view name, std::string_view attribute) const {
        double s = 0;
        for (const Element* e : level_.childrenNamed(name))
            if (isDecimal(e->text(attribute))) s += e->number(attribute);
        return s;
    }

    // Each message from here starts with "star", "LEVEL" or "the star". check() keeps just the
    // faults with these openings for a level without elements, so a message reworded to start
    // otherwise would vanish there.
    void starTimes() {
        for (const Element::Attribute& a : level_.attributes())
            if (a.name != "star3" && a.name != "star1") fault("LEVEL carries " + a.name + ", it holds star3 and star1 only");
        if (!level_.has("star3") || !level_.has("star1")) {
            fault("LEVEL needs both star3 and star1");
            return;
        }
        values(level_);
        // values() has reported a malformed time already. Leaving here keeps the comparisons below
        // to numbers that can be read.
        if (!isDecimal(level_.text("star3")) || !isDecimal(level_.text("star1"))) return;
        const double star3 = level_.number("star3"), star1 = level_.number("star1");
        // Both ends are allowed and both occur in the table: 30 and 45 differ by 15, 30 and 65 by
        // 35.
        if (star1 - star3 < 15 || star1 - star3 > 35)
            fault("star1 - star3 is " + std::to_string(int(star1 - star3)) + ", it must be from 15 to 35");
        if (star3 != row_.star3 || star1 != row_.star1)
            fault("the star times are " + level_.text("star3") + " and " + level_.text("star1") + ", the level's are " +
                  std::to_string(row_.star3) + " and " + std::to_string(row_.star1));
    }

    // The number and text forms of every attribute.
    void values(const Element& e) {
        // The order of the branches decides the rule. The `type` of a PORTAL is a whole number, so
        // it must be caught before TEXTS lets other types through, and an attribute that no set
        // names must be a decimal number.
        for (const Element::Attribute& a : e.attributes()) {
            if (a.name == "id" || (e.name() == "PORTAL" && a.name == "type")) {
                if (!isId(a.value)) fault(who(e) + ": " + a.name + " " + quoted(a.value) + " is not a whole number of digits");
            } else if (FLAGS.count(a.name)) {
                if (a.value != "true" && a.value != "false")
                    fault(who(e) + ": " + a.name + " " + quoted(a.value) + " must be \"true\" or \"false\"");
            } else if (!TEXTS.count(a.name)) {
                // isDecimal() guards the two tests after it, which read the number. WHOLE looks at
                // the value and not the spelling, so "90.0" passes. The last test takes names that
                // begin with "angle", such as angle1, and leaves mainAngle without a range.
                if (!isDecimal(a.value))
                    fault(who(e) + ": " + a.name + " " + quoted(a.value) + " is not a decimal number");
                else if (WHOLE.count(a.name) && e.number(a.name) != std::floor(e.number(a.name)))
                    fault(who(e) + ": " + a.name + " " + quoted(a.value) + " must be a whole number");
                else if (a.name.rfind("angle", 0) == 0 && std::fabs(e.number(a.name)) > 180)
                    fault(who(e) + ": " + a.name + " " + quoted(a.value) + " must be from -180 to 180");
            }
        }
    }

    // Sends one child of the level through the general checks and then those of its kind. A new
    // element of the catalogue has to pass the name test here, and needs an entry in spriteNames()
    // if it carries a sprite.
    void element(const Element& e) {
        const std::string& name = e.name();
        const LevelPassInfo* pass = levelPassOf(name);
        const bool known = pass || name == "MASK_DECO" || name == "ROPE" || name == "JOINT";
        // These names are refused even where the reader has a pass for them. The return keeps
        // their ids and attributes out of the checks, though counts() still sees the element and
        // compares it with the row.
        if (!known || name == "BALL" || name == "BOX" || name == "BOX2" || name == "FIXEDRECT" || name == "ENVIRONMENT") {
            fault(name + ": not an element of the catalogue");
            return;
        }
        values(e);
        if (WITHOUT_ID.count(name)) {
            if (e.has("id")) fault(name + " carries an id, it must not");
        } else if (!e.has("id")) {
            // Tested before the insertion, so that elements without an id are not reported as
            // sharing one. Comparing ids as text is enough because isId() allows one spelling for
            // each number: "7" passes and "07" is a fault of its own.
            fault(name + " has no id");
        } else if (!ids_.insert(e.text("id")).second) {
            fault(who(e) + ": the id is used twice in the level");
        }
        // The children of these two are judged by terrain() and rope(), which know what they may
        // hold.
        if (name != "DBLOCK" && name != "ROPE" && !e.children().empty()) fault(who(e) + " holds child elements");
        sprite(e);
        needs(e);
        if (name == "DBLOCK") terrain(e);
        if (name == "ROPE") rope(e);
        if (name == "JOINT") joint(e);
    }

    // Three cases: a GAME_BLOCK has the one sprite its type prescribes, an element missing from
    // spriteNames() must carry none, and the others choose from their set. A WOOD1 block, for
    // example, must have WoodRectSprite, and the sprite of another block type is a fault.
    void sprite(const Element& e) {
        auto names = spriteNames().find(e.name());
        if (e.name() == "GAME_BLOCK") {
            auto block = BLOCK_SPRITES.find(e.text("type"));
            if (block == BLOCK_SPRITES.end())
                fault(who(e) + ": type " + quoted(e.text("type")) + " is not a block type of the catalogue");
            else if (e.text("sprite") != block->second)
                fault(who(e) + ": sprite " + quoted(e.text("sprite")) + " must be " + quoted(block->second));
            return;
        }
        if (names == spriteNames().end()) {
            if (e.has("sprite")) fault(who(e) + " carries a sprite, it must not");
            return;
        }
        const std::string s = e.text("sprite");
        // The library is asked only about a name that the set allows, so a wrong name gives one
        // fault and not two.
        if (!names->second.count(s)) {
            std::string allowed;
            for (const std::string& n : names->second)
                allowed += (allowed.empty() ? "" : ", ") + quoted(n);
            fault(who(e) + ": sprite " + quoted(s) + " must be one of " + allowed);
        } else if ((e.name() == "MASK_DECO" || e.name() == "PIPE") && !art::Library::instance().has(s)) {
            fault(who(e) + ": sprite " + quoted(s) + " names no art of the library");
        }
    }

    // The attributes each object needs, so that no default is ever taken, and the signs of scales.
    void needs(const Element& e) {
        // Only presence is tested with this list. The form of the values was checked by values(),
        // and the amounts are compared with the row in counts().
        static const std::map<std::string, std::vector<std::string>, std::less<>> needed{
            {"BARREL", {"amount"}},          {"WATER", {"amount", "scaleX"}},  {"CANNON", {"amount"}},
            {"PROPELLER", {"distance"}},     {"CANDLE", {"scaleX"}},          {"PIPE", {"scaleX"}},
            {"DYNAMITE", {"radius"}},        {"WATER_BLOCK", {"scaleX", "scaleY"}},
        };
        auto n = needed.find(e.name());
        if (n == needed.end()) return;
        for (const std::string& a : n->second)
            if (!e.has(a)) fault(who(e) + " needs " + a);
        // Compared as text, so "1.0" is refused although it equals 1. An absent scaleX was
        // reported just above and is not reported again.
        if ((e.name() == "WATER" || e.name() == "CANDLE" || e.name() == "PIPE") && e.has("scaleX") &&
            e.text("scaleX") != "1" && e.text("scaleX") != "-1")
            fault(who(e) + ": scaleX must be 1 or -1");
        // Zero is refused for both scales. The decimal tests come first so that number() meets
        // readable text only.
        if (e.name() == "WATER_BLOCK" && isDecimal(e.text("scaleX")) && isDecimal(e.text("scaleY")) &&
            (e.number("scaleX") <= 0 || e.number("scaleY") >= 0))
            fault(who(e) + ": scaleX must be above 0 and scaleY below 0");
    }

    void terrain(const Element& e) {
        if (e.text("type") != "STONE") fault(who(e) + ": type must be \"STONE\"");
        if (e.text("drag") != "false") fault(who(e) + ": drag must be \"false\"");
        const std::vector<const Element*> fixtures = e.childrenNamed("FIXTURE");
        // The two sizes together say that the one child is the FIXTURE. Without the second test, a
        // FIXTURE beside some other element would pass. The return protects fixtures[0] below from
        // an empty list.
        if (fixtures.size() != 1 || e.children().size() != 1) {
            fault(who(e) + " must hold exactly one FIXTURE and nothing else");
            return;
        }
        const Element& f = *fixtures[0];
        // element() runs values() on children of the level only, so the nested FIXTURE needs its
        // own call. rope() does the same for each NODE.
        values(f);
        if (!f.children().empty()) fault(who(e) + ": its FIXTURE holds child elements");
        // A missing offset or angle counts as "0". The comparison is by text, so "0.0" is a fault.
        if (f.text("x", "0") != "0" || f.text("y", "0") != "0" || f.text("angle", "0") != "0")
            fault(who(e) + ": its FIXTURE must be at offset (0, 0) and angle 0");
        // Also a comparison of texts: "120" and "120.0" are reported as different sizes.
        if (f.text("width") != e.text("width") || f.text("height") != e.text("height"))
            fault(who(e) + ": its FIXTURE must have the piece's own width and height");
    }

    void rope(const Element& e) {
        if (!ROPE_TYPES.count(e.text("type"))) fault("ROPE: type " + quoted(e.text("type")) + " must be FIRE, METAL or METAL2");
        const std::size_t nodes = e.childrenNamed("NODE").size();
        // The last comparison finds foreign children: three NODE and one other element give 3
        // against 4.
        if (nodes < 2 || nodes > 7 || nodes != e.children().size())
            fault("ROPE from " + quoted(e.text("object1")) + ": it must hold 2 to 7 NODE elements and nothing else");
        for (const Element& n : e.children()) {
            values(n);
            if (!n.children().empty()) fault("ROPE from " + quoted(e.text("object1")) + ": a NODE holds child elements");
        }
        // Stored and not looked up at once, because the rope may stand before its objects in the
        // document. The reference is kept even if the rope itself has faults.
        refs_.push_back({"ROPE", e.text("object1"), e.text("object2"), true});
    }

    void joint(const Element& e) {
        const std::string type = e.text("type");
        if (!JOINT_TYPES.count(type)) fault("JOINT: type " + quoted(type) + " must be RJOINT, WJOINT or MOTOR");
        // A MOTOR belongs to one object, so its reference is stored with `two` false and object2
        // empty. An unknown type takes the other branch and has both of its ends checked.
        if (type == "MOTOR") {
            if (e.has("object2")) fault("JOINT MOTOR of " + quoted(e.text("object1")) + " must have no object2");
            refs_.push_back({"JOINT", e.text("object1"), {}, false});
        } else {
            refs_.push_back({"JOINT", e.text("object1"), e.text("object2"), true});
        }
    }

    // Every reference names an object element of this level, never edging or a decoration.
    void references() {
        // Collected after all elements have been walked, which allows references to objects
        // further down. An id used twice keeps its first element, as emplace() does not replace;
        // the pointers stay good because the level is not changed here.
        std::map<std::string, const Element*, std::less<>> objects;
        for (const Element& e : level_.children()) {
            const LevelPassInfo* pass = levelPassOf(e.name());
            if (pass && pass->makesObject && e.has("id")) objects.emplace(e.text("id"), &e);
        }
        auto names = [&](const std::string& from, const std::string& id) {
            if (!objects.count(id)) fault(from + ": " + quoted(id) + " names no object of the level");
        };
        for (const Ref& r : refs_) {
            names(r.element, r.object1);
            if (r.two) {
                names(r.element, r.object2);
                // Asked only for pairs. For a MOTOR the second name is empty and means nothing.
                if (r.object1 == r.object2) fault(r.element + ": it joins " + quoted(r.object1) + " to itself");
            }
        }
        std::map<std::string, int, std::less<>> driven;
        for (const Element* b : level_.childrenNamed("BUTTON")) {
            std::string list = b->text("platforms");
            std::stringstream in(list);
            std::string id;
            if (list.empty()) fault(who(*b) + " drives no platform");
            // Splits at commas and trims nothing: "3,7" gives "3" and "7", but "3, 7" looks for "
            // 7" and reports it. An empty list gives no round of this loop, hence the separate
            // fault above it.
            while (std::getline(in, id, ',')) {
                auto o = objects.find(id);
                if (o == objects.end() || o->second->name() != "MOVE_PLATFORM")
                    fault(who(*b) + ": platforms " + quoted(id) + " names no MOVE_PLATFORM of the level");
                else
                    ++driven[id];
            }
        }
        // Looks from the platform's side, which the loop over buttons cannot do: a platform that
        // no button lists gets a fresh count of 0 from driven[] and is reported, as is one listed
        // by two buttons.
        for (const Element* p : level_.childrenNamed("MOVE_PLATFORM"))
            if (driven[p->text("id")] != 1)
                fault(who(*p) + " is driven by " + std::to_string(driven[p->text("id")]) + " buttons, it needs one");
    }

    void expect(const std::string& what, int have, int want) {
        if (have != want)
            fault(what + ": the level holds " + std::to_string(have) + ", its row " + std::to_string(want));
    }

    // Limits that hold for each level come first, then the exact figures of its row. A row outside
    // the limits could therefore never be met: one with 5 monsters would fail either way, so the
    // two must be changed together.
    void counts() {
        const int monsters = count("BARREL"), professors = count("WATER"), cannons = count("CANNON"),
                  blocks = count("WATER_BLOCK");
        if (monsters < 1 || monsters > 4) fault("a level holds 1 to 4 BARREL, this one " + std::to_string(monsters));
        if (professors > 2) fault("a level holds at most 2 WATER");
        if (cannons > 1) fault("a level holds at most 1 CANNON");
        if (blocks > 2) fault("a level holds at most 2 WATER_BLOCK");
        if (professors + cannons + blocks == 0) fault("the level has no liquid source");
        const int terrain = count("DBLOCK"), edging = count("MASK_DECO");
        if (terrain < 3 || terrain > 16) fault("a level holds 3 to 16 DBLOCK, this one " + std::to_string(terrain));
        if (edging < 8 || edging > 48) fault("a level holds 8 to 48 MASK_DECO, this one " + std::to_string(edging));
        expect("BARREL", monsters, row_.monsters);
        expect("the amount of BARREL", int(sum("BARREL", "amount")), row_.monsterAmount);
        expect("WATER", professors, row_.professors);
        expect("the amount of WATER", int(sum("WATER", "amount")), row_.professorAmount);
        int burning = 0;
        for (const Element* w : level_.childrenNamed("WATER"))
            burning += w->isTrue("isFire");
        // A burning row asks for exactly one burning WATER, not for all of them to burn.
        expect("burning WATER", burning, row_.burning ? 1 : 0);
        expect("CANNON", cannons, row_.cannons);
        expect("the amount of CANNON", int(sum("CANNON", "amount")), row_.cannonAmount);
        expect("WATER_BLOCK", blocks, row_.waterBlocks);
        // Every other object element, and ropes and joints by type.
        std::map<std::string, int> have;
        // Left out of the comparison with `others`: the first four have figures of their own in
        // the row, DBLOCK and MASK_DECO have the ranges above, and DECORATION may appear in any
        // number.
        static const std::set<std::string, std::less<>> counted{"BARREL", "WATER", "CANNON", "WATER_BLOCK",
                                                                 "DBLOCK", "MASK_DECO", "DECORATION"};
        for (const Element& e : level_.children()) {
            if (counted.count(e.name())) continue;
            ++have[e.name()];
            // Counts a rope or joint twice, under its name and under name and type, which matches
            // the keys CatalogueTable::row() makes. Four joints, one RJOINT and three WJOINT, give
            // JOINT 4, "JOINT RJOINT" 1 and "JOINT WJOINT" 3.
            if (e.name() == "ROPE" || e.name() == "JOINT") ++have[e.name() + " " + e.text("type")];
        }
        // The union of both sides, so that an element the row does not mention and one the level
        // lacks are both found. It also lets have[n] add zeros below without changing the set
        // being walked.
        std::set<std::string> names;
        for (const auto& [n, c] : have)
            names.insert(n);
        for (const auto& [n, c] : row_.others)
            names.insert(n);
        for (const std::string& n : names)
            expect(n, have[n], row_.others.count(n) ? row_.others.at(n) : 0);
    }

    // What the hints of the tutorial levels ask the player to use.
    void tutorial() {
        auto need = [&](bool ok, const std::string& what) {
            if (!ok) fault("its hints ask for " + what);
        };
        int plastic = 0;
        // The row gives only the total of GAME_BLOCK, so a level could meet it without a plastic
        // block. The types PLASTIC_BLOCK2 to PLASTIC_BLOCK5 share this beginning.
        for (const Element* b : level_.childrenNamed("GAME_BLOCK"))
            plastic += b->text("type").rfind("PLASTIC", 0) == 0;
        // Pushers and bouncy pads are both JUMP and differ by sprite. A row with JUMP 2 would
        // accept two pads, which is why the cases below count the sprites.
        const int pushers = countSprite("JUMP", "JumpSprite");
        // The index starts at 0 while messages count from 1, so case 10 is reported as level 11.
        // Moving a level in the catalogue means moving its case here as well.
        switch (index_) {
        case 0: need(count("WATER") >= 1, "a professor"); break;
        case 1: need(count("CANDLE") >= 1 && count("BARREL") == 1, "a candle and a single monster"); break;
        case 2: need(pushers >= 1 && countSprite("JUMP", "JumpBlockSprite") >= 1, "a pusher and a bouncy pad"); break;
        case 3: need(count("PROPELLER") >= 1 && count("WATER") >= 1, "a propeller and a professor"); break;
        case 5: need(count("MAGNET") >= 2, "two magnets"); break;
        case 6: need(plastic >= 1 && count("CANNON") >= 1, "a plastic block and a cannon"); break;
        case 8: need(count("CANDLE") >= 1 && pushers >= 2, "a candle and two pushers"); break;
        case 10:
            need(count("CANDLE") >= 1 && pushers >= 3 && count("PROPELLER") >= 1, "a candle, three pushers and a propeller");
            break;
        default: break;
        }
    }

    // What a rope or joint refers to, kept until the objects are known. object2 is read only when
    // `two` is set.
    struct Ref {
        std::string element, object1, object2;
        bool two;
    };

    const Element& level_;
    int index_;
    const CatalogueTable::Row& row_;
    std::vector<std::string> faults_;
    std::set<std::string> ids_;
    std::vector<Ref> refs_;
};

// Character data, sections, instructions and references: the document holds elements and
// attributes only. Whitespace between elements is allowed.
std::vector<std::string> textFaults(std::string_view text) {
    // A small scanner with three states: between tags, inside a tag, and inside a quoted value.
    // Quotes are followed so that a > within a value does not end the tag, and a value opened with
    // one kind of quote may contain the other.
    std::vector<std::string> faults;
    bool inTag = false;
    char quote = 0;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (quote) {
            if (c == quote) quote = 0;
            else if (c == '&') faults.push_back("line " + std::to_string(line) + ": a reference in an attribute value");
            continue;
        }
        if (inTag) {
            if (c == '"' || c == '\'') quote = c;
            else if (c == '>') inTag = false;
            continue;
        }
        if (c == '<') {
            const std::string_view rest = text.substr(i);
            // The longer openings are tested first, since a comment and a CDATA section also begin
            // with "<!" and would otherwise be called declarations.
            if (rest.substr(0, 4) == "<!--") faults.push_back("line " + std::to_string(line) + ": a comment");
            else if (rest.substr(0, 9) == "<![CDATA[") faults.push_back("line " + std::to_string(line) + ": a CDATA section");
            else if (rest.substr(0, 2) == "<?") faults.push_back("line " + std::to_string(line) + ": a processing instruction");
            else if (rest.substr(0, 2) == "<!") faults.push_back("line " + std::to_string(line) + ": a declaration");
            inTag = true;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            faults.push_back("line " + std::to_string(line) + ": text between elements");
            // Skips the rest of the run up to the next tag, so that a sentence gives one fault and
            // not one for each letter.
            while (i + 1 < text.size() && text[i + 1] != '<')
                ++i;
        }
        // Ten faults are enough to show what is wrong; a document full of text would otherwise
        // bury the faults of its levels.
        if (faults.size() >= 10) break;
    }
    return faults;
}

} // namespace

std::vector<std::string> CatalogueCheck::levelFaults(const xml::Element& level, int index, const CatalogueTable::Row& row) {
    return LevelChecker(level, index, row).run();
}

CatalogueCheck::Report CatalogueCheck::check(std::string_view text, const std::vector<CatalogueTable::Row>& table,
                                             bool complete) {
    Report report;
    // These faults do not stop the check. The text still goes to the parser, and the levels are
    // checked if it can be read.
    for (const std::string& f : textFaults(text))
        report.faults.push_back("the document: " + f);
    xml::Element root("LEVELS");
    try {
        root = xml::Parser::parse(text);
    } catch (const std::exception& e) {
        report.faults.push_back(std::string("the document cannot be read: ") + e.what());
        return report;
    }
    if (root.name() != "LEVELS" || !root.attributes().empty())
        report.faults.push_back("the document: its root must be LEVELS, without attributes");
    // A shorter table lowers the number expected: with three rows the document must hold three
    // levels.
    const std::size_t levels = std::min(table.size(), LEVEL_COUNT);
    if (root.children().size() != levels)
        report.faults.push_back("the document holds " + std::to_string(root.children().size()) + " levels, the catalogue " +
                                std::to_string(levels));
    // Goes on even when the number of levels is wrong. An element that is not a LEVEL still takes
    // up its position, so the levels after it keep their own rows.
    for (std::size_t i = 0; i < root.children().size(); ++i) {
        const xml::Element& level = root.children()[i];
        const std::string name = "level " + std::to_string(i + 1) + ": ";
        if (level.name() != "LEVEL") {
            report.faults.push_back(name + level.name() + " is not a LEVEL");
            continue;
        }
        // A level beyond the table has no row to be compared with; the wrong total was reported
        // above.
        if (i >= table.size()) continue;
        // An empty level would fail most of its counts, which says nothing new. The full check
        // still runs, but only the faults that concern the star times are passed on.
        if (level.children().empty()) {
            report.empty.push_back(static_cast<int>(i));
            if (complete) report.faults.push_back(name + "it holds nothing yet");
            // The star times hold for a level not designed yet as well.
            for (const std::string& f : levelFaults(level, static_cast<int>(i), table[i]))
                if (f.rfind("star", 0) == 0 || f.rfind("LEVEL", 0) == 0 || f.rfind("the star", 0) == 0)
                    report.faults.push_back(name + f);
            continue;
        }
        // Counted as designed because it holds elements, whether or not it has faults.
        report.designed.push_back(static_cast<int>(i));
        for (const std::string& f : levelFaults(level, static_cast<int>(i), table[i]))
            report.faults.push_back(name + f);
    }
    return report;
}
