#pragma once
#include "engine/JointTypes.h"
#include "engine/gui/Menu.h"
#include "platform/display/EventDispatcher.h"

#include "platform/display/Point.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditorObject;
class EditorPanel;

namespace display {
class Event;
class KeyboardEvent;
class MouseEvent;
class MovieClip;
class Sprite;
class Stage;
} // namespace display
namespace ui {
class TextArea;
}
namespace xml {
class Element;
}

// The level-editor screen. The menu manager builds a new one for each showing, so every visit
// starts with the open menu and an empty level. On it the user places items from the palette,
// edits them in the property panel, moves, turns, copies and removes them with the mouse and the
// keys, and reads the level as level XML text in the code view.
//
// Bottom to top the screen holds the art's own children (the background and the three push
// buttons), the ground texture seen through the terrain mask, the item layer, the panel's scroll
// pane, the code view and the open menu.
class Editor : public Menu {
  public:
    // The joint modes: the three joint types of the level XML, and two that only the editor knows.
    static inline const std::string NONE = "NONE";
    static inline const std::string REVOLUTE{JointTypes::REVOLUTE};
    static inline const std::string WEILD{JointTypes::WEILD};
    static inline const std::string UNITE = "UNITE";
    static inline const std::string MOTOR{JointTypes::MOTOR};

    static inline const std::string MODE_ROPE = "rope";
    static inline const std::string MODE_FIX = "fix";
    static inline const std::string MODE_NORMAL = "normal";
    static inline const std::string MODE_FIX_ROT = "fix.rot.";
    static inline const std::string MODE_REMOVE = "remove";

    // The editor built last.
    static Editor* instance;

    Editor();
    ~Editor() override;

    void show() override;
    void hide() override;
    void update() override;
    void destroy() override;

    // The item factory: the item class that the element name (and a mask art, for terrain) calls
    // for, built over `art`, which already stands in the item layer (a mask art in the terrain
    // mask). The item is appended to the list; an id other than -1 is given to the item appended
    // last (for a pair, the pair). Returns the item appended last.
    std::shared_ptr<EditorObject> addObject(std::shared_ptr<display::Sprite> art, const std::string& elementName,
                                            std::shared_ptr<display::Sprite> maskArt = nullptr, int id = -1,
                                            const std::string& type = "");
    // Takes the item out of the list and destroys it with everything attached to it.
    void removeObject(const std::shared_ptr<EditorObject>& item);
    void removeSelectedObject();
    void removeJointsOnSelectedSprite();
    // Brings the selected item and then its joint items to the top and to the end of the list.
    void reloadSelectedObject();
    void copySelectedObject();
    void setSelectedObject(std::shared_ptr<EditorObject> item);
    // The selected item, if any, is unselected and the selection cleared.
    void clearSelection();
    // Escape: no selection, and every item ends its drag and turn.
    void clearActiveObject(display::Event* event = nullptr);
    // Every release over the editor: every item ends its turn, and a drag still under way.
    void onMouseUp(display::Event* event = nullptr);
    void setMode(const std::string& /*name*/) {}

    // A click on `a` in a joint mode, at a stage point: a pivot or weld to the topmost other item
    // whose art holds the point (or `b`), a motor pin on `a`, or `b` united into the terrain block
    // `a`. An item is never joined to itself or to the other half of its own pair, and an item
    // with a motor takes no second one. The mode ends either way.
    void setJoint(std::shared_ptr<EditorObject> a, double stageX, double stageY, std::shared_ptr<EditorObject> b = nullptr);
    // Rope mode: an item starts the rope or ends it; with no item, a point of the item layer adds a
    // node to a rope begun. The finished rope takes `id` unless it is -1.
    void setRopeObject(std::shared_ptr<EditorObject> item = nullptr, int id = -1,
                       std::optional<display::Point> point = std::nullopt);
    // A click on the editing area's background: a node of the rope begun.
    void checkRopeClick(display::Event* event);
    // Ends rope mode; the marks of a rope not finished go.
    void clearRopeObjects();

    // The level as a LEVEL element: the star times, then one element per item that writes one.
    xml::Element getLevelXML() const;
    void openCodeMenu(display::Event* event = nullptr);
    void closeCodeMenu(display::Event* event = nullptr);
    void hideOpenMenu(display::Event* event = nullptr);
    // The first listed item of that id that is not a half of a pair, or none.
    std::shared_ptr<EditorObject> getObjectById(int id) const;

    // Items in creation order: the order of writing, of the per-frame update and of the search
    // for a joint's second item.
    std::vector<std::shared_ptr<EditorObject>> objects;
    std::shared_ptr<EditorObject> selectedObject;
    bool shiftPressed = false;
    std::string jointMode = NONE;
    bool ropeMode = false;
    std::string ropeType;
    std::shared_ptr<EditorObject> ropeBody1, ropeBody2;
    // The marks of the rope being made, in click order.
    std::vector<std::shared_ptr<display::Sprite>> ropeIndicators;
    std::shared_ptr<EditorPanel> panel;

    std::shared_ptr<display::Sprite> objectLayer;
    std::shared_ptr<display::Sprite> staticBack;
    std::shared_ptr<display::Sprite> staticMask;
    std::shared_ptr<display::Sprite> codeMenu;
    std::shared_ptr<ui::TextArea> codeField;
    std::shared_ptr<display::Sprite> openMenu;
    std::shared_ptr<ui::TextArea> openField;

  private:
    // Whether a new item of the element may join the level; a refused one is told on screen.
    bool admits(const std::string& elementName);
    // A rope mark at a point of the item layer.
    std::shared_ptr<display::Sprite> ropeMark(display::Point at);
    void setCodeTextField();
    void onKeyDown(display::KeyboardEvent& event);
    void onKeyUp(display::KeyboardEvent& event);
    // The selected item one pixel further; the panel follows.
    void nudge(double dx, double dy);
    void bringToFront(const std::shared_ptr<EditorObject>& item);
    void listenKeys(bool on);

    // Removed items, kept until the editor goes so that nothing that still names one dangles.
    std::vector<std::shared_ptr<EditorObject>> removed_;
    display::Stage* keyStage_ = nullptr;
    display::ListenerId keyDown_ = 0, keyUp_ = 0;
    display::ListenerId layerUp_ = 0, artUp_ = 0, backClick_ = 0;
    std::shared_ptr<display::Sprite> back_;
    // The notices of refused items, one per kind with a limit, each shown for a while.
    std::vector<std::pair<std::string, std::shared_ptr<display::MovieClip>>> notices_;
    int noticeFrames_ = 0;
};
