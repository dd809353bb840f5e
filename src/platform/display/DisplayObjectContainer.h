#pragma once
#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace display {

// A display object with ordered children, drawn bottom (index 0) to top. The container owns its
// children. Misuse that the tree cannot represent throws: std::invalid_argument for a null child,
// a child that is not there, an object added into itself or its own descendant, or a stage;
// std::out_of_range for an index outside the list. Lookups return nullptr or -1 instead.
//
// Objects joining or leaving a stage get ADDED_TO_STAGE / REMOVED_FROM_STAGE, the whole subtree
// top-down; the removal events come while the objects are still on the stage.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    // Children that outlive their container (held elsewhere) are left without parent and stage.
    ~DisplayObjectContainer() override;

    // Adds on top; a child already in a container (this one too) is moved. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Inserts at `index` (0..numChildren(); a child of this container is moved within it).
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with that instance name, bottom first.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T> std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int i, int j);
    // Moves a child to the top.
    void bringToFront(const DisplayObject* child);
    // Whether `object` is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // false: the whole subtree takes the pointer as this container (if mouseEnabled), never a child.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool hitsContent(const Point& local) const override;
    DisplayObject* mouseTarget(const Point& local) override;
    bool isInteractive() const override { return true; }

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    raster::IntPoint descendantsReach() const override;
    void setStageTree(Stage* stage) override;
    // Leaves every child without parent and stage, and drops them (no events).
    void releaseChildren();

  private:
    void checkAddable(const std::shared_ptr<DisplayObject>& child) const;
    int indexOrThrow(const DisplayObject* child) const;
    void insert(std::shared_ptr<DisplayObject> child, int index);
    void detach(size_t index);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

} // namespace display
