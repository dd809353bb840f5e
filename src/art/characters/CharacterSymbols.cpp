/*
 * Gathers the symbol definitions of the character groups into one vector, in the order the groups
 * are added and with each group's own order kept. A group arrives by value, so its definitions are
 * moved on rather than copied.
 */
#include "art/Library.h"
#include "art/characters/cannon/CannonSymbols.h"
#include "art/characters/effects/EffectSymbols.h"
#include "art/characters/monster/MonsterSymbols.h"
#include "art/characters/professor/ProfessorSymbols.h"

namespace art {

// Monsters, professors, the liquid cannon, liquid, fire, explosions and portals.
std::vector<SymbolDefinition> characterSymbols() {
    std::vector<SymbolDefinition> symbols;
    auto add = [&symbols](std::vector<SymbolDefinition> group) {
        for (auto& d : group)
            symbols.push_back(std::move(d));
    };
    add(monster::monsterSymbols());
    add(professor::professorSymbols());
    add(cannon::cannonSymbols());
    add(effects::liquidSymbols());
    add(effects::fireSymbols());
    add(effects::explosionSymbols());
    add(effects::portalSymbols());
    return symbols;
}

} // namespace art
