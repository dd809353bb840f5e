/*
 * Declares a sponsor button that shares ownership of its art button and keeps the ids of the
 * listeners it puts there, so that destroy() or the destructor can take them off.
 */
#pragma once
#include "engine/gui/brand/BrandButton.h"
#include "platform/display/EventDispatcher.h"

#include <memory>

namespace display {
class DisplayObject;
class Event;
class SimpleButton;
} // namespace display

// An art button that opens a sponsor page.
class BrandButtonSimple : public BrandButton {
  public:
    BrandButtonSimple(std::shared_ptr<display::SimpleButton> button, int index);
    ~BrandButtonSimple() override;

    void doAction(display::Event* event = nullptr);
    void destroy() override;

    // Null after destroy(), or when none was given.
    std::shared_ptr<display::SimpleButton> button;
    std::shared_ptr<display::DisplayObject> overState;

  private:
    void unlisten();

    display::ListenerId click_ = 0, over_ = 0, out_ = 0;
};
