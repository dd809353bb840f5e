/*
 * Picks the item class to build for an element name. A mask decides first, then a table of makers
 * is searched from the top, and a name without a row falls back to the plain item.
 */
#include "engine/neweditor/objects/EditorItemKinds.h"

#include "engine/neweditor/objects/BarrelEditorObject.h"
#include "engine/neweditor/objects/ButtonEditorObject.h"
#include "engine/neweditor/objects/CannonEditorObject.h"
#include "engine/neweditor/objects/DynamiteEditorObject.h"
#include "engine/neweditor/objects/EditorObject.h"
#include "engine/neweditor/objects/EmitterEditorObject.h"
#include "engine/neweditor/objects/EnvironmentObject.h"
#include "engine/neweditor/objects/GameStaticBlockObject.h"
#include "engine/neweditor/objects/LightingObject.h"
#include "engine/neweditor/objects/MovePlatformObject.h"
#include "engine/neweditor/objects/PortalEditorObject.h"
#include "engine/neweditor/objects/PropellerEditorObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/neweditor/objects/WaterEditorObject.h"

#include <utility>

namespace {

// The name is a view, so it must point at text that outlives the table, as the string literals
// below do.
struct Row {
    std::string_view element;
    EditorItemKinds::Make make;
};

// Makers built here drop the third argument, the type; a class that needs it has its own lambda,
// as GAME_BLOCK does.
template <class Item> EditorItemKinds::Make plain() {
    return [](std::shared_ptr<display::Sprite> art, const std::string& element, const std::string&) {
        return std::make_shared<Item>(std::move(art), element);
    };
}

// The kinds with an item class of their own; first match wins.
const std::vector<Row>& rows() {
    // Built once, on the first call, and shared by later ones.
    static const std::vector<Row> table{
        {"BARREL", plain<BarrelEditorObject>()},
        {"WATER", plain<EmitterEditorObject>()},
        {"WATER_BLOCK", plain<WaterEditorObject>()},
        {"CANNON", plain<CannonEditorObject>()},
        {"PROPELLER", plain<PropellerEditorObject>()},
        {"DYNAMITE", plain<DynamiteEditorObject>()},
        {"BUTTON", plain<ButtonEditorObject>()},
        {"ENVIRONMENT", plain<EnvironmentObject>()},
        {"LIGHTING", plain<neweditor::LightingObject>()},
        {"MOVE_PLATFORM", plain<MovePlatformObject>()},
        {"PORTAL", plain<PortalEditorObject>()},
        {"GAME_BLOCK",
         [](std::shared_ptr<display::Sprite> art, const std::string& element, const std::string& type) {
             return std::make_shared<GameStaticBlockObject>(std::move(art), element, type);
         }},
    };
    return table;
}

} // namespace

std::shared_ptr<EditorObject> EditorItemKinds::make(std::shared_ptr<display::Sprite> art, const std::string& elementName,
                                                    std::shared_ptr<display::Sprite> maskArt, const std::string& type) {
    // This comes before the table, so a mask overrides the element name: "BARREL" with a mask
    // still makes a StaticBlockObject.
    if (maskArt) return std::make_shared<StaticBlockObject>(std::move(art), elementName, std::move(maskArt), type);
    for (const Row& row : rows())
        if (row.element == elementName) return row.make(std::move(art), elementName, type);
    return plain<EditorObject>()(std::move(art), elementName, type);
}
