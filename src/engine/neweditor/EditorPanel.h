#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/display/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EditorObject;
class LocalizedClip;
class PanelObject;

namespace display {
class DisplayObject;
class Event;
class MovieClip;
} // namespace display
namespace ui {
class Button;
class CheckBox;
class NumericStepper;
class ScrollPane;
class Slider;
class TextInput;
} // namespace ui

// The editor's column of controls over the panel art (ObjectPanel), in a scroll pane of 300 x 525
// px: the selected item's position, angle and settings, the level's two star times, six buttons
// that act on the selection, and the palette's icons. It reacts to the user's own edits only, and
// an edit of one control gives the selected item that one value (EditorObject::takePanelValue):
// values the item holds outside a control's range or off its step stay as they are until the user
// edits that very control.
class EditorPanel : public GuiObject {
  public:
    static constexpr double PANE_WIDTH = 300;
    static constexpr double PANE_HEIGHT = 525;

    // The panel built last.
    static EditorPanel* instance;

    // `art` stands in its parent at the panel's place; the pane takes that place.
    explicit EditorPanel(std::shared_ptr<display::MovieClip> art);
    ~EditorPanel() override;

    // Shows the item's position, angle, density, friction and scale, and enables the physics and
    // scale steppers by the item's flags.
    void setStepperValues(const EditorObject& item);
    // Shows the selected item's id (a half's pair id); keeps the last one without a selection.
    void updateId();
    // The star times as a loaded level gives them; each keeps the other's bound.
    void setStarTimes(double star3, double star1);

    void breakShape(display::Event* event = nullptr);
    void setRemoveMode(display::Event* event = nullptr);
    void flipObject(display::Event* event = nullptr);
    void removeJoints(display::Event* event = nullptr);
    void copyObject(display::Event* event = nullptr);
    void reloadObject(display::Event* event = nullptr);
    void destroy() override;

    std::shared_ptr<ui::ScrollPane> scrollPane;
    // The motor-joined item whose motor the two motor controls show, or none.
    EditorObject* rotationObject = nullptr;
    std::vector<std::shared_ptr<PanelObject>> panelObjects;
    // The captions of the controls, drawn in every interface language.
    std::vector<std::shared_ptr<LocalizedClip>> captions;

    std::shared_ptr<ui::NumericStepper> xStepper, yStepper, angleStepper, cannonAngleStepper, liquidStepper,
        explosionStepper, blinkStepper, pauseStepper, delayStepper, sectionsStepper, densityStepper,
        frictionStepper, scaleStepper, rotationStepped, triStarStepper, oneStarStepper;
    std::shared_ptr<ui::CheckBox> rotationCheckBox, dragBox, fireProfessorCheckbox;
    std::shared_ptr<ui::Slider> propellerSlider;
    std::shared_ptr<ui::TextInput> platformIdLabel, idField;
    std::shared_ptr<ui::Button> breakButton, removeButton, flipButton, removeJoinsButton, copyButton, reloadButton;

  private:
    std::shared_ptr<ui::NumericStepper> stepper(std::string_view name);
    std::shared_ptr<ui::CheckBox> checkBox(std::string_view name);
    std::shared_ptr<ui::Button> button(std::string_view name, void (EditorPanel::*action)(display::Event*));
    // Runs `handler` on the user's changes of the control.
    void listen(display::DisplayObject& control, const char* type, std::function<void()> handler);
    void onStepperChange(std::string_view control, double value);
    void onBoxChange(std::string_view control, bool value);
    void onLabelChange();
    void onSliderChange();
    void updateObjectProperties();
    // The three-star time stays below the one-star time: each stepper's bound follows the other.
    void keepStarOrder();

    std::vector<std::pair<std::shared_ptr<display::DisplayObject>, std::pair<std::string, display::ListenerId>>> listeners_;
};
