// The ten level backgrounds, 700 x 525 from the stage's top-left corner: five settings, each in two
// variants. "Back" + setting + variant: setting (level index mod 5) + 1, variant (index / 5 mod 2) + 1.
//   1 the laboratory, 2 the cave, 3 the hills, 4 the boiler room, 5 the rooftops
// (what each variant shows is listed in backgrounds/Scenes.h).
#include "art/SymbolKit.h"
#include "art/scenery/Backdrop.h"
#include "art/scenery/SceneryGroups.h"
#include "art/scenery/backgrounds/Scenes.h"

#include <string>

namespace art::scenery {

namespace {

using namespace backgrounds;
void (*const SCENES[5][2])(display::Graphics&) = {{sunnyLab, lampLab},
                                                  {crystalCave, grotto},
                                                  {sunnyHills, goldenHills},
                                                  {furnaceRoom, gearRoom},
                                                  {sunsetCity, morningRoofs}};

} // namespace

std::vector<SymbolDefinition> backgroundSymbols() {
    std::vector<SymbolDefinition> out;
    for (int setting = 1; setting <= 5; ++setting)
        for (int variant = 1; variant <= 2; ++variant) {
            auto d = kit::still("Back" + std::to_string(setting) + std::to_string(variant),
                                SCENES[setting - 1][variant - 1]);
            d.kind = SymbolKind::Picture;
            out.push_back(kit::sized(std::move(d), backdrop::W, backdrop::H));
        }
    return out;
}

} // namespace art::scenery
