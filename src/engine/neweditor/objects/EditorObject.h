#pragma once
#include "engine/RunContext.h"
#include "engine/gui/GuiObject.h"
#include "engine/neweditor/objects/ItemElement.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EditorPanel;

namespace display {
class MouseEvent;
class Shape;
class Sprite;
} // namespace display

// Everything placed in the level editor is an editor item. The item's clip (`sprite`) carries its
// position and rotation in the editor's item layer, whose coordinates are the stage's; its art sits
// inside at the origin, unturned, and carries the art's own scale (mirroring, size). The item has an
// id, the ropes and joint items attached to it, a white outline and a rotate handle while selected,
// dragging and turning with the mouse with whole-number snapping, optional physics, size, flip and
// motor settings, copying, removal together with everything attached, and its level XML element.
//
// Items are made through the editor's item factory (Editor::addObject), which appends them to the
// editor's list; the editor calls update() once a frame and onMouseUpGlobal() on every release.
class EditorObject : public GuiObject, public std::enable_shared_from_this<EditorObject> {
  public:
    // The next id to hand out: 0 when the program starts, never lowered, never reset.
    static constinit inline int& freeId = RunContext::current().editorFreeId;
    // The Shift snap step, in degrees.
    static constexpr double MIN_ANGLE_CHANGE = 15;
    // What `sprite` is written as for art that is no library symbol (the display's plain clip).
    static constexpr std::string_view PLAIN_CLIP_CLASS = "MovieClip";

    // Builds an item over `art`, which must stand in the editor's item layer; an item without art
    // (joints, motors, ropes) builds its own clip.
    EditorObject(std::shared_ptr<display::Sprite> art, std::string elementName);
    ~EditorObject() override;

    // Ends the item's drag and turn, as Esc or E does for every item.
    virtual void onEscPress();
    bool isSelected() const;
    // The id by which joints and ropes name the item: the pair's for a half of a pair.
    int getId() const;
    virtual void flip();
    // A copy over this item with the item's settings, appended to the editor's list and not
    // selected; none for kinds that are not copied. A half is copied as its pair says.
    virtual std::shared_ptr<EditorObject> copyObject();
    void turnMouseIn();
    void turnMouseOff();
    void setId(int n);
    void addRope(std::shared_ptr<EditorObject> rope);
    void addJoint(std::shared_ptr<EditorObject> joint);
    void removeRope(const EditorObject* rope);
    void removeJoint(const EditorObject* joint);
    // Removes every rope and joint item attached to the item and ends its motor.
    virtual void destroyJoints();
    // Removes the item with everything attached to it; a second call does nothing more.
    void destroy() override;
    xml::Element toXML() const { return element().element(); }
    void changeObjectSprite(std::shared_ptr<display::Sprite> newArt);
    // A click on the art: names this item to the rope and joint modes.
    virtual void onClick(display::MouseEvent& event);
    // Puts the item's clip on top of the item layer.
    void updateSprite();
    void update() override;
    // Applies sizeScale to the art.
    virtual void onScaleChange();
    void onRotateDown();
    void onRotateUp();
    virtual void onMouseUpGlobal();
    virtual void onMouseDown(display::MouseEvent* event);
    // Exactly these values, no truncation.
    virtual void setPos(double x, double y, double rotation);
    double x() const;
    double y() const;
    // The angle the panel shows and the move keys keep.
    virtual double rotation() const;
    virtual void select();
    virtual void unselect();
    // Takes the motor settings from the panel's motor controls; `closing` then closes them.
    void updateMotor(bool closing = false);
    // The end of a drag: truncation to whole numbers and, with Shift held, the 15-degree snap.
    // `event` is the release on the art, or none.
    virtual void onMouseUp(display::MouseEvent* event);

    // The user edited one control of the property panel while this item is selected; `control` is
    // the control's instance name. The item takes that one value if it is one of its settings and
    // leaves everything else as it is. The base takes the position, the angle and, when the item
    // has them, density, friction and the size scale; kinds add their own settings.
    virtual void takePanelValue(std::string_view control, double value);
    virtual void takePanelFlag(std::string_view /*control*/, bool /*value*/) {}
    virtual void takePanelText(std::string_view /*control*/, const std::string& /*text*/) {}

    // The rotation step of the release and of turning while Shift is held: toward zero to a
    // multiple of 15 degrees, whole degrees.
    static double snapRotation(double degrees);

    std::shared_ptr<display::Sprite> objectSprite;
    std::shared_ptr<display::Sprite> rotateIndicator;
    bool isRotating = false;
    double minAngleChange = MIN_ANGLE_CHANGE;
    display::Point lastClickPos;
    std::string textId;
    bool isMoving = false;
    bool isMotorJoined = false;
    bool enableRotation = false;
    double rotationSpeed = 0;
    bool isPhysicsChangeable = false;
    bool isSizeable = false;
    double sizeScale = 1;
    double density = 1;
    double friction = 1;
    std::function<void()> destroyCallback;
    // The pair this item is a half of, or none; the pair outlives its halves' use of it.
    EditorObject* parentObject = nullptr;
    bool canBeTurnedToXML = true;
    bool isFlipable = false;
    int id = 0;
    std::vector<std::shared_ptr<EditorObject>> ropeArray;
    std::vector<std::shared_ptr<EditorObject>> jointArray;
    EditorPanel* panel = nullptr;

  protected:
    // The item's element under construction: the base element of the kinds that write it (angle,
    // x, y, id, sprite, the motor, then the flags' attributes). Kinds add to it or write their own.
    virtual ItemElement element() const;
    // A half of a pair moved; pairs keep their halves together.
    virtual void onChildPosChange(EditorObject& /*child*/) {}
    // The settings a copy keeps: the mirroring, the size and the physics; kinds add their own.
    virtual void keepSettingsIn(EditorObject& copy) const;
    // The block code a copy is made with (addObject's type).
    virtual std::string copyType() const { return {}; }
    // The rotate handle at the bottom-right corner of the art's box, in the art's own frame.
    void setRotatePos();
    // The release step's truncation and snap, then the panel shows the item.
    void settle();
    // A motor-joined item opens the panel's motor controls on its own motor settings.
    void showMotorInPanel();
    // The panel shows this item's position and settings.
    void showInPanel();
    // A new instance of the art's symbol at the item's place and rotation, on top of the item
    // layer; none for art that is no library symbol.
    std::shared_ptr<display::Sprite> placeCopyOfArt() const;
    // The art's name as written in `sprite`.
    std::string artClass() const;

  private:
    void listenToArt();
    void unlistenArt();
    void drawOutline();

    std::shared_ptr<display::Shape> outline_;
    display::ListenerId artDown_ = 0, artUp_ = 0, artClick_ = 0;
    display::ListenerId handleDown_ = 0, handleUp_ = 0;
};
