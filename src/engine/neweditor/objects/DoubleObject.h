#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// An item whose world object has two ends, each placed as an item of its own (a half): the user
// selects, drags, turns and removes the halves one by one and fastens joints and ropes to them,
// which name the pair's id. The pair itself has an empty clip that the pointer never reaches and is
// written alone, as one element that holds both ends. Removing either half removes the other half
// and the pair. The halves are made through the editor's factory while the pair is built, so they
// stand before it in the item list and take the ids after the pair's.
class DoubleObject : public EditorObject {
  public:
    // Builds the pair over `art`, an empty clip in the item layer.
    explicit DoubleObject(std::shared_ptr<display::Sprite> art);

    void setObjects(std::shared_ptr<EditorObject> half1, std::shared_ptr<EditorObject> half2);
    void setObjectPos(double x1, double y1, double x2, double y2, double angle1, double angle2);
    // The pair's own settings into the panel (a half's select calls it).
    void select() override {}
    // A half is being removed: the other half and the pair go too, each once.
    void onChildDestroy();
    // Pairs are not copied unless they say so.
    std::shared_ptr<EditorObject> copyObject() override { return nullptr; }
    // The pair's own settings, as a half's panel edit passes them on.
    void takePanelValue(std::string_view /*control*/, double /*value*/) override {}

    std::shared_ptr<EditorObject> object1, object2;

    // A new empty clip on top of the item layer, for the pair's own art.
    static std::shared_ptr<display::Sprite> emptyClip();

  protected:
    // A half over `art`, placed at the place of new items in the item layer, through the factory.
    static std::shared_ptr<EditorObject> makeHalf(std::shared_ptr<display::Sprite> art);
    // x1, y1, x2, y2, angle1, angle2 and id.
    void writeEnds(ItemElement& e) const;
};
