#pragma once
#include <string>
#include <string_view>

namespace display {

class EventDispatcher;

// An event travelling through the display tree. Listeners receive it by reference; the dispatcher
// fills in target and currentTarget. Subclasses add the data of mouse, key and focus events.
class Event {
  public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was dispatched at, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    template <class T> T* targetAs() const { return dynamic_cast<T*>(target_); }
    template <class T> T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }
    // This event as a subclass (MouseEvent...), or nullptr.
    template <class T> T* as() { return dynamic_cast<T*>(this); }

    // Lets the remaining listeners of the current object run, then stops.
    void stopPropagation() { propagationStopped_ = true; }
    // Stops at once: no further listener runs, not even on the current object.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

} // namespace display
