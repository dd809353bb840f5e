#pragma once
#include "engine/neweditor/objects/ConnectorItem.h"

#include <cstdint>
#include <vector>

// A rope ("FIRE" fuse, "METAL" rope or "METAL2" chain) from a point on one item through free nodes
// to a point on another item or on the same one. Its two ends are held on their items and follow
// them; the free nodes stay where they were put. Every node can be dragged. Drawn as a
// half-transparent line in the type's colour through all its nodes.
class RopeObject : public ConnectorItem {
  public:
    static constexpr const char* NODE_ART = "RopeConnectorSprite";
    static constexpr double LINE_WIDTH = 4;
    static constexpr double LINE_ALPHA = 0.5;

    // Made from its nodes in order (start, free nodes, end; already in the item layer at their
    // places), which it takes over; the ends are where the first and the last node stand. Linked to
    // both items and placed on top of the item layer; the caller lists it.
    static std::shared_ptr<RopeObject> create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                              const std::string& element, const std::string& ropeType,
                                              std::vector<std::shared_ptr<display::Sprite>> nodes);
    RopeObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string element,
               std::string ropeType, std::vector<std::shared_ptr<display::Sprite>> nodes);

    // The line colour of a rope type.
    static std::uint32_t colorOf(const std::string& type);

    void update() override;
    void destroy() override;

    display::Point pos1, pos2;
    std::shared_ptr<EditorObject> object1, object2;
    std::shared_ptr<display::Sprite> startSprite, endSprite;
    std::string type;
    std::vector<std::shared_ptr<display::Sprite>> nodes;

  protected:
    ItemElement element() const override;

  private:
    void draw();

    std::uint32_t color_;
};
