#pragma once
#include "platform/display/BoundsBuilder.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderContext.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {

class DisplayObjectContainer;
class KeyboardEvent;
class Offscreen;
class Stage;

// A node of the display tree: a placement in its parent (position, scale, rotation in degrees),
// alpha, visibility and an instance name. Objects are held by std::shared_ptr; a container owns its
// children, a child knows its parent by a plain pointer.
//
// Setters ignore values that are not finite, so one bad number never reaches the renderer.
class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    // This object as a shared_ptr, or nullptr when no shared_ptr owns it.
    std::shared_ptr<DisplayObject> shared();
    std::shared_ptr<const DisplayObject> shared() const;

    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    // Degrees, clockwise on screen; read back in (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Multiplies the alpha of everything the object draws; drawn as if held to 0..1.
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The linkage name of the library symbol the object was made from (empty for objects made in
    // code), so that another of the same art can be made.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string name) { symbolName_ = std::move(name); }
    // Whether the object can be the target of pointer events (containers, text fields). A plain
    // shape is never a target itself: a pointer over it targets its container.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Size of the bounds in the parent's frame (strokes included). Setting a size changes the
    // scale; an object with nothing drawn keeps its scale.
    double width() const;
    virtual void setWidth(double w);
    double height() const;
    virtual void setHeight(double h);

    // The placement in the parent: translation, rotation and scale. Setting a matrix keeps it exactly
    // (skew included) and updates the properties from it: scaleX = |first column|, rotation = its
    // angle, scaleY carries the sign of the determinant.
    Matrix transformMatrix() const;
    void setTransformMatrix(const Matrix& m);
    // From this object's frame to the frame of the tree's root (the stage's pixels when on stage).
    Matrix concatenatedMatrix() const;

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is displayed on, or nullptr.
    Stage* stage() const { return stage_; }
    // The topmost ancestor (the stage when on stage, else the root of a detached tree).
    const DisplayObject* root() const;
    // Takes the object off its parent, if it has one.
    void removeFromParent();

    // Points between this object's frame and the stage (or the root's frame when off stage).
    // A point cannot be taken into a frame that is scaled to nothing: it maps to (0, 0) there.
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // A point of this object's frame in the frame of one of its containers: through the placement
    // of this object and of every container between, none of the ancestor's own or above it (so
    // moving the ancestor, or what holds it, does not move the point). Not an ancestor: as
    // localToGlobal.
    Point localToAncestor(const Point& p, const DisplayObject& ancestor) const;
    // The box of what the object and its visible children draw, in the frame of `targetSpace`
    // (nullptr: this object's own frame). getBounds counts line thickness, getRect does not.
    // Nothing drawn: (0, 0, 0, 0).
    Rectangle getBounds(const DisplayObject* targetSpace = nullptr) const;
    Rectangle getRect(const DisplayObject* targetSpace = nullptr) const;
    // Whether a stage point lies in the bounds (shapeFlag false) or on something drawn (true).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether the two objects' bounds on the stage overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // The pointer in this object's frame (0, 0 when off stage).
    double mouseX() const;
    double mouseY() const;

    // Multiplies and offsets every colour the object and its children draw; an object's transform
    // applies after its children's (ColorTransform::concat). Ignored when any value is not finite.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    // Pixel filters on the drawing of the object with its children, applied in list order in the
    // drawing's pixels, after the mask. They spread the drawing (a glow, a blur) but do not change
    // its bounds.
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    // How the finished drawing is laid onto what lies beneath. Erase and Alpha act on everything
    // drawn before the object in the same target.
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    // Shows the object only where `mask` draws, as much as it draws there: the mask's alpha, soft
    // edges and gradients included. The mask is placed where it stands in the tree (or as the root
    // of its own tree); it is not drawn itself, takes no pointer and adds nothing to its parent's
    // bounds. An object that masks another is taken from it; nullptr removes the mask. An object
    // cannot mask itself (std::invalid_argument).
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // The object this one is the mask of, or nullptr.
    DisplayObject* maskedObject() const { return masked_; }
    // Whether render() lays the object's drawing on as a whole, from an offscreen picture: with a
    // mask, filters, a blend mode other than Normal, or when the object asks for it.
    bool drawsAsGroup() const {
        return mask_ || !filters_.empty() || blendMode_ != BlendMode::Normal || rendersOffscreen();
    }

    // Draws the object with the given parent placement and alpha: the one entry of the render pass.
    // Skips invisible and fully transparent objects, masks, and placements that cannot be drawn
    // (scaled to nothing, not finite), which would otherwise put the Cairo context into its error
    // state.
    void render(RenderContext& rc, const Matrix& parentWorld, double parentAlpha);
    // Draws the object's content placed by `world`, as the root of a drawing: its own alpha, colour
    // transform, filters, mask, blend mode and visibility are left out (drawing into a bitmap).
    void renderAsRoot(RenderContext& rc, const Matrix& world);
    // Adds the bounds of what the object shows (its mask cuts them) placed by `toTarget`.
    void addBoundsTo(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const;
    // Adds the pixels the object's content can touch when drawn as a root placed by `toTarget` (in
    // pixels): its bounds with line thickness, grown by how far the filters inside it spread.
    void collectDrawnBounds(const Matrix& toTarget, BoundsBuilder& out) const;

    // Pointer hit testing, in this object's own frame. hitsContent: anything this object or its
    // visible descendants draw lies at `local`. mouseTarget: the object that takes a pointer event
    // there, or nullptr when none does (the pointer then passes through to what lies below).
    virtual bool hitsContent(const Point& local) const { return hitsOwnContent(local); }
    virtual DisplayObject* mouseTarget(const Point& local);
    // Whether the object can take pointer events at all.
    virtual bool isInteractive() const { return false; }
    // Whether the pointer over this object shows a hand (buttons) or a text cursor (text fields).
    virtual bool showsHandCursor() const { return false; }
    virtual bool showsTextCursor() const { return false; }

  protected:
    friend class DisplayObjectContainer;
    friend class SimpleButton;
    friend class Stage;

    // The per-object draw step: `world` places this object's frame in rc.base, `alpha` is the
    // concatenated alpha. Containers draw their own content, then their children through render().
    virtual void draw(RenderContext& rc, const Matrix& world, double alpha);
    // An object that needs its drawing composited as a whole returns true: render() then draws it
    // into an offscreen group (alpha 1) and lays the group on with its alpha. Objects with a mask or
    // a blend mode other than Normal are drawn so anyway, and objects with filters through their
    // pixels.
    virtual bool rendersOffscreen() const { return false; }
    // How far the filters of the descendants spread their drawing, in pixels on each side.
    virtual raster::IntPoint descendantsReach() const { return {}; }
    // This object's own filters' spread, added up over the list.
    raster::IntPoint ownReach() const;
    // Whether a point of this object's frame lies where its mask lets it show (true without a mask).
    bool maskAllows(const Point& local) const;
    // Adds what this object and its visible descendants draw, placed by `toTarget`, to `out`.
    virtual void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const;
    // Whether what this object itself draws (not its children) lies at `local`.
    virtual bool hitsOwnContent(const Point&) const { return false; }
    // Called by the stage once per frame, before ENTER_FRAME, on every object on it: the place
    // where timelines advance.
    virtual void stepFrame() {}

    // Default actions the stage runs after dispatching input at this object.
    virtual bool takesFocusOnPress() const { return false; }
    virtual bool takesTextInput() const { return false; }
    virtual void pointerPressed(const Point& /*local*/, bool /*shift*/) {}
    virtual void pointerDragged(const Point& /*local*/) {}
    virtual void pointerReleased() {}
    virtual void wheelScrolled(int /*delta*/) {}
    virtual void keyPressed(const KeyboardEvent&) {}
    virtual void textTyped(const std::string& /*utf8*/) {}
    virtual void focusChanged(bool /*focused*/) {}

    // Sets the stage of this object (and, in containers, of the whole subtree). An object leaving
    // a stage gives up the keyboard focus there.
    virtual void setStageTree(Stage* stage);

    EventDispatcher* bubbleParent() const override;
    // The placement in the parent, kept up to date from the properties.
    const Matrix& localMatrix() const;

  private:
    void invalidateMatrix() { matrixDirty_ = true; }
    // From this object's frame to its mask's, or nothing when that cannot be inverted.
    std::optional<Matrix> maskPlacement() const;
    void renderGrouped(RenderContext& rc, const Matrix& world, double alpha);
    void renderFiltered(RenderContext& rc, const Matrix& world, double alpha);
    // Draws the content, cut by the mask when there is one, into rc at full alpha.
    void drawMasked(RenderContext& rc, const Matrix& world);
    cairo_pattern_t* maskPattern(RenderContext& rc, const Matrix& world);

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::string name_;
    std::string symbolName_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* masked_ = nullptr;
    std::unique_ptr<Offscreen> offscreen_; // the filters' pixels, kept from frame to frame
};

} // namespace display
